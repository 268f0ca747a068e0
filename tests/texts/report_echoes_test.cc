/*
 * Checks the comparison of printed reports with the library texts they come from: cutting report
 * bytes into separate reports, finding which texts a report prints, and naming the words that two
 * of them share. The folder tests first write a two-paragraph "FINALE.cop", then build
 * LibraryTexts on the current folder and pass it to FindEchoes with the report's lines. By default
 * FindEchoes looks for shared runs of words; with kRarePairs it looks for word pairs that few
 * texts hold.
 */
#include "report_echoes.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "temp_folder.h"

namespace zephon::texts {
namespace {

std::vector<std::string> ListingThen(std::vector<std::string> report) {
  // The banner and the two listing lines must vanish in the split, but the empty line after them
  // stays: it is the "" that opens each expected report.
  report.insert(report.begin(), {"                            **ORVANTIC**", "Sole       : 11 gradi 56'",
                                 "*Plutone    : in 10^ Casa**Nodo lunare: in  7^ Casa*", ""});
  return report;
}

TEST(ReportEchoes, SplitReportsAtEachBannerAndSkipTheListings) {
  std::string bytes;
  for (const std::string& line : ListingThen({"first report", "", "goes on"})) bytes += line + "\r\n";
  for (const std::string& line : ListingThen({"second report"})) bytes += line + "\r\n";
  const std::vector<std::vector<std::string>> reports = SplitReports(bytes);
  // Fatal, because the next two checks index both reports.
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0], (std::vector<std::string>{"", "first report", "", "goes on"}));
  EXPECT_EQ(reports[1], (std::vector<std::string>{"", "second report"}));
}

// `closing` and `sign_off` become paragraphs 1 and 2 of the library file.
struct EchoCase {
  const char* what;
  const char* closing;
  const char* sign_off;
  std::vector<std::string> report;  // "C" and "S" stand for the two texts as printed
  std::vector<std::string> echoed_words;  // one entry per echo
};

class ReportEchoesTest : public zephon::testing::TempFolderTest {};

TEST_F(ReportEchoesTest, FindTwoTextsOfOneReportThatShareARunOfTheirOwn) {
  // In the first case the shared run goes on to "pazienza", yet the expected echo holds its first
  // five words, and the comma after "sereno" does not break it. In the second, "e con la sua
  // pazienza" is also five words long, but only "pazienza" counts as its own.
  const EchoCase cases[] = {
      {"a run of five words, four of their own", "Vi auguro un cammino sereno, fatto di ascolto e di pazienza.",
       "Arrivederci, e buon cammino sereno fatto di ascolto e di pazienza.", {"TITOLO", "C", "", "S"},
       {"cammino sereno fatto di ascolto"}},
      {"a run with one word of its own", "Vi auguro un cammino sereno, e con la sua pazienza ogni cosa.",
       "Arrivederci a presto, e con la sua pazienza si vedra'.", {"C", "S"}, {}},
      {"a text printed twice", "Vi auguro un cammino sereno, fatto di ascolto e di pazienza.",
       "Arrivederci a presto, con l'affetto di sempre e tanta fiducia.", {"C", "", "C"}, {}},
  };
  for (const EchoCase& c : cases) {
    SCOPED_TRACE(c.what);
    zephon::testing::WriteBytes("FINALE.cop", std::string(c.closing) + "\r\nFINE 1 chiusura\r\n" + c.sign_off +
                                                  "\r\nFINE 2 congedo\r\n");
    const LibraryTexts libraries{"."};
    std::vector<std::string> report;
    // The closing is printed with three blanks in front, so a text must be recognised despite its
    // indent.
    for (const std::string& line : c.report)
      report.push_back(line == "C" ? "   " + std::string(c.closing) : line == "S" ? c.sign_off : line);
    const ReportEchoes found = FindEchoes(libraries, report);
    // A text printed twice counts twice: the third case expects 2 printed texts and no echo.
    EXPECT_EQ(found.printed.size(), std::count(c.report.begin(), c.report.end(), "C") +
                                        std::count(c.report.begin(), c.report.end(), "S"));
    std::vector<std::string> echoed;
    for (const Echo& echo : found.echoes) echoed.push_back(echo.words);
    EXPECT_EQ(echoed, c.echoed_words);
  }
}

TEST(ReportEchoes, OwnWordPairsSkipGrammarAndSlotNamesBetweenThem) {
  const std::vector<std::string> words = {"idealizzare", "chi", "ama", "e", "il", "sole", "nella", "sua", "casa", "brilla"};
  // "chi" is skipped between the two words of the pair. "ama" and "brilla", with six words between
  // them, form none.
  EXPECT_EQ(OwnWordPairs(words, 0, words.size()), (std::vector<std::string>{"idealizzare ama"}));
}

TEST_F(ReportEchoesTest, FindARarePairThatTwoTextsOfOneReportShare) {
  // "piano di rientro" stands in these two texts alone; "la sua" is grammar.
  const std::string closing = "Per i debiti di casa serve un piano di rientro scritto e rispettato.";
  const std::string sign_off = "Con un piano di rientro anche la sua estate sara' leggera, arrivederci.";
  zephon::testing::WriteBytes("FINALE.cop", closing + "\r\nFINE 1 chiusura\r\n" + sign_off + "\r\nFINE 2 congedo\r\n");
  const LibraryTexts libraries{"."};
  EXPECT_EQ(libraries.TextsHolding("piano rientro"), 2);
  std::vector<std::string> echoed;
  for (const Echo& echo : FindEchoes(libraries, {closing, "", sign_off}, EchoMeasure::kRarePairs).echoes)
    echoed.push_back(echo.words);
  EXPECT_EQ(echoed, (std::vector<std::string>{"piano rientro"}));
  // The longest shared run, "un piano di rientro", has four words, so the default measure reports
  // nothing.
  EXPECT_TRUE(FindEchoes(libraries, {closing, "", sign_off}).echoes.empty());
}

}  // namespace
}  // namespace zephon::texts
