// The generator on small sources: what it refuses and how it says so, how it lays out
// and frames text, and that the reports read back exactly the texts it was given.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_library.h"
#include "forecast_vocabulary.h"
#include "library_check.h"
#include "library_maker.h"
#include "slot_list.h"
#include "temp_folder.h"
#include "text_fixtures.h"

namespace zephon::texts {
namespace {

using testing::FillerSource;
using testing::FillerWords;
using testing::ParagraphOf;
using testing::WordsOf;

// Slot order fixes the paragraph numbers that the tests below count on: sole.leone is 1, the
// never-asked sole-venere.teso is 2, luna.casa4 is 3 and variante3 is 4. Framing and rules stay at
// the defaults of Library, which put no empty line before a text and one after it.
Library SmallLibrary() {
  Library library;
  library.file_name = "PROVA.CHI";
  library.slots = SlotList()
                      .Add("sole.leone", "Sun in Leo")
                      .NeverAsked("sole-venere.teso", "Sun-Venus tense")
                      .Add("luna.casa4", "Moon in the 4th house")
                      .Add("variante3", "a variant")
                      .Take();
  return library;
}

const std::string kSunText = "@ sole.leone\nIl Sole in Leone dona calore e fiducia.\n\n";
const std::string kMoonText = "@ luna.casa4\nLa Luna in quarta casa cerca radici.\n\n";
const std::string kVariantText = "@ variante3\nUna variante breve.\n";

// Keeps only the faults, for tests that have no use for the bytes.
std::vector<std::string> FaultsOf(const std::string& source) { return MakeLibrary(SmallLibrary(), source).faults; }

TEST(MakeLibrary, RefusesEachFaultNamingLibraryAndKey) {
  struct Row {
    std::string what, source;
    // The whole expected list in order, not a sample: one extra fault fails the row as surely as a
    // missing one.
    std::vector<std::string> faults;
  };
  // Each source is the valid trio with one thing spoiled. Where no key can be named, the message
  // has "-" in its place. A key line that cannot be parsed costs two faults, one for the line and
  // one for the slot left without text. Messages that quote flowing text show its three-blank
  // indent, because those checks see the line as laid out, while "@@" text is quoted as typed. The
  // width limit of 65 counts that indent: 66 kept letters are one too many, and so is a word of 63
  // that opens a paragraph, 3 + 63 = 66.
  const Row rows[] = {
      {"missing key", kSunText + kVariantText, {"PROVA.CHI: luna.casa4: missing: no text under this key"}},
      {"unknown key",
       kSunText + kMoonText + kVariantText + "@ sole.lione\nTesto.\n",
       {"PROVA.CHI: sole.lione: unknown key (not in this library's slot map)"}},
      {"repeated key", kSunText + kMoonText + kVariantText + kSunText, {"PROVA.CHI: sole.leone: repeated key"}},
      {"text in a never-asked slot",
       kSunText + "@ sole-venere.teso\nUn testo.\n" + kMoonText + kVariantText,
       {"PROVA.CHI: sole-venere.teso: text for a never-asked slot (paragraph 2)"}},
      {"empty text", kSunText + kMoonText + "@ variante3\n\n# a comment only\n", {"PROVA.CHI: variante3: empty text"}},
      {"tab",
       kSunText + kMoonText + "@ variante3\nUna\tvariante.\n",
       {"PROVA.CHI: variante3: line 8: a tab; use blanks"}},
      {"accented byte",
       kSunText + kMoonText + "@ variante3\nCos\xEC \xE8.\n",
       {"PROVA.CHI: variante3: line 8: byte 0xEC is not printable ASCII; write accents as apostrophes (e', piu')"}},
      {"accent in UTF-8",
       kSunText + kMoonText + "@ variante3\nPerch\xC3\xA9 no.\n",
       {"PROVA.CHI: variante3: line 8: byte 0xC3 is not printable ASCII; write accents as apostrophes (e', piu')"}},
      {"text before the first key",
       "Testo.\n" + kSunText + kMoonText + kVariantText,
       {"PROVA.CHI: -: line 1: text before the first key"}},
      {"text after a comment",
       kSunText + "# Luna e varianti:\nle case.\n\n" + kMoonText + kVariantText,
       {"PROVA.CHI: sole.leone: line 5: text after a comment, under no key (a comment without \"#\"?)"}},
      {"malformed key line",
       kSunText + kMoonText + "@ Variante3\nUna variante.\n",
       {"PROVA.CHI: -: line 7: a key line is '@ key' or '@@ key', the key of lower-case letters, digits, '.' and '-'",
        "PROVA.CHI: variante3: missing: no text under this key"}},
      {"bold line amid the text",
       kSunText + kMoonText + "@@ variante3\nUna variante,\nE' COSI'.\n",
       {"PROVA.CHI: variante3: a line without small letters prints in bold: only a paragraph's first line may: "
        "\"E' COSI'.\""}},
      {"bold mark",
       kSunText + kMoonText + "@@ variante3\n++ in grassetto\n",
       {"PROVA.CHI: variante3: a line beginning \"++\" prints in bold with its marks blanked: \"++ in grassetto\""}},
      {"listing line",
       kSunText + kMoonText + "@@ variante3\nLONGIT. di prova\n",
       {"PROVA.CHI: variante3: a line beginning \"LONGIT.\" is taken for a listing line: \"LONGIT. di prova\""}},
      {"subject line",
       kSunText + kMoonText + "@ variante3\nIl Soggetto: lei.\n",
       {"PROVA.CHI: variante3: a line holding \"Soggetto: \" is taken for the subject's name line: "
        "\"   Il Soggetto: lei.\""}},
      {"end of a listing",
       kSunText + kMoonText + "@ variante3\nUn **Nodo lunare: qui.\n",
       {"PROVA.CHI: variante3: a line holding \"**Nodo lunare:\" is taken for the end of a chart listing: "
        "\"   Un **Nodo lunare: qui.\""}},
      {"listing banner",
       kSunText + kMoonText + "@ variante3\nUn **ORVANTIC** qui.\n",
       {"PROVA.CHI: variante3: a line holding \"**ORVANTIC**\" is taken for a listing's banner: "
        "\"   Un **ORVANTIC** qui.\""}},
      {"kept line too long",
       kSunText + kMoonText + "@@ variante3\n" + std::string(66, 'a') + "\n",
       {"PROVA.CHI: variante3: a line longer than 65 characters"}},
      {"word wider than a line",
       kSunText + kMoonText + "@ variante3\n" + std::string(63, 'a') + "\n",
       {"PROVA.CHI: variante3: the word '" + std::string(63, 'a') + "' is wider than a line"}},
  };
  for (const Row& row : rows) {
    const MadeLibrary made = MakeLibrary(SmallLibrary(), row.source);
    EXPECT_EQ(made.faults, row.faults) << row.what;
    // One fault is enough to withhold the whole library; no partial bytes come back beside the
    // faults, even when the other texts are good.
    EXPECT_TRUE(made.bytes.empty()) << row.what;
  }
  // The control case: the unspoiled trio gives no fault, so what each row reports comes from its
  // own change. It also shows that a never-asked slot without text is not reported as missing.
  EXPECT_TRUE(FaultsOf(kSunText + kMoonText + kVariantText).empty());
}

// Covers the three ways a forecast paragraph gets its heading or ending. Paragraph 1 has a heading
// supplied by the slot map, paragraph 2 is itself a heading typed in the source, and paragraph 3
// must stay open because the report continues it. Heading and Check apply to the slot added just
// before them, so their place in the chain matters. Both framing lines are off, so text and FINE
// lines follow each other directly.
Library SmallForecastLibrary() {
  Library library;
  library.file_name = "PROVA.730";
  library.framing = Framing{.leading_empty_line = false, .trailing_empty_line = false};
  library.rules = ForecastTextRules(0);
  library.slots = SlotList()
                      .Add("marte.casa1", "Mars in the 1st house")
                      .Heading({"MARTE NELLA TUA PRIMA CASA"})
                      .Add("intestazione.variante1", "a heading the writer words")
                      .Check(SlotCheck::kWrittenHeading)
                      .Add("prima-rivoluzione.pochi-giorni", "runs on into the report's line")
                      .Check(SlotCheck::kRunsIntoNextLine)
                      .Take();
  return library;
}

// Valid forms for the three slots. The Mars text leaves out its heading, since the generator
// prints it; the heading text uses "@@" so that its line is kept without an indent; the run-on
// text ends without a full stop.
const std::string kMarsText = "@ marte.casa1\nMarte nella prima casa accende l'iniziativa.\n\n";
const std::string kHeadingText = "@@ intestazione.variante1\nLA LUNA DEL GIORNO\n\n";
const std::string kRunOnText = "@ prima-rivoluzione.pochi-giorni\nLa prima rivoluzione lunare del mese\n\n";

TEST(MakeLibrary, RefusesEachForecastTextOutOfItsForm) {
  struct Row {
    // One fault per row, so each source must break a single rule and satisfy all the others.
    std::string what, source, fault;
  };
  // Several rows put the spoiled marte.casa1 last although it is the first slot, and still get one
  // fault: texts are matched by key, not by their order in the source. The short-line row has 19
  // characters followed by another line of its block, under the minimum of 40. The 25 characters
  // of the "Longitudini" row draw no such fault, as no line follows them. Capitals are judged more
  // strictly than in the small library above, where a paragraph's first line may be without small
  // letters.
  const Row rows[] = {
      {"a sign that reads as markup", kHeadingText + kRunOnText + "@ marte.casa1\nMarte nella {prima} casa.\n",
       "PROVA.730: marte.casa1: a line holding '{', which reads as markup in a report: \"   Marte nella {prima} "
       "casa.\""},
      {"a listing line", kHeadingText + kRunOnText + "@@ marte.casa1\nLongitudini e latitudini.\n",
       "PROVA.730: marte.casa1: a line beginning \"Longitudini\" prints in bold as a listing line: \"Longitudini e "
       "latitudini.\""},
      {"a short line amid a block",
       kHeadingText + kRunOnText +
           "@@ marte.casa1\nMarte in prima casa\naccende l'iniziativa e il coraggio di cominciare.\n",
       "PROVA.730: marte.casa1: a line shorter than 40 characters amid a block of text: \"Marte in prima casa\""},
      {"the writer's own heading under the generator's",
       kHeadingText + kRunOnText + "@ marte.casa1\nMARTE IN PRIMA CASA\n\nMarte accende l'iniziativa.\n",
       "PROVA.730: marte.casa1: a line without small letters prints in bold: only headings may: \"   MARTE IN PRIMA "
       "CASA\""},
      {"a heading with small letters", kMarsText + kRunOnText + "@@ intestazione.variante1\nLa Luna del giorno\n",
       "PROVA.730: intestazione.variante1: a heading line has small letters: \"La Luna del giorno\""},
      {"a heading of three lines", kMarsText + kRunOnText + "@@ intestazione.variante1\nLA LUNA\nDEL\nGIORNO\n",
       "PROVA.730: intestazione.variante1: a heading is one or two lines in capitals, not 3"},
      {"a full stop before the report's own line",
       kMarsText + kHeadingText + "@ prima-rivoluzione.pochi-giorni\nLa prima rivoluzione lunare del mese.\n",
       "PROVA.730: prima-rivoluzione.pochi-giorni: the report's own line follows and this text runs on into it: end "
       "it without a full stop: \"   La prima rivoluzione lunare del mese.\""},
  };
  for (const Row& row : rows) {
    const MadeLibrary made = MakeLibrary(SmallForecastLibrary(), row.source);
    EXPECT_EQ(made.faults, std::vector<std::string>{row.fault}) << row.what;
    EXPECT_TRUE(made.bytes.empty()) << row.what;
  }
  const MadeLibrary made = MakeLibrary(SmallForecastLibrary(), kMarsText + kHeadingText + kRunOnText);
  EXPECT_EQ(made.faults, std::vector<std::string>{});
  // Compared byte for byte to pin the frame: lines end in CR LF, the heading from the slot map
  // comes before the indented text, and the FINE line carries the paragraph number and its key.
  // The heading and the FINE line are not indented.
  EXPECT_EQ(made.bytes,
            "MARTE NELLA TUA PRIMA CASA\r\n"
            "   Marte nella prima casa accende l'iniziativa.\r\n"
            "FINE 1 marte.casa1\r\n"
            "LA LUNA DEL GIORNO\r\n"
            "FINE 2 intestazione.variante1\r\n"
            "   La prima rivoluzione lunare del mese\r\n"
            "FINE 3 prima-rivoluzione.pochi-giorni\r\n");
}

// Each forecast library framed as its report prints it, its headings written by the
// generator, and every paragraph read back by the program's own library reader.
TEST(MakeLibrary, WritesTheForecastHeadingsAndFramesAsTheReportsPrintThem) {
  struct Row {
    const char* library;
    // Counts from 1, as the FINE lines do, so its slot is at index paragraph - 1.
    int paragraph;
    std::vector<std::string> first_lines;  // up to the text
    bool ends_with_empty_line;
  };
  // The rows cover headings of none, one, two and three lines, with and without empty lines around
  // the paragraph. The frame can differ inside one library: vita3.txt opens paragraph 1 with an
  // empty line but not paragraph 181, and testi.ok closes paragraphs 3 and 6 with one but not its
  // heading paragraph 4.
  const Row rows[] = {
      {"vita1.txt", 1, {}, true},
      {"vita1.txt", 8, {"PLUTONE IN QUADRATURA O OPPOSIZIONE ALLA LUNA"}, false},
      {"vita2.txt",
       8,
       {"", "PLUTONE IN QUADRATURA O OPPOSIZIONE ALLA LUNA", "E IN SESTILE O TRIGONO AL SOLE",
        "SOLE E LUNA IN SESTILE O TRIGONO NEL TEMA NATALE"},
       false},
      {"vita3.txt", 1, {""}, false},
      {"vita3.txt", 181, {}, false},
      {"testi.ok", 3, {}, true},
      {"testi.ok", 4, {"TITOLO DI PROVA"}, false},  // the whole paragraph: a heading
      {"testi.ok", 6, {}, true},
      {"COMBIN.730",
       8,
       {"SATURNO IN CONGIUNZIONE O ASPETTO DISSONANTE AL MEDIO CIELO", "E ASCENDENTE DI RIVOLUZIONE IN CASA",
        "E SOLE DI RIVOLUZIONE IN CASA"},
       false},
      {"COMBIN2.730",
       1,
       {"GIOVE IN CONGIUNZIONE, SESTILE O TRIGONO AL SOLE", "E SOLE DI RIVOLUZIONE IN DECIMA CASA"},
       false},
      {"ASCSEC.30",
       9,
       {"GIOVE IN SESTILE O TRIGONO AL SOLE", "CON L'ASCENDENTE DI RIVOLUZIONE LUNARE NELLA TUA SECONDA CASA"},
       false},
      {"premessa.30", 1, {}, false},
  };
  for (const Row& row : rows) {
    // Only the Library is kept, not the result that pointed to it, so it has to live on after this
    // statement.
    const Library& library = *FindLibrary(row.library).library;
    const MadeLibrary made = MakeLibrary(library, FillerSource(library));
    ASSERT_EQ(made.faults, std::vector<std::string>{}) << row.library;
    const std::vector<std::string> lines = ParagraphOf(made.bytes, row.paragraph);
    const std::string where = std::string(row.library) + " " + std::to_string(row.paragraph);
    const std::size_t heading_lines = row.first_lines.size();
    // A written-heading slot holds nothing but its heading, so no line of text is expected after
    // first_lines.
    const bool has_text = library.slots[row.paragraph - 1].check != SlotCheck::kWrittenHeading;
    // Must stay an ASSERT: the iterator range, lines[heading_lines] and lines.back() below all
    // rely on it. Every row asks for at least one line, from its headings or from its text, so
    // back() is never called on an empty vector.
    ASSERT_GE(lines.size(), heading_lines + (has_text ? 1 : 0)) << where;
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(heading_lines)),
              row.first_lines)
        << where;
    if (has_text) {
      EXPECT_TRUE(lines[heading_lines].starts_with("   Testo")) << where << ": " << lines[heading_lines];
    }
    EXPECT_EQ(lines.back().empty(), row.ends_with_empty_line) << where;
    // Asking for the paragraph after the last slot gives nothing, so the library holds no more
    // paragraphs than its map has slots.
    EXPECT_TRUE(ParagraphOf(made.bytes, static_cast<int>(library.slots.size()) + 1).empty()) << where;
  }
}

// A line of text beginning "FINE" would be read as the end of its paragraph and shift
// every later paragraph by one: the reports would print the wrong texts everywhere after.
TEST(MakeLibrary, RefusesATextLineBeginningWithFineThatWouldShiftEveryLaterParagraph) {
  EXPECT_EQ(FaultsOf(kSunText + kMoonText + "@@ variante3\nUna variante,\nFINE del discorso.\n"),
            std::vector<std::string>{"PROVA.CHI: variante3: a line beginning \"FINE\" would end the paragraph and "
                                     "shift every later one: \"FINE del discorso.\""});
  // Flowing text that wraps "FINE" to the start of a line is refused just the same.
  EXPECT_EQ(FaultsOf(kSunText + kMoonText + "@ variante3\n" + std::string(60, 'a') + " FINE dopo.\n"),
            std::vector<std::string>{"PROVA.CHI: variante3: a line beginning \"FINE\" would end the paragraph and "
                                     "shift every later one: \"FINE dopo.\""});
}

// A slot no report asks for, left out, would renumber every paragraph after it.
TEST(MakeLibrary, KeepsANeverAskedSlotAsAnEmptyParagraphSoLaterNumbersHold) {
  const MadeLibrary made = MakeLibrary(SmallLibrary(), kSunText + kMoonText + kVariantText);
  ASSERT_TRUE(made.faults.empty());
  // The never-asked slot is a bare FINE line with "-" for its key. It gets no empty line either,
  // although this library's framing puts one after each text.
  EXPECT_NE(made.bytes.find("FINE 1 sole.leone\r\nFINE 2 -\r\n"), std::string::npos);
  EXPECT_TRUE(ParagraphOf(made.bytes, 2).empty());
  // The Moon text is still paragraph 3. Without the line "FINE 2 -" it would be read as paragraph
  // 2.
  EXPECT_EQ(WordsOf(ParagraphOf(made.bytes, 3)), "La Luna in quarta casa cerca radici.");
}

TEST(MakeLibrary, WrapsJustifiesAndFramesFlowingText) {
  Library library;
  library.file_name = "PROVA.CHI";
  library.slots = SlotList().Add("sole.leone", "Sun in Leo").Add("luna.casa4", "Moon in the 4th house").Take();
  // The runs of blanks are deliberate: in the "@" text they must shrink to one before the line is
  // justified, while in the "@@" text the inner and leading ones stay and only those at the end of
  // the line go. A blank line starts a new indented paragraph in flowing text and is kept as an
  // empty line in the other.
  const std::string source =
      "# two paragraphs of flowing text\n"
      "@ sole.leone\n"
      "Il Sole in Leone accende una personalita' calda e generosa, che ama\n"
      "essere vista e apprezzata per quello che sa dare agli altri.\n"
      "\n"
      "Nei momenti difficili lei ritrova la forza   nel proprio cuore, e\n"
      "la fiducia in se' diventa un esempio per chi le sta vicino.\n"
      "\n"
      "@@ luna.casa4\n"
      "   La Luna in quarta casa,   righe tenute come sono.   \n"
      "\n"
      "Anche la riga vuota resta.\n";
  const MadeLibrary made = MakeLibrary(library, source);
  ASSERT_TRUE(made.faults.empty());
  // Full lines are padded to 65. The first is 62 wide with single blanks, and "che" would bring it
  // to 66, so it wraps and three gaps are doubled from the left. The second needs four more blanks
  // and gets them from the right, which keeps the padding from piling up on one side. The last
  // line of each paragraph, such as "altri.", is left unpadded.
  EXPECT_EQ(made.bytes,
            "   Il  Sole  in  Leone accende una personalita' calda e generosa,\r\n"
            "che ama essere vista e apprezzata per quello  che  sa  dare  agli\r\n"
            "altri.\r\n"
            "   Nei momenti difficili lei ritrova la forza nel proprio  cuore,\r\n"
            "e la fiducia in se' diventa un esempio per chi le sta vicino.\r\n"
            "\r\n"
            "FINE 1 sole.leone\r\n"
            "   La Luna in quarta casa,   righe tenute come sono.\r\n"
            "\r\n"
            "Anche la riga vuota resta.\r\n"
            "\r\n"
            "FINE 2 luna.casa4\r\n");
}

// A library may want an empty line before each paragraph and none after it: the
// framing is the library's, and the checker reads it from the same map.
TEST(MakeLibrary, FramesEachParagraphAsItsLibrarySays) {
  Library library = SmallLibrary();
  library.framing = Framing{.leading_empty_line = true, .trailing_empty_line = false};
  const MadeLibrary made = MakeLibrary(library, kSunText + kMoonText + kVariantText);
  // The leading empty line belongs to paragraphs that have text: the never-asked paragraph 2 stays
  // a bare FINE line under this framing too.
  EXPECT_EQ(made.bytes,
            "\r\n"
            "   Il Sole in Leone dona calore e fiducia.\r\n"
            "FINE 1 sole.leone\r\n"
            "FINE 2 -\r\n"
            "\r\n"
            "   La Luna in quarta casa cerca radici.\r\n"
            "FINE 3 luna.casa4\r\n"
            "\r\n"
            "   Una variante breve.\r\n"
            "FINE 4 variante3\r\n");
  EXPECT_EQ(CheckLibraryFile(library, made.bytes), std::vector<std::string>{});
  // Dropping two bytes removes just the first CR LF. The single fault shows that the checker goes
  // on reading correctly after it, as the later paragraphs are still found in order.
  EXPECT_EQ(CheckLibraryFile(library, made.bytes.substr(2)),
            std::vector<std::string>{"PROVA.CHI: paragraph 1 (sole.leone): does not begin with its empty line"});
}

TEST(MakeLibrary, ReadBackByTheReportsEveryParagraphGivesItsTextBack) {
  const FoundLibrary found = FindLibrary("casegnfo.CHI");
  const MadeLibrary made = MakeLibrary(*found.library, FillerSource(*found.library));
  ASSERT_TRUE(made.faults.empty());
  for (int n = 1; n <= 24; ++n) {
    const std::vector<std::string> lines = ParagraphOf(made.bytes, n);
    ASSERT_FALSE(lines.empty()) << n;
    EXPECT_EQ(lines.back(), "") << "each paragraph ends with one empty line";
    // The filler text contains its slot's key, so a paragraph shifted by one would show the wrong
    // words. Comparing words rather than lines leaves out the wrapping and padding.
    EXPECT_EQ(WordsOf(lines), FillerWords(found.library->slots[n - 1].key)) << n;
  }
  EXPECT_TRUE(ParagraphOf(made.bytes, 25).empty());
  EXPECT_TRUE(made.bytes.ends_with("FINE 24 stellium.pesci\r\n"));
}

TEST(MakeLibrary, WritesTheCoupleHeadingsAndNoTrailingEmptyLine) {
  const FoundLibrary found = FindLibrary("SoASASCI.cop");
  const MadeLibrary made = MakeLibrary(*found.library, FillerSource(*found.library));
  ASSERT_TRUE(made.faults.empty());
  const std::vector<std::string> lines = ParagraphOf(made.bytes, 5);
  // Heading and two lines of text, with no empty line between or after them. The headings of this
  // library carry the three-blank indent, unlike the forecast ones.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "   SOLE IN CONGIUNZIONE ALLA LUNA");
  EXPECT_EQ(lines[1], "   Testo  di  prova per la chiave sole-luna.congiunzione, scritto");
  EXPECT_EQ(lines[2], "soltanto per verificare il generatore.");
  EXPECT_TRUE(ParagraphOf(made.bytes, 25).empty());
  // A writer who types the heading too gets a capitals-only line amid the text.
  std::string source = FillerSource(*found.library);
  // 25 is the length of the searched key line with its newline, so the heading goes in right after
  // it and replaces nothing. Change the number together with the key.
  source.replace(source.find("@ sole-luna.congiunzione\n") + 25, 0, "SOLE IN CONGIUNZIONE ALLA LUNA\n\n");
  EXPECT_EQ(MakeLibrary(*found.library, source).faults.size(), 1u);
}

class MakeTextsTest : public zephon::testing::TempFolderTest {};

// Creates the missing folders first, so a test can name a source anywhere under texts/ without
// preparing the tree.
void WriteSource(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  zephon::testing::WriteBytes(path, text);
}

TEST_F(MakeTextsTest, WritesEveryLibraryWhoseSourceExistsAndNothingElse) {
  const FoundLibrary finale = FindLibrary("FINALE.cop");
  const FoundLibrary premessa = FindLibrary("premessa.la1");
  // A source is named after its library with ".txt" added, and lies in the folder of its family.
  WriteSource(folder() / "texts/natal/couple/FINALE.cop.txt", FillerSource(*finale.library));
  WriteSource(folder() / "texts/natal/work/premessa.la1.txt", FillerSource(*premessa.library));
  // Neither a fault nor an output may come of this file. It can be written directly because the
  // source above has already created the work folder.
  zephon::testing::WriteBytes(folder() / "texts/natal/work/notes.md", "not a source");
  const MadeTexts made = MakeTexts(folder() / "texts", folder() / "out");
  EXPECT_TRUE(made.faults.empty());
  EXPECT_EQ(made.written.size(), 2u);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder() / "out"))
    names.push_back(entry.path().filename().string());
  // directory_iterator promises no order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"FINALE.cop", "premessa.la1"}));
  EXPECT_EQ(zephon::testing::ReadBytes(folder() / "out/FINALE.cop"),
            "   Testo  di  prova  per la chiave chiusura, scritto soltanto per\r\n"
            "verificare il generatore.\r\n"
            "FINE 1 chiusura\r\n"
            "   Con i migliori auguri.\r\n"
            "FINE 2 congedo\r\n");
}

TEST_F(MakeTextsTest, WritesForecastLibrariesBesideTheRuleSourceOfTheirFolder) {
  const FoundLibrary vita3 = FindLibrary("vita3.txt");
  const FoundLibrary premessa = FindLibrary("premessa.30");
  // The library's own name already ends in ".txt", so its source ends in ".txt.txt"; only the last
  // ending is taken off to find the library.
  WriteSource(folder() / "texts/forecast/vita/vita3.txt.txt", FillerSource(*vita3.library));
  WriteSource(folder() / "texts/forecast/mese/premessa.30.txt", FillerSource(*premessa.library));
  // This lies directly in forecast/, not in a family folder, and must be passed over without a
  // fault.
  WriteSource(folder() / "texts/forecast/day_rules.txt", "# the one-day rules live beside the families\n");
  const MadeTexts made = MakeTexts(folder() / "texts", folder() / "out");
  EXPECT_EQ(made.faults, std::vector<std::string>{});
  EXPECT_EQ(made.written.size(), 2u);
  const std::string vita = zephon::testing::ReadBytes(folder() / "out/vita3.txt");
  EXPECT_TRUE(vita.starts_with("\r\n   Testo")) << "each paragraph opens with an empty line";
  EXPECT_TRUE(vita.ends_with("FINE 181 chiusura\r\n"));
  // An unknown folder is a fault even when empty, so a misspelt family name does not go unnoticed.
  // The two good sources are still there, and this stays the only fault.
  std::filesystem::create_directories(folder() / "texts/forecast/vite");
  EXPECT_EQ(MakeTexts(folder() / "texts", folder() / "out").faults,
            std::vector<std::string>{(folder() / "texts/forecast/vite").string() + ": no family of texts is named so"});
}

TEST_F(MakeTextsTest, WritesNothingWhenAnySourceIsRefused) {
  const FoundLibrary finale = FindLibrary("FINALE.cop");
  // A valid source among the bad ones: without it, an empty output would not show that good
  // libraries are held back too.
  WriteSource(folder() / "texts/natal/couple/FINALE.cop.txt", FillerSource(*finale.library));
  WriteSource(folder() / "texts/natal/couple/quantita.cop.txt", "@ punteggio.introduzione\n\n");
  // Without its ".txt" this gives "FINALE", which is not the library name "FINALE.cop".
  WriteSource(folder() / "texts/natal/couple/FINALE.txt", "@ chiusura\nTesto.\n");
  std::filesystem::create_directories(folder() / "texts/natal/coppia");
  const MadeTexts made = MakeTexts(folder() / "texts", folder() / "out");
  const std::string texts = (folder() / "texts/natal").string();
  // Faults from all sources are gathered in one run instead of stopping at the first. Those about
  // folder and file names come before those about the texts inside, and the comparison depends on
  // that order.
  EXPECT_EQ(made.faults,
            (std::vector<std::string>{texts + "/coppia: no family of texts is named so",
                                      texts + "/couple/FINALE.txt: no library of this family is named FINALE",
                                      "quantita.cop: punteggio.introduzione: empty text"}));
  EXPECT_TRUE(made.written.empty());
  // Not even the output folder is made, so nothing may be created before every source has passed.
  EXPECT_FALSE(std::filesystem::exists(folder() / "out"));
}

}  // namespace
}  // namespace zephon::texts
