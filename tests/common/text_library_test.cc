/*
 * Checks the splitting of text libraries into numbered paragraphs, their printing into a report,
 * and the drawing of text variants. A ParagraphPrinter asks the shared ReportLibraries for a
 * library by name, takes one paragraph from it and writes the lines to an open channel.
 * ReportLibraries remembers which missing files were told and which paragraphs were requested, so
 * tests that need a fresh memory create their own. The report can be read only after its channel
 * is closed.
 */
#include "common/text_library.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/variant_generator.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::TempFolderTest;
using testing::WriteBytes;

// Copies the lines into strings of their own, so the result outlives a library that was created
// only for the call.
std::vector<std::string> Lines(const TextLibrary& library, int number) {
  const auto paragraph = library.Paragraph(number);
  return {paragraph.begin(), paragraph.end()};
}

TEST(TextLibrary, FindsEachParagraphByItsPositionAlone) {
  using Paragraph = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string text;
    int number;
    Paragraph expected;
  };
  // Three paragraphs with two separators; the last one needs no separator to close it.
  const std::string six_lines = "A\r\nB\r\nFINE\r\nC\r\nFINE x\r\nD\r\n";
  // A line separates when it begins with FINE in capitals at its first column, whatever follows:
  // "FINEZZA" separates, " FINE" and "Fine" are text. Each separator raises the number by one even
  // when no text lies between, so in A, FINE, FINE, B paragraph 2 is empty and B is paragraph 3.
  // CR LF, LF and CR each end a line.
  const Case cases[] = {
      {"first paragraph", six_lines, 1, {"A", "B"}},
      {"separator with text after FINE", six_lines, 2, {"C"}},
      {"last paragraph without separator", six_lines, 3, {"D"}},
      {"beyond the end", six_lines, 4, {}},
      {"zero", six_lines, 0, {}},
      {"negative", six_lines, -1, {}},
      {"first line a separator", "FINE\r\nA\r\n", 1, {}},
      {"after a leading separator", "FINE\r\nA\r\n", 2, {"A"}},
      {"two separators in a row", "A\r\nFINE\r\nFINE\r\nB\r\n", 2, {}},
      {"numbering kept after an empty paragraph", "A\r\nFINE\r\nFINE\r\nB\r\n", 3, {"B"}},
      {"empty line inside a paragraph", "A\r\n\r\nB\r\nFINE\r\n", 1, {"A", "", "B"}},
      {"trailing separator, last paragraph", "A\r\nFINE 1\r\nB\r\nFINE 2\r\n", 2, {"B"}},
      {"trailing separator, next number", "A\r\nFINE 1\r\nB\r\nFINE 2\r\n", 3, {}},
      {"Fine in small letters is text", "A\r\nFine\r\nfine\r\n FINE\r\nFINEZZA\r\nB\r\n", 1,
       {"A", "Fine", "fine", " FINE"}},
      {"FINE followed by letters separates", "A\r\nFINEZZA\r\nB\r\n", 2, {"B"}},
      {"LF and CR line ends", "A\nB\rFINE\nC", 1, {"A", "B"}},
      {"last line without its end", "A\nFINE\nC", 2, {"C"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(TextLibrary(c.text), c.number), c.expected) << c.name;
  }
}

class ParagraphPrinterTest : public TempFolderTest {
 protected:
  static constexpr int kChannel = 7;

  void SetUp() override {
    TempFolderTest::SetUp();
    // Opened after the base class has made its preparations, and kept open for the whole test.
    files_.Open(kChannel, "LIST", platform::OpenMode::Output);
  }
  std::string Report() {
    // Closing comes first so that everything printed is in the file when it is read. Nothing more
    // can be printed on the channel afterwards.
    files_.Close(kChannel);
    return ReadBytes(folder() / "LIST");
  }

  platform::FileChannels files_;
  std::vector<std::string> missing_;
  // Declared after missing_, which its callback fills, so the list exists for as long as the
  // callback can run. The name arrives as a view and is copied into a string.
  ReportLibraries libraries_{[this](std::string_view name) { missing_.emplace_back(name); }};
};

TEST_F(ParagraphPrinterTest, CopiesTheLinesAsTheyStandAndCountsThem) {
  WriteBytes(folder() / "Leone.chi", "L1\r\nFINE\r\n  L2a\r\n\r\nL2b\r\nFINE\r\n");
  ParagraphPrinter printer(files_, kChannel, libraries_, {.file_suffix = ".CHI"});
  // The count takes in the empty line inside the paragraph but not the separator. LEONE with .CHI
  // must find Leone.chi, whatever the capitals.
  EXPECT_EQ(printer.Print("LEONE", 2), 3);
  EXPECT_EQ(printer.Print("Leone", 2), 3);  // the same paragraph twice, identically
  EXPECT_EQ(printer.Print("Leone", 0), 0);
  EXPECT_EQ(printer.Print("Leone", 9), 0);
  // Adds up all requests: 3 + 3, with nothing for the numbers 0 and 9.
  EXPECT_EQ(printer.printedLines(), 6);
  EXPECT_EQ(Report(), "  L2a\r\n\r\nL2b\r\n  L2a\r\n\r\nL2b\r\n");
  EXPECT_TRUE(missing_.empty());
}

TEST_F(ParagraphPrinterTest, AMissingLibraryIsToldOnceAndPrintsNothing) {
  WriteBytes(folder() / "venere.CHI", "V1\r\n");
  ParagraphPrinter printer(files_, kChannel, libraries_, {.file_suffix = ".CHI"});
  printer.Print("giove", 1);
  printer.Print("venere", 1);
  // Another paragraph and other capitals, yet the same missing file: it is not told again, and the
  // list keeps the spelling of the first request.
  printer.Print("GIOVE", 2);
  EXPECT_EQ(Report(), "V1\r\n");
  EXPECT_EQ(missing_, std::vector<std::string>{"giove.CHI"});
  EXPECT_EQ(MissingLibraryMessage("giove.CHI"),
            "Manca il file \"giove.CHI\": i testi che ne dipendono non vengono stampati.");
  // One name takes the singular sentence, two or more the plural with the names separated by
  // commas.
  const std::vector<std::string> one = {"giove.CHI"}, two = {"giove.CHI", "finale.CHI"};
  EXPECT_EQ(MissingLibraryMessage(one), MissingLibraryMessage("giove.CHI"));
  EXPECT_EQ(MissingLibraryMessage(two),
            "Mancano i file \"giove.CHI\", \"finale.CHI\": i testi che ne dipendono non vengono stampati.");
}

// Fault guarded: a couple request for paragraph 0 of a missing library went untold. With
// the couple's option the library is looked up (and told missing) and nothing printed;
// the other reports' printers leave a request for 0 alone.
TEST_F(ParagraphPrinterTest, ARequestForParagraphZeroOfAMissingLibrary) {
  struct Case {
    bool finds_library;
    std::vector<std::string> told;
  } const cases[] = {{true, {"soleasci.cop"}}, {false, {}}};
  for (const Case& c : cases) {
    missing_.clear();
    // New for each case: a file already told missing would stay silent in the second one.
    ReportLibraries libraries([this](std::string_view name) { missing_.emplace_back(name); });
    ParagraphPrinter printer(files_, kChannel, libraries,
                             {.file_suffix = ".cop", .paragraph_zero_finds_library = c.finds_library});
    EXPECT_EQ(printer.Print("soleasci", 0), 0);
    EXPECT_EQ(missing_, c.told) << c.finds_library;
  }
  EXPECT_EQ(Report(), "");
}

// A report prints a library paragraph once: only the first request of it, whatever the
// case of the library's name, is its first printing. Paragraph 0 names none.
TEST(ReportLibraries, OnlyTheFirstRequestOfAParagraphIsItsFirstPrinting) {
  ReportLibraries libraries([](std::string_view) {});
  EXPECT_TRUE(libraries.FirstPrinting("premess1.730", 2));
  EXPECT_FALSE(libraries.FirstPrinting("PREMESS1.730", 2));
  EXPECT_FALSE(libraries.FirstPrinting("premess1.730", 2));
  EXPECT_TRUE(libraries.FirstPrinting("premess1.730", 1));
  EXPECT_TRUE(libraries.FirstPrinting("prevfina.730", 2));
  // Number 0 is not remembered, so it counts as a first printing each time.
  EXPECT_TRUE(libraries.FirstPrinting("stelcasa.30", 0));
  EXPECT_TRUE(libraries.FirstPrinting("stelcasa.30", 0));
}

TEST_F(ParagraphPrinterTest, AFolderOrAnUnsafeNameCountsAsMissing) {
  std::filesystem::create_directory(folder() / "cartella.cop");
  const std::string_view names[] = {"cartella.cop", "../segreto.txt"};
  EXPECT_FALSE(libraries_.AllReadable(names));
  // Both names are told: the check goes on after the first failure, so the operator learns of all
  // missing files at once.
  EXPECT_EQ(missing_, (std::vector<std::string>{"cartella.cop", "../segreto.txt"}));
}

TEST_F(ParagraphPrinterTest, OptionsAddAnEmptyLineAndRewriteLines) {
  WriteBytes(folder() / "FINALE.cop", "uno\r\ndue\r\nFINE\r\n");
  ParagraphPrinter printer(files_, kChannel, libraries_,
                           {.file_suffix = ".cop",
                            .empty_line_after_request = true,
                            .line_hook = [](int line, std::string& text) {
                              // Receives the line's number, counted from 1, and may replace the
                              // text before it is written.
                              if (line == 2) text = "DUE";
                            }});
  printer.Print("FINALE", 1);
  // Nothing is printed for paragraph 0, but the empty line still follows. The report thus ends in
  // two empty lines, which printedLines leaves out.
  printer.Print("FINALE", 0);
  EXPECT_EQ(Report(), "uno\r\nDUE\r\n\r\n\r\n");
  EXPECT_EQ(printer.printedLines(), 2);
}

// Guards the faults of the line where the reading stopped being a separator, or the
// paragraph's own last line printed a second time, and of an empty next paragraph
// giving no line at all: the reading goes past separators in a row to the next text.
TEST_F(ParagraphPrinterTest, TheStopLineIsTheFirstLineOfTextAfterTheParagraph) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> stop;
  } cases[] = {
      {"next paragraph", "uno\r\nFINE\r\nSECONDO\r\naltro\r\n", "SECONDO"},
      {"next paragraph empty", "uno\r\nFINE\r\nFINE\r\nterzo\r\n", "terzo"},
      {"every later paragraph empty", "uno\r\nFINE\r\nFINE\r\nFINE\r\n", std::nullopt},
      {"ends on its separator", "uno\r\nFINE\r\n", std::nullopt},
      {"ends inside the paragraph", "uno\r\ndue\r\n", std::nullopt},
  };
  for (const Case& c : cases) {
    WriteBytes(folder() / "FINALE.cop", c.text);
    // Made anew for each case because the file changes under the same name, and nothing of the
    // former text may carry over.
    ReportLibraries libraries;
    ParagraphPrinter printer(files_, kChannel, libraries, {.file_suffix = ".cop"});
    printer.Print("FINALE", 1);
    EXPECT_EQ(printer.stopLine(), c.stop) << c.name;
    // A request without a paragraph must also clear the stop line of the request before it.
    printer.Print("FINALE", 0);
    EXPECT_EQ(printer.stopLine(), std::nullopt) << c.name << ": a request for nothing";
  }
}

TEST(VariantGenerator, DrawsEveryVariantInRangeAndRepeatsASeededSequence) {
  VariantGenerator generator;
  // A clock that stands still makes every seeding from it start the same sequence.
  generator.SetClock([] { return 43200; });
  std::set<int> seen;
  for (int i = 0; i < 600; ++i) {
    // With a single variant the answer can only be 1; mixing these draws in must not disturb the
    // range of the others.
    EXPECT_EQ(generator.ChooseVariant(1), 1);
    seen.insert(generator.ChooseVariant(6));
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));

  // Seeds again before each run of eight draws, so two calls must agree although the generator was
  // used in between.
  auto sequence = [&generator] {
    generator.SeedFromClock();
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(generator.ChooseVariant(10));
    return drawn;
  };
  EXPECT_EQ(sequence(), sequence());
  // The golden reports rest on this sequence: a change of generator shows here first.
  EXPECT_EQ(sequence(), (std::vector<int>{10, 9, 4, 1, 7, 5, 7, 3}));
  // Neither is seeded, so equal draws show that the starting state does not depend on the time or
  // on the object.
  VariantGenerator fresh, other;
  EXPECT_EQ(fresh.ChooseVariant(1000), other.ChooseVariant(1000));  // one fixed initial state
}

}  // namespace
}  // namespace zephon
