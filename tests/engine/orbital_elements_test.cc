#include "engine/orbital_elements.h"

#include <string>

#include <gtest/gtest.h>

#include "listing_lines.h"
#include "synthetic_elements.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::TempFolderTest;

std::vector<std::string> Lines(const std::string& text) { return testing::SplitCrLfLines(text); }

// The reverse of Lines: the last line gets its CR LF too, and Lines does not turn that ending into
// an extra empty line.
std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

TEST(ElementFile, WrittenTableHasTheFixedLinesAndReadsBackUnchanged) {
  const OrbitalElementsTable table = testing::SyntheticElementTable();
  const std::string text = FormatElementFile(table);
  ASSERT_EQ(Lines(text).size(), static_cast<std::size_t>(kElementFileLines));
  const auto back = ParseElementFile(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->monthStartDays[2], 59);
  EXPECT_EQ(back->monthStartDays[11], 334);
  // The numbers are compared exactly, so the text must carry enough digits to give back the same
  // double.
  for (int b = 0; b < kElementBodyCount; ++b) {
    EXPECT_EQ(back->bodies[b].kepler.semi_major_axis_au, table.bodies[b].kepler.semi_major_axis_au) << b;
    EXPECT_EQ(back->bodies[b].kepler.mean_anomaly_deg.a1, table.bodies[b].kepler.mean_anomaly_deg.a1) << b;
    // The sizes must match before a series is indexed below, so a mismatch ends the test here.
    ASSERT_EQ(back->bodies[b].corrections.size(), table.bodies[b].corrections.size()) << b;
  }
  const BodyElements& pluto = back->Of(ElementBody::Pluto);
  EXPECT_EQ(pluto.corrections[2].terms.back().phase_deg, table.Of(ElementBody::Pluto).corrections[2].terms.back().phase_deg);
}

TEST(ElementFile, BodyLinesStartWhereTheLayoutPutsThem) {
  // Mark the first line of each body and check it lands in that body's mean anomaly.
  std::vector<std::string> lines = Lines(FormatElementFile(testing::SyntheticElementTable()));
  // Line numbers count from 1. The first four blocks are 16 lines long and the later ones longer,
  // so a body's start cannot be worked out from a fixed step.
  const int first_lines[kElementBodyCount] = {36, 52, 68, 84, 100, 188, 255, 313, 371};
  for (int b = 0; b < kElementBodyCount; ++b) lines[first_lines[b] - 1] = std::to_string(1000 + b);
  const auto table = ParseElementFile(Join(lines));
  ASSERT_TRUE(table);
  for (int b = 0; b < kElementBodyCount; ++b) EXPECT_EQ(table->bodies[b].kepler.mean_anomaly_deg.a0, 1000 + b) << b;
}

TEST(ElementFile, TolerantLinesCodeLinesAndLinesPastTheEnd) {
  std::vector<std::string> lines = Lines(FormatElementFile(testing::SyntheticElementTable()));
  lines[35] = "1.5 gradi";  // Earth's mean anomaly a0
  lines[36] = "";           // a1
  lines[12] = "qualunque testo, anche lungo";
  lines.push_back("riga in piu'");
  const auto table = ParseElementFile(Join(lines));
  ASSERT_TRUE(table);
  EXPECT_EQ(table->Of(ElementBody::Earth).kepler.mean_anomaly_deg.a0, 1.5);
  EXPECT_EQ(table->Of(ElementBody::Earth).kepler.mean_anomaly_deg.a1, 0);
}

// The fault names the first line that is not there: 428 when 427 are left, and 1 for an empty
// text. The missing flag tells this case from a line with a bad value.
TEST(ElementFile, ShortFileIsNeverReadPast) {
  std::vector<std::string> lines = Lines(FormatElementFile(testing::SyntheticElementTable()));
  lines.resize(427);
  ElementFileFault fault;
  EXPECT_FALSE(ParseElementFile(Join(lines), &fault));
  EXPECT_EQ(fault.line, 428);
  EXPECT_TRUE(fault.missing);
  EXPECT_FALSE(ParseElementFile("", &fault));
  EXPECT_EQ(fault.line, 1);
}

// Guards values the day count cannot use: an Earth semi-major axis of 0 gave NaN
// positions and a crash in the listing.
TEST(ElementFile, ValuesTheDayCountCannotUseAreRefusedAtTheirLine) {
  const struct {
    int line;
    const char* text;
  } damages[] = {
      {42, "0"},       // Earth's semi-major axis
      {42, "-1"},      //
      {39, "1"},       // Earth's eccentricity a0
      {39, "-0.01"},   //
      {72, "1E400"},   // Venus' eccentricity a0, too large for a double
      {100, "1E999"},  // Jupiter's mean anomaly a0
      {1, "5"},        // month days start at 0
      {4, "59"},       // and rise
  };
  const std::vector<std::string> good = Lines(FormatElementFile(testing::SyntheticElementTable()));
  for (const auto& damage : damages) {
    // Each damage starts from a fresh copy, so the reported line can come from that damage alone.
    std::vector<std::string> lines = good;
    lines[static_cast<std::size_t>(damage.line - 1)] = damage.text;
    ElementFileFault fault;
    EXPECT_FALSE(ParseElementFile(Join(lines), &fault)) << damage.line << " " << damage.text;
    EXPECT_EQ(fault.line, damage.line) << damage.text;
    EXPECT_FALSE(fault.missing) << damage.text;
  }
  std::vector<std::string> edge = good;
  edge[38] = "0";       // a circle
  edge[39] = "-0.5";    // a falling eccentricity is the file's own business
  EXPECT_TRUE(ParseElementFile(Join(edge)));
}

class ElementFileOnDisk : public TempFolderTest {};

TEST_F(ElementFileOnDisk, DamagedFileGivesItsLine) {
  std::vector<std::string> lines = Lines(FormatElementFile(testing::SyntheticElementTable()));
  lines[41] = "0";
  testing::WriteBytes(folder() / "dati.sys", Join(lines));
  ElementFileMemo memo;
  // \xE8 is the single Latin-1 byte for e grave, not UTF-8. The space after it also ends the hex
  // escape, which would otherwise take in any hex digit that follows.
  EXPECT_EQ(ReadElementFile(memo).error,
            "Il file \"dati.sys\" \xE8 danneggiato (riga 42): non posso calcolare il tema.");
}

TEST_F(ElementFileOnDisk, MissingOrShortFileGivesTheMessageForTheOperator) {
  ElementFileMemo memo;
  const ElementTableResult missing = ReadElementFile(memo);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.Messages(), std::vector<std::string>{"Manca il file \"dati.sys\": non posso calcolare il tema."});

  // Two lines are present, so the third is the one reported. The memo has already been through a
  // failed read.
  testing::WriteBytes(folder() / "dati.sys", "0\r\n31\r\n");
  const ElementTableResult short_file = ReadElementFile(memo);
  EXPECT_FALSE(short_file);
  EXPECT_EQ(short_file.error, "Il file \"dati.sys\" \xE8 incompleto (manca la riga 3): non posso calcolare il tema.");
}

TEST_F(ElementFileOnDisk, ReadsTheFileInTheFolder) {
  // The name is written in capitals although the messages give it in small letters, so finding the
  // file must not depend on case.
  testing::WriteBytes(folder() / "DATI.SYS", FormatElementFile(testing::SyntheticElementTable()));
  ElementFileMemo memo;
  const ElementTableResult table = ReadElementFile(memo);
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)->monthStartDays[1], 31);
}

TEST_F(ElementFileOnDisk, AChangedFileIsParsedAgainAndAShortenedOneRefused) {
  OrbitalElementsTable elements = testing::SyntheticElementTable();
  testing::WriteBytes(folder() / "dati.sys", FormatElementFile(elements));
  ElementFileMemo memo;
  ASSERT_TRUE(ReadElementFile(memo));
  // Going from 31 to 32 keeps the number of digits and the rising order, so the file stays valid
  // and a comparison of lengths would not notice the change.
  elements.monthStartDays[1] = 32;
  testing::WriteBytes(folder() / "dati.sys", FormatElementFile(elements));
  const ElementTableResult changed = ReadElementFile(memo);
  ASSERT_TRUE(changed);
  EXPECT_EQ((*changed)->monthStartDays[1], 32);
  testing::WriteBytes(folder() / "dati.sys", "0\r\n");
  EXPECT_FALSE(ReadElementFile(memo)) << "the table of the earlier text is not used";
}

}  // namespace
}  // namespace zephon
