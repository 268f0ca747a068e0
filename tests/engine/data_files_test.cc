// The century position files and the Chiron file on tiny synthetic files.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/packed_number.h"
#include "engine/century_files.h"
#include "engine/chiron_file.h"
#include "platform/files.h"
#include "temp_folder.h"
#include "expect_near.h"

namespace zephon {
namespace {

using testing::ExpectNear;

using testing::TempFolderTest;

// A record with every body at `deg_min` (degrees.minutes, whole minutes) and the Sun's
// seconds and the retrograde byte given.
std::string CenturyRecord(double deg_min, int sun_seconds, int retrograde) {
  // Rounding matters because a product such as 359.30 * 100 can land just below the whole number,
  // and truncation would then lose a minute. 359.30 gives 35930, stored as the base-255 digits 140
  // and 230 (140 * 255 + 230).
  const int value = static_cast<int>(std::lround(deg_min * 100));
  std::string record(24, '\0');
  for (int body = 0; body < 11; ++body) {
    // The Sun takes bytes 0 to 2 because of its seconds byte, so the later bodies are shifted by
    // one: body 1 starts at byte 3 and body 10 at byte 21, which leaves byte 23 for the retrograde
    // flags.
    const int first = body == 0 ? 0 : 2 * body + 1;
    record[first] = static_cast<char>(value / 255);
    record[first + 1] = static_cast<char>(value % 255);
  }
  record[2] = static_cast<char>(sun_seconds);
  record[23] = static_cast<char>(retrograde);
  return record;
}

// The two digits make degrees and minutes, not decimal degrees: 48 * 255 + 105 = 12345, read as
// 123 deg 45 min, and the Sun's 30 seconds bring it to 123.7583333.
TEST(CenturyFiles, DecodingIsBase255WithTheSunsSeconds) {
  std::string record(24, '\0');
  record[0] = 48;
  record[1] = 105;
  record[2] = 30;
  record[3] = 1;
  record[4] = 0;
  const CenturyDay day = DecodeCenturyDay(record);
  ExpectNear("Sun 48 105 30", 123.7583333, day.longitudes_deg[0], 1e-6);
  ExpectNear("Moon 1 0 (255 / 100 = 2.55 -> 2 deg 55 min)", 2 + 55.0 / 60, day.longitudes_deg[1], 1e-9);
}

// The step follows the shorter arc and the result is brought back into the circle. From 359.5 to
// 0.5 the arc is +1, so 0.75 of it gives 360.25, hence 0.25; from 0.3 to 359.8 it is -0.5, a
// backward motion.
TEST(CenturyFiles, InterpolationAcrossZero) {
  struct Row {
    double p, next, q, expected;
  } rows[] = {{359.5, 0.5, 0.75, 0.25}, {0.3, 359.8, 0.5, 0.05}, {10, 12, 0.5, 11}, {12, 10, 0.25, 11.5}};
  for (const Row& r : rows)
    ExpectNear(std::to_string(r.p) + " -> " + std::to_string(r.next), r.expected,
               InterpolateCenturyLongitude(r.p, r.next, r.q), 1e-9);
}

TEST(CenturyFiles, ChoiceOfFileAndRecord) {
  // Records count from 1 at the first day of each file, so 2323875 is 2323875 - 2305447 + 1 =
  // 18429. The rows sit mostly on the seams between files, where an error of one day would pick
  // the wrong file.
  struct Row {
    double day;
    const char* file;
    double record;
  } rows[] = {{2323875, "1600.dat", 18429}, {2305446, "1500.dat", 36515}, {2305447, "1600.dat", 1},
              {2086301, "1000.dat", 1},     {2122831, "1000.dat", 36531}, {2122832, "1100.dat", 1},
              {2415019, "1800.dat", 36524}};
  for (const Row& r : rows) {
    const auto c = ChooseCenturyRecord(r.day);
    // Stops the test here when there is no choice, since the next lines dereference it.
    ASSERT_TRUE(c) << r.day;
    EXPECT_EQ(c->fileName, r.file) << r.day;
    EXPECT_EQ(c->record, r.record) << r.day;
  }
  EXPECT_FALSE(ChooseCenturyRecord(2415020));
  EXPECT_FALSE(ChooseCenturyRecord(2086300)) << "30 December 999";
  EXPECT_TRUE(CenturyStepRuns(2086301.5)) << "31 December 999, a birth on 1 January 1000 east of Greenwich";
  EXPECT_FALSE(CenturyStepRuns(2086300.5));
  // The step has its own range: it runs at this date although no file has a record for day
  // 2415020.
  EXPECT_TRUE(CenturyStepRuns(2415020.5));
  EXPECT_FALSE(CenturyStepRuns(2433282.5));  // 1950
  EXPECT_TRUE(CenturyStepRuns(2453371.5));   // 2005
}

class CenturyFolder : public TempFolderTest {
 protected:
  // "1600.dat" holding records 18429 and 18430 (15 and 16 June 1650).
  void Write1600(const std::string& day, const std::string& next) {
    // Record numbers start at 1, so 18428 blank records of 24 bytes put `day` at record 18429.
    std::string file(24 * 18428, '\0');
    testing::WriteBytes(folder() / "1600.dat", file + day + next);
  }
  // Start values that the century step would not produce in these tests: a longitude of 201 to 211
  // in slots 1 to 11 and a motion of 0.01, neither -1 nor 0, in slots 16 to 23. A slot left alone
  // can thus be told from one overwritten.
  std::array<double, 46> SeriesPoints() {
    std::array<double, 46> points{};
    for (int b = 1; b <= 11; ++b) points[b] = 200 + b;
    for (int k = 16; k <= 23; ++k) points[k] = 0.01;
    return points;
  }
};

TEST_F(CenturyFolder, DayAndNextDayAreInterpolatedWithTheRetrogradeByte) {
  // 359.30 and 0.30 mean 359.5 and 0.5 degrees, and hour 18 is 0.75 of the day, so the bodies end
  // at 0.25. The flags differ between the records to show that the first day's byte is the one
  // used.
  Write1600(CenturyRecord(359.30, 0, 5), CenturyRecord(0.30, 0, 0));
  std::array<double, 46> points = SeriesPoints();
  const bool withheld = ReadCenturyPositions(2323875.5, 18, points);
  EXPECT_TRUE(withheld);
  for (int b = 1; b <= 11; ++b) ExpectNear("body " + std::to_string(b), 0.25, points[b], 1e-9);
  // Bit k of the byte drives slot 16 + k: a set bit writes -1 and a clear one writes 0 over the
  // 0.01. 5 is bits 0 and 2.
  const double motions[8] = {-1, 0, -1, 0, 0, 0, 0, 0};  // byte 5: Mercury and Mars
  for (int k = 0; k < 8; ++k) EXPECT_EQ(points[16 + k], motions[k]) << "slot " << 16 + k;
  EXPECT_EQ(points[40], 15);  // 0.25 degree = 15 minutes
  EXPECT_EQ(points[41], 0);
}

TEST_F(CenturyFolder, MissingFileShortFileAndADayBeforeTheFileKeepTheSeries) {
  // The same array goes through all three calls, so a change made by any of them would show. The
  // result is true each time although nothing is read: it does not report a successful read.
  std::array<double, 46> points = SeriesPoints();
  EXPECT_TRUE(ReadCenturyPositions(2323875.5, 18, points));
  EXPECT_EQ(points, SeriesPoints()) << "no file";

  testing::WriteBytes(folder() / "1600.dat", std::string(24 * 100, '\0'));
  EXPECT_TRUE(ReadCenturyPositions(2323875.5, 18, points));
  EXPECT_EQ(points, SeriesPoints()) << "a file that ends before the day";

  // Filled with ones so that a record read by mistake would alter the points (256, or 2 deg 56
  // min). The file exists, so only the record number keeps the day out.
  testing::WriteBytes(folder() / "1000.dat", std::string(24 * 100, '\x01'));
  EXPECT_TRUE(ReadCenturyPositions(2086300.5, 18, points));
  EXPECT_EQ(points, SeriesPoints()) << "30 December 999 is record 0, outside the file";
  EXPECT_FALSE(platform::FileExists("1100.dat")) << "nothing is created";
}

TEST_F(CenturyFolder, OnlyTheNextDayMissingAppliesTheFlagsAndKeepsTheLongitudes) {
  std::string file(24 * 18428, '\0');
  // The file ends right after record 18429. The flags need that record alone, while the longitudes
  // need the next one too; 128 is bit 7, hence slot 23.
  testing::WriteBytes(folder() / "1600.dat", file + CenturyRecord(10, 0, 128));
  std::array<double, 46> points = SeriesPoints();
  ReadCenturyPositions(2323875.5, 18, points);
  EXPECT_EQ(points[23], -1) << "Pluto retrograde";
  EXPECT_EQ(points[16], 0);
  EXPECT_EQ(points[1], 201) << "longitudes of the series";
}

TEST_F(CenturyFolder, NineteenthCenturyShowsTheLatitudes) {
  // No file is written here, so the result follows from the date alone.
  std::array<double, 46> points = SeriesPoints();
  EXPECT_FALSE(ReadCenturyPositions(2400000.5, 12, points));
  EXPECT_FALSE(ReadCenturyPositions(2415019.5, 12, points)) << "31 December 1899";
  EXPECT_TRUE(ReadCenturyPositions(2453371.5, 12, points)) << "2005 reads nothing, withholds";
}

// The sign of the result carries the direction: a backward step returns the longitude negated.
// From 0.02 to 359.95 the arc is -0.07, the middle is -0.015, or 359.985, and it comes back as
// -359.985. Equal values count as forward.
TEST(ChironFile, InterpolationOnTheShorterArc) {
  struct Row {
    double c1, c2, f, expected;
  } rows[] = {{359.95, 0.02, 0.5, 359.985}, {0.02, 359.95, 0.5, -359.985}, {4.90, 4.85, 0.5, -4.875},
              {4.85, 4.90, 0.5, 4.875},     {7, 7, 0.3, 7},               {10, 11, 0, 10},
              {10, 11, 1, 11}};
  for (const Row& r : rows)
    ExpectNear(std::to_string(r.c1) + " -> " + std::to_string(r.c2), r.expected,
               InterpolateChironBetween(r.c1, r.c2, r.f), 1e-9);
}

class ChironFolder : public TempFolderTest {};

TEST_F(ChironFolder, ReadsTwoDaysAndRefusesDaysOutsideTheFile) {
  const EngineResult<double> missing = InterpolateChiron(2341970.5, 0.5);
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.error, "Manca il file \"KKK.sys\": la posizione di Chirone non viene calcolata.");
  EXPECT_FALSE(platform::FileExists("KKK.sys")) << "looking does not create it";

  // Record 1 belongs to 2341970.5, and each later day takes the next record.
  testing::WriteBytes(folder() / "KKK.sys", ConvertDoubleToBytes(100) + ConvertDoubleToBytes(101) +
                                                ConvertDoubleToBytes(102));
  const auto middle = InterpolateChiron(2341971.5, 0.5);  // record 2 and 3
  ASSERT_TRUE(middle);
  ExpectNear("record 2 to 3", 101.5, *middle, 1e-9);
  // Record 3 is present, but both records of the pair are required.
  EXPECT_FALSE(InterpolateChiron(2341972.5, 0.5)) << "record 4 is past the end";
  const EngineResult<double> before = InterpolateChiron(2341969.5, 0.5);
  EXPECT_FALSE(before) << "record 0 is before the start";
  EXPECT_EQ(before.error,
            "Il file \"KKK.sys\" non comprende la data del tema: la posizione di Chirone non viene calcolata.");
}

// Guards a damaged Chiron record (a NaN or 1E300), found by fuzzing: the value went
// into the chart as it was.
TEST_F(ChironFolder, AValueThatIsNoLongitudeLeavesChironOutWithAMessage) {
  // The damage sits in the second record, after a good first one, so both ends of the interval
  // have to be checked. NaN compares false with everything, so a test only for "below 0 or above
  // 360" would let it through. A stored -5 is refused even though an interpolated result may be
  // negative.
  for (const double damage : {std::nan(""), 1E300, -5.0, 360.5}) {
    testing::WriteBytes(folder() / "KKK.sys", ConvertDoubleToBytes(100) + ConvertDoubleToBytes(damage));
    const EngineResult<double> chiron = InterpolateChiron(2341970.5, 0.5);
    EXPECT_FALSE(chiron) << damage;
    // \xE8 is the accented e as a single Latin-1 byte, not UTF-8; the space after it ends the hex
    // escape.
    EXPECT_EQ(chiron.error, "Il file \"KKK.sys\" \xE8 danneggiato alla data del tema: la posizione di Chirone non "
                            "viene calcolata.");
  }
  // Both limits, 0 and 360, are accepted as stored longitudes.
  testing::WriteBytes(folder() / "KKK.sys", ConvertDoubleToBytes(0) + ConvertDoubleToBytes(360));
  EXPECT_TRUE(InterpolateChiron(2341970.5, 0.5));
}

}  // namespace
}  // namespace zephon
