// The checker on files the generator wrote from filler sources, and on the same files
// damaged the ways a hand edit or a careless text would damage them.
#include "library_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "forecast_vocabulary.h"
#include "library_maker.h"
#include "paragraph_text.h"
#include "slot_list.h"
#include "text_fixtures.h"

namespace zephon::texts {
namespace {

using testing::LibraryNamed;

// The file is built from a filler source that answers every slot asked for. The check is an EXPECT
// because an ASSERT cannot be used in a function that returns a value: after a fault the test goes
// on with whatever bytes were made.
std::string GoodFile(const std::string& name) {
  const MadeLibrary made = MakeLibrary(LibraryNamed(name), testing::FillerSource(LibraryNamed(name)));
  EXPECT_TRUE(made.faults.empty()) << name << ": " << (made.faults.empty() ? "" : made.faults.front());
  return made.bytes;
}

// The first occurrence alone is replaced, so `from` must be long enough to hit the intended place.
// When it is not found the test fails and the bytes come back unchanged; without that check, a
// changed filler text would leave a row testing an undamaged file.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
  const auto at = bytes.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

// The generator and the checker read the same slot maps: whatever the generator writes
// from a complete source, in every library, the checker accepts.
TEST(CheckLibraryFile, EveryLibraryMadeFromACompleteSourcePasses) {
  // Comparing with an empty list, instead of asking whether the list is empty, prints the faults
  // themselves when a library fails.
  for (const Family& family : TextFamilies())
    for (const Library& library : family.libraries)
      EXPECT_EQ(CheckLibraryFile(library, GoodFile(library.file_name)), std::vector<std::string>{});
}

// Each row makes one edit in an accepted file, so the fault reported comes from that edit. The
// edits spell out CR LF, because the separators and empty lines are part of what is checked.
TEST(CheckLibraryFile, FindsEachDamage) {
  struct Row {
    std::string library, from, to, fault;
  };
  const std::string mars_line_13 = "e qui si legge come il suo Marte,";
  // Some edits show up elsewhere than where they are made. An empty line put after "FINE 12 -"
  // belongs to paragraph 13, as a separator closes the paragraph before it. Removing "FINE 13"
  // joins two paragraphs and is reported as a count of 23, while removing the last separator
  // leaves paragraph 24 closed by nothing. Taking two lines from before the Mars line leaves 13 of
  // the 15 needed.
  const Row rows[] = {
      {"bsegnfor.12", "FINE 13 stellium.ariete\r\n", "FINE 13 stellium.ariete\n",
       "bsegnfor.12: line 16 does not end with CR LF"},
      {"bsegnfor.12", "FINE 24 stellium.pesci\r\n", "",
       "bsegnfor.12: paragraph 24 (stellium.pesci): closed by \"\", not \"FINE 24 stellium.pesci\""},
      {"bsegnfor.12", "FINE 13 stellium.ariete\r\n", "", "bsegnfor.12: holds 23 paragraphs, its slot map 24"},
      {"bsegnfor.12", "FINE 3 -\r\n", "Testo.\r\nFINE 3 -\r\n",
       "bsegnfor.12: paragraph 3 (-): a never-asked slot holds lines"},
      {"bsegnfor.12", "FINE 5 -\r\n", "FINE 5 x\r\n",
       "bsegnfor.12: paragraph 5 (-): closed by \"FINE 5 x\", not \"FINE 5 -\""},
      {"bsegnfor.12", "\r\n\r\nFINE 13 stellium.ariete", "\r\nFINE 13 stellium.ariete",
       "bsegnfor.12: paragraph 13 (stellium.ariete): does not end with its empty line"},
      {"bsegnfor.12", "\r\n\r\nFINE 13 stellium.ariete", "\r\n\r\n\r\nFINE 13 stellium.ariete",
       "bsegnfor.12: paragraph 13 (stellium.ariete): more than one empty line at the end"},
      {"bsegnfor.12", "FINE 12 -\r\n", "FINE 12 -\r\n\r\n",
       "bsegnfor.12: paragraph 13 (stellium.ariete): an empty line before the text"},
      {"FINALE.cop", "\r\nFINE 1 chiusura", "\r\n\r\nFINE 1 chiusura",
       "FINALE.cop: paragraph 1 (chiusura): an empty line at the end (the printer adds its own)"},
      {"FINALE.cop", "   Con i migliori auguri.\r\n", "   Con i migliori auguri,\r\nda tutti noi.\r\n",
       "FINALE.cop: paragraph 2 (congedo): must be one line of text: the report prints its first line alone"},
      {"AME1SOAS.MED", "\r\n\r\nFINE 1 ", "\r\nCome accade in Leone.\r\n\r\nFINE 1 ",
       "AME1SOAS.MED: paragraph 1 (sole-ascendente.stesso-segno): names the sign 'leone', but is printed whatever "
       "the sign"},
      {"BIDEMSOA.12", "\r\n\r\nFINE 1 ", "\r\nNel segno dei Pesci.\r\n\r\nFINE 1 ",
       "BIDEMSOA.12: paragraph 1 (sole-ascendente.stesso-segno): names the sign 'pesci', but is printed whatever the "
       "sign"},
      {"ascend.es1", "chiave elementi.acqua-aria", "chiave elementi.acqua",
       "ascend.es1: paragraph 19 (elementi.acqua-aria): does not name the element 'aria'"},
      {"AMEPIASE.MED", mars_line_13, "e qui si legge come il suo Marte.",
       "AMEPIASE.MED: paragraph 13 (marte.introduzione): line 13 must run on into the Mars line, not end a sentence: "
       "\"e qui si legge come il suo Marte.\""},
      {"AMEPIASE.MED", "nel suo segno", "in un segno",
       "AMEPIASE.MED: paragraph 13 (marte.introduzione): line 14 stands for the Mars line: it must hold \"nel suo "
       "segno\""},
      {"AMEPIASE.MED", "personale, e il", "Personale, e il",
       "AMEPIASE.MED: paragraph 13 (marte.introduzione): line 15 must go on from the Mars line in small letters: "
       "\"Personale, e il discorso prosegue senza interruzione.\""},
      {"AMEPIASE.MED", "Riga 1 del paragrafo su Marte, in prova.\r\nRiga 2 del paragrafo su Marte, in prova.\r\n", "",
       "AMEPIASE.MED: paragraph 13 (marte.introduzione): needs at least 15 lines around the Mars line (line 14), has "
       "13"},
      {"SoASASCI.cop", "CONGIUNZIONE ALLA LUNA\r\n", "CONGIUNZIONE A MARTE\r\n",
       "SoASASCI.cop: paragraph 5 (sole-luna.congiunzione): does not begin with its heading \"   SOLE IN "
       "CONGIUNZIONE ALLA LUNA\""},
      {"SoASASCI.cop", "CONGIUNZIONE ALLA LUNA\r\n", "CONGIUNZIONE ALLA LUNA\r\n   IN EVIDENZA\r\n",
       "SoASASCI.cop: paragraph 5 (sole-luna.congiunzione): line 2: a line without small letters prints in bold: only "
       "a paragraph's first line may: \"   IN EVIDENZA\""},
      {"SoASASCI.cop", "FINE 25 -", "Testo.\r\nFINE 25 -",
       "SoASASCI.cop: paragraph 25 (-): a never-asked slot holds lines"},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> faults =
        CheckLibraryFile(LibraryNamed(row.library), Replaced(GoodFile(row.library), row.from, row.to));
    // The list must hold something before its front is read. The first fault alone is compared,
    // since one edit can cause several and the row names the one that must lead.
    ASSERT_FALSE(faults.empty()) << row.fault;
    EXPECT_EQ(faults.front(), row.fault);
  }
}

// The file with paragraph n's lines (framing included) replaced by `lines`.
std::string WithParagraph(const std::string& bytes, std::size_t n, const std::vector<std::string>& lines) {
  // The file is taken apart and written again with one paragraph's lines exchanged and its
  // separator kept, so the count and the closing lines stay right and the faults found concern the
  // text. A number outside the file throws at .at(), 0 included, since n - 1 then wraps round.
  LibraryFile file = ReadLibraryFile(bytes);
  file.paragraphs.at(n - 1).lines = lines;
  std::string rebuilt;
  for (const LibraryParagraph& paragraph : file.paragraphs) {
    // Each line gets its CR LF here, so the lines passed in must not bring their own.
    for (const std::string& line : paragraph.lines) rebuilt += line + "\r\n";
    rebuilt += paragraph.separator + "\r\n";
  }
  return rebuilt;
}

// Prose laid out as the generator lays it out, with a heading before it.
std::vector<std::string> Prose(const std::vector<std::string>& heading, const std::string& text) {
  // The heading lines go in untouched, while the text is broken and justified by FlowingText. No
  // empty line is added at the end: a library whose framing asks for one needs it from the caller.
  // A heading of {""} gives the leading empty line that vita3.txt begins with.
  std::vector<std::string> lines = heading;
  for (const std::string& line : FlowingText({text}).lines) lines.push_back(line);
  return lines;
}

std::string Repeated(const std::string& sentence, int times) {
  std::string text;
  // The sentences are joined by single blanks, with none before the first; zero times gives an
  // empty text. Repeating is how the rows below get past the least number of words: five words ten
  // times make the 50 that vita1.txt asks for.
  for (int i = 0; i < times; ++i) text += (text.empty() ? "" : " ") + sentence;
  return text;
}

TEST(CheckLibraryFile, FindsEachFaultOfAForecastText) {
  struct Row {
    std::string library;
    std::size_t paragraph;
    std::vector<std::string> lines;
    std::string fault;
  };
  // Eight words that name both planets and the aspect, so that the length is what is wrong with
  // the text.
  const std::string pluto_sun = "Plutone in congiunzione al Sole trasforma la volonta'.";
  const Row rows[] = {
      {"vita1.txt", 3, Prose({"PLUTONE IN CONGIUNZIONE AL SOLE"}, pluto_sun),
       "vita1.txt: paragraph 3 (plutone.congiunzione.sole): holds 8 words, fewer than 50"},
      {"vita1.txt", 3, Prose({"PLUTONE IN CONGIUNZIONE AL SOLE"}, Repeated("Saturno in congiunzione al Sole.", 10)),
       "vita1.txt: paragraph 3 (plutone.congiunzione.sole): does not name Pluto (plutone)"},
      {"vita1.txt", 3, Prose({"PLUTONE IN CONGIUNZIONE AL SOLE"}, Repeated("Plutone tocca il Sole natale.", 10)),
       "vita1.txt: paragraph 3 (plutone.congiunzione.sole): does not name the conjunction"},
      {"vita3.txt", 1, Prose({""}, Repeated("Plutone in congiunzione cambia la casa.", 6)),
       "vita3.txt: paragraph 1 (plutone.congiunzione.casa1): does not name the house by its ordinal (prima)"},
      {"vita2.txt", 1,
       Prose({"PLUTONE IN CONGIUNZIONE ALLA LUNA E AL SOLE", "SOLE E LUNA IN CONGIUNZIONE NEL TEMA NATALE"},
             Repeated("Plutone tocca il Sole e la Luna.", 8)),
       "vita2.txt: paragraph 1 (plutone.congiunzione.sole-luna.congiunzione): does not begin with its empty line"},
      {"premess1.730", 1, Prose({}, Repeated("I prossimi ventiquattro mesi in breve.", 8)),
       "premess1.730: paragraph 1 (premessa.dodici-mesi): does not name 'dodici mesi'"},
      {"prologo.30", 2, Prose({}, "La prima rivoluzione lunare del mese."),
       "prologo.30: paragraph 2 (prima-rivoluzione.pochi-giorni): line 1: the report's own line follows and this "
       "text runs on into it: end it without a full stop: \"   La prima rivoluzione lunare del mese.\""},
      {"SoleCASA.30", 1, Prose({"SOLE NELLA TUA PRIMA CASA "}, Repeated("Il Sole in prima casa.", 8)),
       "SoleCASA.30: paragraph 1 (sole.casa1): line 1: a line ending in a blank: \"SOLE NELLA TUA PRIMA CASA \""},
      {"SoleCASA.30", 1, Prose({"SOLE NELLA TUA PRIMA CASA"}, Repeated("Il Sole in prima casa, 100%.", 8)),
       "SoleCASA.30: paragraph 1 (sole.casa1): line 2: a line holding '%', which reads as markup in a report: "
       "\"   Il  Sole  in prima casa, 100%. Il Sole in prima casa, 100%. Il\""},
      {"testi.ok",
       4,
       {"La Luna di oggi"},
       "testi.ok: paragraph 4 (intestazione.luna.variante1): line 1: a heading line has small letters: \"La Luna di "
       "oggi\""},
  };
  for (const Row& row : rows) {
    const std::vector<std::string> faults =
        CheckLibraryFile(LibraryNamed(row.library), WithParagraph(GoodFile(row.library), row.paragraph, row.lines));
    // Here too the first fault is the one that counts, and reading it needs a list that is not
    // empty.
    ASSERT_FALSE(faults.empty()) << row.fault;
    EXPECT_EQ(faults.front(), row.fault);
  }
}

// The twelve-month report replaces lines 2 and 3 of a COMBIN.730 paragraph with the
// houses of the return's Ascendant and Sun: a paragraph without those two marker lines,
// or with nothing after them, loses its text to the replaced lines.
TEST(CheckLibraryFile, FindsACombinationParagraphThatWouldLoseItsTextToTheReplacedLines) {
  const std::string good = GoodFile("COMBIN.730");
  // Paragraph 8 is saturno.congiunzione-o-dissonante.mediocielo, from 4 * (3 - 2) + 4.
  const std::vector<std::string> lines = ReadLibraryFile(good).paragraphs.at(8 - 1).lines;
  // The checks and copies below read up to the fourth line, so a shorter paragraph must end the
  // test here.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[1], "E ASCENDENTE DI RIVOLUZIONE IN CASA");
  EXPECT_EQ(lines[2], "E SOLE DI RIVOLUZIONE IN CASA");
  EXPECT_TRUE(lines[3].starts_with("   Testo")) << "the text begins on line 4";
  const std::string key = "COMBIN.730: paragraph 8 (saturno.congiunzione-o-dissonante.mediocielo): ";
  const std::vector<std::string> text(lines.begin() + 3, lines.end());
  // This paragraph keeps its first heading line and all its text; the two marker lines alone are
  // gone. The checker compares the heading as a whole and therefore quotes all three lines.
  std::vector<std::string> without_markers = {lines[0]};
  without_markers.insert(without_markers.end(), text.begin(), text.end());
  EXPECT_EQ(CheckLibraryFile(LibraryNamed("COMBIN.730"), WithParagraph(good, 8, without_markers)).front(),
            key +
                "does not begin with its heading \"SATURNO IN CONGIUNZIONE O ASPETTO DISSONANTE AL MEDIO CIELO / "
                "E ASCENDENTE DI RIVOLUZIONE IN CASA / E SOLE DI RIVOLUZIONE IN CASA\"");
  // The opposite case: the three heading lines stand and nothing follows. The complete list is
  // compared, so this must be the one fault found.
  EXPECT_EQ(CheckLibraryFile(LibraryNamed("COMBIN.730"),
                             WithParagraph(good, 8, std::vector<std::string>(lines.begin(), lines.begin() + 3))),
            std::vector<std::string>{key + "holds no text under its heading"});
}

// Fault guarded: a slot that serves several aspects spoke of one alone, and the report
// printed "in aspetto armonico" over a conjunction, "agli antipodi" over a sesquiquadrate.
TEST(CheckLibraryFile, FindsATextThatNamesOneAspectOfASlotThatServesSeveral) {
  // Unlike the tables above, `faults` is the complete list. An empty one means that the text must
  // be accepted, which tests that the checker does not refuse good wording.
  struct Row {
    std::string library;
    std::size_t paragraph;
    std::vector<std::string> heading;
    std::string text;
    std::vector<std::string> faults;  // after the paragraph's name
  };
  const std::string sun_moon = "aspetti.CHI: paragraph 1 (sole-luna.armonico): ";
  const std::string suns = "SoASASCI.cop: paragraph 4 (sole-sole.opposizione): ";
  // The three blanks belong to the heading: the couple files indent theirs, and the line must
  // match exactly.
  const std::vector<std::string> suns_heading = {"   SOLE IN SESQUIQUADRATO O OPPOSTO AL SOLE"};
  const std::string saturn_sun = "COMBIN.730: paragraph 5 (saturno.congiunzione-o-dissonante.sole): ";
  const std::vector<std::string> saturn_sun_heading = {"SATURNO IN CONGIUNZIONE O ASPETTO DISSONANTE AL SOLE",
                                                       "E ASCENDENTE DI RIVOLUZIONE IN CASA",
                                                       "E SOLE DI RIVOLUZIONE IN CASA"};
  // An opening that names no aspect and is long enough to raise no fault by itself, as the last
  // row shows. What a COMBIN.730 row expects therefore depends on the sentence added after it.
  const std::string saturn_sun_year =
      "Un anno da condurre a passo misurato, con la carta del compleanno che sistema il suo Ascendente in un settore "
      "che chiede di amministrare le forze: la voglia di affermarti incontra porte lente ad aprirsi, e chi sta piu' in "
      "alto puo' chiedere una prova in piu' prima di darti credito.";
  // Refused wordings stand beside accepted ones. "aspetto armonico" alone is a fault where the
  // slot also serves the conjunction, but "uniti o in aspetto armonico" names both and passes, and
  // so does a text that names neither. Turns of phrase count as well as terms: "passa sul" is read
  // as a conjunction, while "preme sul" is not.
  const Row rows[] = {
      {"aspetti.CHI", 1, {}, "Il Sole e la Luna in aspetto armonico le danno una pace interiore rara e preziosa.",
       {sun_moon + "names an aspect other than the conjunction (\"aspetto armonico\"), but the slot serves the "
                   "conjunction too: name it beside it"}},
      {"aspetti.CHI", 1, {}, "Il Sole e la Luna, uniti o in aspetto armonico, le danno una pace interiore rara.", {}},
      {"aspetti.CHI", 1, {}, "Il Sole e la Luna si danno la mano e le regalano una pace interiore rara e preziosa.", {}},
      {"SoASASCI.cop", 4, suns_heading, "I vostri Soli si guardano dai capi opposti del cielo, e si cercano.",
       {suns + "names the opposition alone (\"opposti\"), but the slot serves the sesquiquadrate too: name it "
               "beside it"}},
      {"SoASASCI.cop", 4, suns_heading, "Dal sesquiquadrato all'opposizione, i vostri Soli si misurano da lontano.",
       {}},
      // A year's combination: the heading names the conjunction and the dissonant aspects.
      {"COMBIN.730", 5, saturn_sun_heading, saturn_sun_year + " Saturno preme sul tuo Sole con un aspetto dissonante.",
       {saturn_sun + "names the dissonant aspect (quadratura, opposizione, semiquadrato, sesquiquadrato, aspetto "
                     "dissonante) (\"dissonante\"), but the slot serves the conjunction: name it beside it"}},
      {"COMBIN.730", 5, saturn_sun_heading, saturn_sun_year + " Saturno in congiunzione al tuo Sole lo mette alla prova.",
       {saturn_sun + "names the conjunction (\"congiunzione\"), but the slot serves the dissonant aspect (quadratura, "
                     "opposizione, semiquadrato, sesquiquadrato, aspetto dissonante): name it beside it"}},
      {"COMBIN.730", 5, saturn_sun_heading, saturn_sun_year + " Saturno passa sul tuo Sole e lo mette alla prova.",
       {saturn_sun + "names the conjunction (\"passa sul\"), but the slot serves the dissonant aspect (quadratura, "
                     "opposizione, semiquadrato, sesquiquadrato, aspetto dissonante): name it beside it"}},
      {"COMBIN.730", 5, saturn_sun_heading, saturn_sun_year + " Saturno preme sul tuo Sole e chiede misura.", {}},
  };
  for (const Row& row : rows) {
    // Several rows share a library and paragraph, so the text is what tells them apart in a
    // failure message.
    SCOPED_TRACE(row.text);
    std::vector<std::string> lines = Prose(row.heading, row.text);
    // Prose adds no closing empty line, so it is put in where the slot's framing wants one.
    // Without it a row would report a framing fault beside the one it is meant to show, or instead
    // of none.
    if (FramingOf(LibraryNamed(row.library), LibraryNamed(row.library).slots[row.paragraph - 1]).trailing_empty_line)
      lines.emplace_back();
    const std::vector<std::string> faults =
        CheckLibraryFile(LibraryNamed(row.library), WithParagraph(GoodFile(row.library), row.paragraph, lines));
    EXPECT_EQ(faults, row.faults);
  }
}

TEST(SharedRuns, FindsARunOfWordsStampedIntoFourParagraphsOfAFamily) {
  // A library of five slots built by hand, so that the number of paragraphs sharing a run can be
  // set exactly, which the filler sources do not offer.
  Library library;
  library.file_name = "PROVA.730";
  library.framing = Framing{.leading_empty_line = false, .trailing_empty_line = false};
  library.rules = ForecastTextRules(0);
  SlotList slots;
  // Headings repeat by design: they are left out of the runs.
  for (int n = 1; n <= 5; ++n)
    slots.Add("chiave" + std::to_string(n), "a slot").Heading({"MARTE IN CONGIUNZIONE AL SOLE NEL TUO TEMA NATALE"});
  library.slots = slots.Take();
  // Nine words. The report quotes the first eight of them, "il cielo di questi anni chiede
  // pazienza e".
  const std::string run = "il cielo di questi anni chiede pazienza e coraggio";
  // Writes the five paragraphs with the run in the first `stamped` of them and ", altro" in the
  // rest. Each has its own opening, which leaves the run as the one long stretch of words that the
  // texts have in common.
  const auto file = [&](int stamped) {
    std::string source;
    const char* openings[] = {"Prima di tutto", "In questo periodo", "Nei mesi indicati", "Come sempre", "Infine"};
    for (int n = 1; n <= 5; ++n)
      source +=
          "@ chiave" + std::to_string(n) + "\n" + openings[n - 1] + (n <= stamped ? ", " + run : ", altro") + ".\n\n";
    const MadeLibrary made = MakeLibrary(library, source);
    EXPECT_EQ(made.faults, std::vector<std::string>{});
    return made.bytes;
  };
  // Three paragraphs with the run are still allowed under the forecast limit, and the fourth makes
  // it a fault. The heading has nine words and stands in all five paragraphs, so this line would
  // fail if headings were counted.
  EXPECT_EQ(SharedRuns({{&library, file(3)}}, kForecastSharedRuns), std::vector<std::string>{});
  EXPECT_EQ(SharedRuns({{&library, file(4)}}, kForecastSharedRuns),
            std::vector<std::string>{"the words \"il cielo di questi anni chiede pazienza e\" stand in 4 paragraphs: "
                                     "PROVA.730 1, PROVA.730 2, PROVA.730 3, PROVA.730 4"});
  // With a default SharedRunLimit even five paragraphs raise nothing: the check depends on the
  // limit that is passed in.
  EXPECT_EQ(SharedRuns({{&library, file(5)}}, SharedRunLimit{}), std::vector<std::string>{});
}

TEST(RepeatedParagraphs, FindsATextWrittenTwiceInAFamily) {
  // Each file is handed over together with its library. The filler writes a slot's key into its
  // text, which is why two files made this way repeat nothing until one is edited.
  const std::string sun = GoodFile("soleasci.cop");
  std::string moon = GoodFile("lunaasci.cop");
  EXPECT_TRUE(
      RepeatedParagraphs({{&LibraryNamed("soleasci.cop"), sun}, {&LibraryNamed("lunaasci.cop"), moon}}).empty());
  // Exchanging the key inside the text makes the Moon's first paragraph word for word the Sun's.
  // The separators still differ, so the comparison rests on the text and not on the key.
  moon = Replaced(moon, "luna.ariete, scritto", "sole.ariete, scritto");
  // The repeat is reported once, at the later file in the list, and points back to the earlier
  // one.
  EXPECT_EQ(RepeatedParagraphs({{&LibraryNamed("soleasci.cop"), sun}, {&LibraryNamed("lunaasci.cop"), moon}}),
            std::vector<std::string>{"lunaasci.cop paragraph 1 repeats soleasci.cop paragraph 1"});
  // Two couple aspect paragraphs differ by their headings alone: the same text.
  const std::string aspects =
      Replaced(GoodFile("SoASASCI.cop"), "sole-sole.armonico, scritto", "sole-sole.congiunzione, scritto");
  // The same holds inside one file: paragraph 2 is named as repeating paragraph 1, although each
  // still has the heading of its own aspect.
  EXPECT_EQ(RepeatedParagraphs({{&LibraryNamed("SoASASCI.cop"), aspects}}),
            std::vector<std::string>{"SoASASCI.cop paragraph 2 repeats SoASASCI.cop paragraph 1"});
}

}  // namespace
}  // namespace zephon::texts
