/*
 * Checks how report lines are laid out on pages by giving PrintReportBody a writer that records
 * instead of printing. The recorder keeps each page's footer and its lines, each with the bold and
 * font state in force when it was written, so tests compare whole lines and page sizes by value.
 * The cases go from plain page breaks through the bold rules to listings closed by a "**Nodo
 * lunare:" line, which fill up their page and change what follows.
 */
#include "shell/report_body.h"

#include <gtest/gtest.h>

#include "common/program_table.h"

namespace zephon {
namespace {

struct PrintedLine {
  std::string text;
  bool bold = false;
  bool report_font = false;
  bool operator==(const PrintedLine&) const = default;
};

struct PrintedPage {
  std::vector<PrintedLine> lines;
  std::string footer;
};

// Keeps the pages as the body printer hands them over.
class RecordingWriter : public ReportPageWriter {
 public:
  // Lines and footers go to the last page, so the printer has to call this before it writes
  // anything. Bold and font are left as they are, carrying over from page to page.
  void NewPage() override { pages.emplace_back(); }
  void SetBold(bool bold) override { bold_ = bold; }
  void UseReportFont() override { report_font_ = true; }
  void PrintLine(std::string_view text) override {
    pages.back().lines.push_back({std::string(text), bold_, report_font_});
  }
  void PrintFooter(std::string_view text) override {
    // Only a non-empty footer is noticed here, which is enough as the expected ones hold a page
    // number.
    EXPECT_TRUE(pages.back().footer.empty()) << "two footers on one page";
    pages.back().footer = text;
    footer_bold.push_back(bold_);
  }
  std::vector<PrintedPage> pages;
  std::vector<bool> footer_bold;

 private:
  bool bold_ = false;
  bool report_font_ = false;
};

ReportLines NumberedLines(int count) {
  ReportLines lines;
  for (int i = 1; i <= count; ++i) lines.push_back("riga " + std::to_string(i));
  return lines;
}

RecordingWriter Print(const ReportLines& lines, int program = 13) {
  RecordingWriter writer;
  PrintReportBody(lines, program, writer);
  return writer;
}

TEST(ReportBody, SixtyTwoLinesFitOnePage) {
  const RecordingWriter writer = Print(NumberedLines(62));
  ASSERT_EQ(writer.pages.size(), 1u);
  const PrintedPage& page = writer.pages[0];
  // One empty opening line and the 62 report lines, so "riga n" stands at index n.
  ASSERT_EQ(page.lines.size(), 63u);
  EXPECT_EQ(page.lines[0], (PrintedLine{"", true, false}));  // in the title font
  EXPECT_EQ(page.lines[62], (PrintedLine{"riga 62", false, true}));
  EXPECT_EQ(page.footer, "- 1 -");
}

TEST(ReportBody, SixtyThreeLinesEndThePageAndLeaveAnEmptySecondPage) {
  const RecordingWriter writer = Print(NumberedLines(63));
  ASSERT_EQ(writer.pages.size(), 2u);
  ASSERT_EQ(writer.pages[0].lines.size(), 65u);  // empty, 63 lines, empty
  EXPECT_EQ(writer.pages[0].lines[63].text, "riga 63");
  EXPECT_EQ(writer.pages[0].lines[64].text, "");
  EXPECT_EQ(writer.pages[0].footer, "- 1 -");
  ASSERT_EQ(writer.pages[1].lines.size(), 1u);
  // The report font stays on after the first page, so this opening line has it while the one on
  // page 1 does not.
  EXPECT_EQ(writer.pages[1].lines[0], (PrintedLine{"", true, true}));
  EXPECT_EQ(writer.pages[1].footer, "- 2 -");
  EXPECT_EQ(Print(NumberedLines(64)).pages[1].lines[1].text, "riga 64");
}

TEST(ReportBody, AnEmptyReportIsOnePageWithItsFooter) {
  const RecordingWriter writer = Print({});
  ASSERT_EQ(writer.pages.size(), 1u);
  EXPECT_EQ(writer.pages[0].lines.size(), 1u);
  EXPECT_EQ(writer.pages[0].footer, "- 1 -");
}

TEST(ReportBody, BoldLines) {
  // Lines without small letters are bold, which takes in "" and "12 34". Capitals matter in the
  // headings too: "Sole:" is bold and "sole:" is not.
  const std::pair<std::string, bool> cases[] = {
      {"Sole:", true},
      {"  Medio Cielo:  ", true},
      {"Sole       : 12 Ari", false},
      {"SOLE       : 12 ARI", true},
      {"", true},
      {"12 34", true},
      {"Soggetto: Rossi Mario", true},
      {"  Longitudini dei pianeti", true},
      {"LONGIT. VERTEX  : 12", true},
      {" LONGIT. ", true},
      {"Longit. minuscolo", false},
      {"**ORVANTIC**", true},
      {"Il Sole in Ariete", false},
      {"sole:", false},
      {"Domificazione Placidus:", true},
      {"Domificazione Porfirio:", true},
  };
  for (const auto& [line, bold] : cases) EXPECT_EQ(IsBoldReportLine(line), bold) << "'" << line << "'";
}

TEST(ReportBody, PlusPlusLinesPrintBoldWithBlanks) {
  const RecordingWriter writer = Print({"++Giorno importante", "giorno normale"});
  // Two blanks take the place of the two marks, so the text keeps its column.
  EXPECT_EQ(writer.pages[0].lines[1], (PrintedLine{"  Giorno importante", true, true}));
  EXPECT_EQ(writer.pages[0].lines[2], (PrintedLine{"giorno normale", false, true}));
  EXPECT_EQ(writer.footer_bold, (std::vector<bool>{false}));
}

TEST(ReportBody, AListingEndsItsPageAndTheTextAfterItIsIndented) {
  const ReportLines lines = {"**ORVANTIC**", "Soggetto: Rossi", "**Nodo lunare: 3 Leo", "Il sole",
                             "**ORVANTIC**", "**Nodo lunare: 7 Sco", "la luna"};
  const RecordingWriter writer = Print(lines, 13);
  ASSERT_EQ(writer.pages.size(), 3u);
  const auto& first = writer.pages[0].lines;
  // The 3 listing lines and 61 filling lines make 64 between the two empty ones, pushing the next
  // text to a new page.
  ASSERT_EQ(first.size(), 66u);  // empty, 3 lines, 61 filling lines, empty
  EXPECT_EQ(first[3].text, "**Nodo lunare: 3 Leo");
  EXPECT_EQ(first[4].text, "");
  const auto& second = writer.pages[1].lines;
  // Only the text after a listing gets the 12 blanks; the lines of the next listing start at the
  // margin again.
  EXPECT_EQ(second[1].text, "            Il sole");
  EXPECT_EQ(second[2].text, "**ORVANTIC**");
  EXPECT_EQ(second[3].text, "**Nodo lunare: 7 Sco");
  EXPECT_EQ(writer.pages[2].lines[1].text, "            la luna");
  EXPECT_EQ(writer.pages[2].footer, "- 3 -");
}

TEST(ReportBody, ChartProgramsStopAfterTheListing) {
  using P = MenuProgram;
  for (const int program : {ProgramCode(P::ProgVideo), ProgramCode(P::ProgMolriv), ProgramCode(P::ProgPlotter),
                            ProgramCode(P::ProgPlanis), ProgramCode(P::ProgDoubvis)}) {
    const RecordingWriter writer = Print({"**ORVANTIC**", "**Nodo lunare: 3 Leo", "altro"}, program);
    ASSERT_EQ(writer.pages.size(), 1u) << program;
    // The empty line and the two listing lines: "altro" is dropped and no filling lines follow.
    EXPECT_EQ(writer.pages[0].lines.size(), 3u) << program;
    EXPECT_EQ(writer.pages[0].footer, "- 1 -");
  }
}

TEST(ReportBody, AListingEndOnTheLastLineOfAPageLeavesAPageOfEmptyLines) {
  ReportLines lines = NumberedLines(62);
  lines.push_back("**Nodo lunare: 3 Leo");
  lines.push_back("testo");
  const RecordingWriter writer = Print(lines, 13);
  ASSERT_EQ(writer.pages.size(), 3u);
  EXPECT_EQ(writer.pages[1].lines.size(), 66u);  // empty, 64 filling lines, empty
  EXPECT_EQ(writer.pages[2].lines[1].text, "            testo");
}

}  // namespace
}  // namespace zephon
