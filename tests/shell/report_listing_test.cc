/*
 * Checks the report helpers that work on plain lines: searching, finding the subject's name, and
 * writing and reading report files. One sample report with three listings and two subjects serves
 * most of the cases.
 */
#include "shell/report_listing.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

const ReportLines kReport = {
    "**ORVANTIC**",
    "Soggetto: Rossi Mario                      ",
    "Sole       : 12 Ari",
    "**Nodo lunare: 3 Leo",
    "Il SOLE in Ariete",
    "Soggetto: Bianchi Anna",
    "**Nodo lunare: 7 Sco",
    "la luna e il sole",
    "**Nodo lunare: 1 Ari",
};

TEST(ReportSearch, FindsEveryLineWithoutRegardToCapitals) {
  std::vector<std::size_t> hits;
  // The start index is itself searched, so going on from the hit instead of the line after it
  // would loop for ever.
  for (auto at = FindLineHolding(kReport, "sole", 0); at; at = FindLineHolding(kReport, "sole", *at + 1)) {
    hits.push_back(*at);
  }
  EXPECT_EQ(hits, (std::vector<std::size_t>{2, 4, 7}));
  EXPECT_EQ(FindLineHolding(kReport, "**ORV", 0), 0u);
  EXPECT_EQ(FindLineHolding(kReport, "Saturno", 0), std::nullopt);
  EXPECT_EQ(FindLineHolding(kReport, "", 0), std::nullopt);
  // Accented letters in single-byte text are matched across case as well.
  EXPECT_EQ(FindLineHolding({"perch\xe9"}, "PERCH\xc9", 0), 0u);
}

TEST(ReportSubject, TheNameAfterTheFirstSubjectMark) {
  EXPECT_EQ(SubjectNameOfReport(kReport), "Rossi Mario");
  EXPECT_EQ(SubjectNameOfReport({"istruzioni", "nessun soggetto"}), std::nullopt);
  // A mark without a name gives an empty name, which callers can tell from no mark at all.
  EXPECT_EQ(SubjectNameOfReport({"Soggetto: "}), "");
  EXPECT_EQ(SubjectNameOfReport({"Soggetto:  "}), "");
}

class SavedReportTest : public testing::TempFolderTest {
 protected:
  platform::FileChannels files;
};

TEST_F(SavedReportTest, EachListingEndsWithAFormFeedLine) {
  WriteSavedReport(files, "Rossi Mario.txt", kReport);
  const std::string saved = ReadBytes("Rossi Mario.txt");
  std::string expected;
  for (const std::string& line : kReport) {
    expected += line + "\r\n";
    // The form feed has a line of its own after each closing line, also after the last.
    if (line.starts_with("**Nodo lunare:")) expected += "\f\r\n";
  }
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\f'), 3);
}

TEST_F(SavedReportTest, ReadsALinesFileBack) {
  WriteBytes("LIST", "uno\r\n\r\ntre\r\n");
  files.Open(7, "LIST", platform::OpenMode::Input);
  // The empty line is kept, and the final line end adds no further one.
  EXPECT_EQ(ReadReportLines(files, 7), (ReportLines{"uno", "", "tre"}));
}

}  // namespace
}  // namespace zephon
