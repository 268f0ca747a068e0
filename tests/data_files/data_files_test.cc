// The files that come with the program: their sizes, that every field decodes into
// range, and that they agree with the table of reference positions made with them.
#include <cmath>
#include <filesystem>
#include <set>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ephemeris_day.h"
#include "common/number_text.h"
#include "common/packed_number.h"
#include "expect_near.h"
#include "platform/program_folder.h"
#include "platform/sha256.h"
#include "reference_positions.h"

namespace zephon {
namespace {

using testing::AngleDifferenceDeg;
using testing::ReferenceMoment;
using testing::ReferencePoint;

// Reads in binary mode so that CR LF and every other byte arrive unchanged. A file that cannot be
// opened gives an empty string rather than an error, which is why the tests check sizes, lack of
// content or the number of comparisons made.
std::string ShippedBytes(const std::string& name) {
  std::ifstream in(std::string(ZEPHON_SOURCE_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each century file read once for the whole run.
const std::string& CenturyBytes(const std::string& name) {
  // References into a std::map stay valid when entries are added, so callers may hold the bytes of
  // one file while another is loaded.
  static std::map<std::string, std::string> files;
  auto [entry, added] = files.try_emplace(name);
  if (added) entry->second = ShippedBytes(name);
  return entry->second;
}

// Without the cast a byte of 0x80 or more could turn negative where char is signed, and spoil the
// sums built on it.
unsigned Byte(const std::string& bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// Base 255: 255 a + b.
unsigned Base255(const std::string& bytes, std::size_t at) { return 255 * Byte(bytes, at) + Byte(bytes, at + 1); }

// A daily motion from one longitude to the next, on the shorter arc.
double MotionDeg(double from, double to) { return AngleDifferenceDeg(to, from); }

// Linear interpolation on the shorter arc, as the program interpolates daily values.
double InterpolateDeg(double from, double to, double fraction) {
  // Adding 360 before the remainder keeps the result from going negative: from 5 to 355 the motion
  // is -10, so at 0.75 the sum is -2.5 and the result 357.5.
  return std::fmod(from + MotionDeg(from, to) * fraction + 360.0, 360.0);
}

void ExpectNear(const char* what, const ReferenceMoment& m, double expected, double actual, double tolerance) {
  // Date and time go into the label because one check runs over many moments, and a failure must
  // tell which one it was.
  const std::string when = std::to_string(m.day) + "/" + std::to_string(m.month) + "/" + std::to_string(m.year) +
                           " " + std::to_string(m.hour) + ":" + std::to_string(m.minute) + " UT";
  testing::ExpectNearAngle(std::string(what) + " on " + when, expected, actual, tolerance);
}

struct CenturyFile {
  const char* name;
  // Records count from 1, so base_day is the day before the first one: record = D - base_day.
  long base_day, first_day, end_day;  // the days D it serves: first_day <= D < end_day
};

// Each end_day is the first_day of the next file, so the days run on without a gap or an overlap,
// and a day belongs to one file at most.
constexpr CenturyFile kCenturyFiles[] = {
    {"1000.dat", 2086300, 2086301, 2122832}, {"1100.dat", 2122831, 2122832, 2159357},
    {"1200.dat", 2159356, 2159357, 2195882}, {"1300.dat", 2195881, 2195882, 2232407},
    {"1400.dat", 2232406, 2232407, 2268932}, {"1500.dat", 2268931, 2268932, 2305447},
    {"1600.dat", 2305446, 2305447, 2341972}, {"1700.dat", 2341971, 2341972, 2378496},
    {"1800.dat", 2378495, 2378496, 2415020}};
// The Sun takes bytes 0 to 2, ten further bodies take two bytes each from byte 3 to byte 22, and
// byte 23 holds the retrograde bits.
constexpr int kCenturyRecordLength = 24;
// The day before the first record of KKK.sys: day 2341970 is record 1.
constexpr long kChironDayZero = 2341969;

struct CenturyRecordPlace {
  // Stays null when no century file serves the day; callers must test it before using the record
  // number.
  const CenturyFile* file = nullptr;
  long record = 0;
};

// The file and record the program reads for day D (the Julian day at 0 h less a half).
CenturyRecordPlace CenturyRecordOf(long day) {
  // The end day is excluded: 2305446 is still the last day of 1500.dat, and 2305447 opens
  // 1600.dat.
  for (const CenturyFile& file : kCenturyFiles)
    if (day >= file.first_day && day < file.end_day) return {&file, day - file.base_day};
  return {};
}

// Degrees and minutes as 100 degrees + minutes, the Sun with its seconds.
double CenturyLongitudeDeg(const std::string& record, int body) {
  // The bytes 48 and 105 give 255 * 48 + 105 = 12345, read as 123 degrees 45 minutes, or 123.75.
  // The whole-number division by 100 is intended: it separates the degrees from the minutes.
  const unsigned value = Base255(record, body == 0 ? 0 : 2 * body + 1);
  const double seconds = body == 0 ? Byte(record, 2) : 0;
  return value / 100 + (value % 100) / 60.0 + seconds / 3600;
}

// Every shipped file's current content is in the list of versions, or an operator who
// holds it would never get the next one: run scripts/make-shipped-versions.
TEST(ShippedFiles, EveryCurrentVersionIsListed) {
  namespace fs = std::filesystem;
  std::set<std::string> listed;
  std::istringstream list(ShippedBytes(std::string(platform::kShippedVersionsName)));
  for (std::string line; std::getline(list, line);) listed.insert(line);
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(ZEPHON_SOURCE_DATA_DIR)) {
    const std::string name = entry.path().filename().string();
    // The list cannot contain its own hash, since writing the hash would change the file.
    // README.md is not checked either.
    if (!entry.is_regular_file() || name == "README.md" || name == platform::kShippedVersionsName) continue;
    ++files;
    // A listed line is the hash, two spaces and the file name, compared as a whole, so a known
    // content under another name does not count.
    EXPECT_TRUE(listed.contains(platform::Sha256Hex(ShippedBytes(name)) + "  " + name))
        << name << ": run scripts/make-shipped-versions";
  }
  // Keeps the test from passing when the folder is nearly empty and the loop had little to check.
  EXPECT_GT(files, 100);
}

TEST(ShippedFiles, HoldWholeRecordsFromTheirFirstDayToTheirLastDay) {
  struct Case {
    const char* name;
    std::size_t record_length;
    std::size_t records;
  };
  // The counts follow the calendar. A century of 36525 days loses one in 1700 and 1800, which are
  // not leap years, and ten in 1500.dat, for the days dropped in October 1582. For effe.dat, 201
  // years of 365 days and 49 leap days make 73414.
  const Case cases[] = {
      {"effe.dat", 20, 73414},  // 1 January 1900 .. 31 December 2100
      {"1000.dat", 24, 36531}, {"1100.dat", 24, 36525}, {"1200.dat", 24, 36525},
      {"1300.dat", 24, 36525}, {"1400.dat", 24, 36525}, {"1500.dat", 24, 36515},
      {"1600.dat", 24, 36525}, {"1700.dat", 24, 36524}, {"1800.dat", 24, 36524},
      {"KKK.sys", 8, 146465},  // 30 December 1699 .. 1 January 2101
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShippedBytes(c.name).size(), c.record_length * c.records) << c.name;
}

TEST(ShippedFiles, CenturyFilesServeEveryDayFromTheYear1000To1899) {
  // From 31 December 999 (Gregorian, the Greenwich date of a birth on 1 January 1000
  // east of Greenwich) every day and the day after it must have a record.
  std::map<std::string, long> records;
  for (const CenturyFile& file : kCenturyFiles)
    records[file.name] = static_cast<long>(CenturyBytes(file.name).size()) / kCenturyRecordLength;
  // The day ranges are written by hand in the table, so each day is compared with the real number
  // of records in its file.
  for (long day = 2086301; day < 2415020; ++day) {
    const CenturyRecordPlace place = CenturyRecordOf(day);
    ASSERT_NE(place.file, nullptr) << day;
    ASSERT_GE(place.record, 1) << day;
    ASSERT_LE(place.record, records[place.file->name]) << place.file->name << " day " << day;
  }
  const CenturyRecordPlace june_1650 = CenturyRecordOf(2323875);
  EXPECT_STREQ(june_1650.file->name, "1600.dat");
  // 2323875 - 2305446 = 18429, a fixed example that would reveal a base day wrong by one.
  EXPECT_EQ(june_1650.record, 18429);
  EXPECT_EQ(CenturyRecordOf(2305446).record, 36515);  // 31 December 1599
}

TEST(ShippedDailyEphemeris, EveryLongitudeIsBelow360AndTheMoonMovesAsItShould) {
  const std::string bytes = ShippedBytes(std::string(kEphemerisFileName));
  ASSERT_FALSE(bytes.empty());
  const long records = static_cast<long>(bytes.size()) / kEphemerisRecordLength;
  EphemerisDay previous;
  for (long record = 0; record < records; ++record) {
    // A view into bytes, without a copy; it stays valid because bytes lives until the end of the
    // test.
    const std::string_view raw(bytes.data() + record * kEphemerisRecordLength, kEphemerisRecordLength);
    for (std::size_t at = 0; at < raw.size(); at += 2)
      ASSERT_LT(Base255(std::string(raw), at), 36000u) << "record " << record + 1 << " byte " << at + 1;
    const EphemerisDay day = DecodeEphemerisRecord(raw);
    // The first record has no day before it to compare with.
    if (record > 0) {
      // The Moon's daily motion tells whether days are missing or doubled: a repeated record would
      // give 0 degrees, and a skipped day about twice the usual motion.
      const double moon = MotionDeg(previous[EphemerisBody::Moon], day[EphemerisBody::Moon]);
      const double sun = MotionDeg(previous[EphemerisBody::Sun], day[EphemerisBody::Sun]);
      ASSERT_TRUE(moon >= 11.5 && moon <= 15.5) << "record " << record + 1 << ": Moon moved " << moon;
      ASSERT_TRUE(sun >= 0.94 && sun <= 1.03) << "record " << record + 1 << ": Sun moved " << sun;
    }
    previous = day;
  }
}

TEST(ShippedDailyEphemeris, GivesTheReferencePositionsAtNoon) {
  const std::string bytes = ShippedBytes(std::string(kEphemerisFileName));
  // In the order Sun, Moon, then the rest. The Moon is allowed most because its speed changes
  // quickly, and a straight line between two noons strays furthest from its path.
  const double tolerance_deg[10] = {0.01, 0.3, 0.06, 0.02, 0.02, 0.01, 0.01, 0.01, 0.01, 0.01};
  int checked = 0;
  for (const ReferenceMoment& m : testing::LoadReferencePositions()) {
    // Records hold noon UT; interpolate between the noons on either side.
    const long record = static_cast<long>(std::floor(m.jd_ut)) - kEphemerisDayZero;
    // Two neighbouring records are needed, so a moment before the first or from the last noon
    // onward is passed over. Record numbers start at 1, hence the offset of (record - 1) lengths
    // below.
    if (record < 1 || (record + 1) * kEphemerisRecordLength > static_cast<long>(bytes.size())) continue;
    const EphemerisDay day = DecodeEphemerisRecord(std::string_view(bytes).substr((record - 1) * kEphemerisRecordLength, kEphemerisRecordLength));
    const EphemerisDay next = DecodeEphemerisRecord(std::string_view(bytes).substr(record * kEphemerisRecordLength, kEphemerisRecordLength));
    // Julian days begin at noon, so the fraction is the time since the noon of the first record:
    // .25 is 18 h UT.
    const double fraction = m.jd_ut - std::floor(m.jd_ut);
    for (int body = 1; body <= 10; ++body)
      ExpectNear("effe.dat body", m, m.longitude_deg[body - 1],
                 InterpolateDeg(day.longitude_deg[body], next.longitude_deg[body], fraction), tolerance_deg[body - 1]);
    ++checked;
  }
  // Moments outside the file are skipped without a word, so this makes sure that enough were
  // really compared.
  EXPECT_GT(checked, 200);
}

TEST(ShippedCenturyFiles, EveryFieldIsInRangeAndTheRetrogradeBitsMatchTheMotion) {
  for (const CenturyFile& file : kCenturyFiles) {
    const std::string& bytes = CenturyBytes(file.name);
    ASSERT_FALSE(bytes.empty()) << file.name;
    // Starts empty for each file, so motions are compared within a file and not across the join to
    // the next.
    std::string previous;
    for (std::size_t at = 0; at + kCenturyRecordLength <= bytes.size(); at += kCenturyRecordLength) {
      const std::string record = bytes.substr(at, kCenturyRecordLength);
      const std::size_t number = at / kCenturyRecordLength + 1;
      for (int body = 0; body < 11; ++body) {
        const unsigned value = Base255(record, body == 0 ? 0 : 2 * body + 1);
        // Minutes must stay below 60. The low byte must stay below 255 because base 255 has no
        // such digit: 0 and 255 would give the same number as 1 and 0.
        ASSERT_TRUE(value < 36000 && value % 100 < 60 && Byte(record, body == 0 ? 1 : 2 * body + 2) < 255)
            << file.name << " record " << number << " body " << body + 1;
      }
      ASSERT_LT(Byte(record, 2), 60u) << file.name << " record " << number << ": Sun's seconds";
      if (!previous.empty()) {
        const double moon = MotionDeg(CenturyLongitudeDeg(previous, 1), CenturyLongitudeDeg(record, 1));
        ASSERT_TRUE(moon >= 11.5 && moon <= 15.5) << file.name << " record " << number << ": Moon moved " << moon;
        // Planet 0 is body 2 of the record and has the lowest bit; planet 7 is body 9. Body 10 has
        // no bit and is not compared.
        for (int planet = 0; planet < 8; ++planet) {
          const double motion = MotionDeg(CenturyLongitudeDeg(previous, planet + 2), CenturyLongitudeDeg(record, planet + 2));
          // Taken from the earlier record: its bit describes the motion from that day to the next.
          const bool retrograde = (Byte(previous, 23) >> planet) & 1;
          // Near a station the motion is so small that rounding to whole minutes can hide or turn
          // its sign, so slow motions are left out.
          if (std::fabs(motion) > 0.2) {
            ASSERT_EQ(retrograde, motion < 0) << file.name << " record " << number - 1 << " planet " << planet;
          }
        }
      }
      previous = record;
    }
  }
}

TEST(ShippedCenturyFiles, GiveTheReferencePositionsAtTheirHour) {
  // The Sun is stored to the second, about 0.0003 degrees, and can be held to 0.001. The others
  // are stored to the minute, about 0.017 degrees, and the Moon again needs the most room.
  const double tolerance_deg[11] = {0.001, 0.25, 0.05, 0.02, 0.02, 0.015, 0.015, 0.015, 0.015, 0.015, 0.015};
  int checked = 0;
  for (const ReferenceMoment& m : testing::LoadReferencePositions()) {
    // These records hold 0 h, not noon. For 2323875.75, which is 6 h UT, the day is 2323875 and
    // the fraction is 0.25.
    const long day = static_cast<long>(std::floor(m.jd_ut - 0.5));
    // The following day is looked up by itself because it may be record 1 of the next file. On the
    // last day served there is none, and the moment is skipped.
    const CenturyRecordPlace place = CenturyRecordOf(day), next = CenturyRecordOf(day + 1);
    if (!place.file || !next.file) continue;
    const std::string record = CenturyBytes(place.file->name).substr((place.record - 1) * kCenturyRecordLength, kCenturyRecordLength);
    const std::string following = CenturyBytes(next.file->name).substr((next.record - 1) * kCenturyRecordLength, kCenturyRecordLength);
    const double fraction = m.jd_ut - 0.5 - static_cast<double>(day);
    for (int body = 0; body < 11; ++body)
      ExpectNear(place.file->name, m, m.longitude_deg[body],
                 InterpolateDeg(CenturyLongitudeDeg(record, body), CenturyLongitudeDeg(following, body), fraction),
                 tolerance_deg[body]);
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

TEST(ShippedChironFile, HoldsLongitudesBelow360ThatFollowTheReference) {
  const std::string bytes = ShippedBytes("KKK.sys");
  std::vector<double> longitude_deg;
  for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    // Each slice has exactly eight bytes, the one length the conversion accepts, so value() finds
    // a number.
    longitude_deg.push_back(ConvertBytesToDouble(std::string_view(bytes).substr(at, 8)).value());
    // A NaN fails this as well, since both of its comparisons are false.
    ASSERT_TRUE(longitude_deg.back() >= 0 && longitude_deg.back() < 360) << "record " << at / 8 + 1;
  }
  int checked = 0;
  for (const ReferenceMoment& m : testing::LoadReferencePositions()) {
    const long record = static_cast<long>(std::floor(m.jd_ut - 0.5)) - kChironDayZero;
    if (record < 1 || record + 1 > static_cast<long>(longitude_deg.size())) continue;
    const double fraction = m.jd_ut - 0.5 - std::floor(m.jd_ut - 0.5);
    // Record n stands at index n - 1, so the two values are the midnight before the moment and the
    // one after it.
    ExpectNear("KKK.sys", m, m[ReferencePoint::Chiron],
               InterpolateDeg(longitude_deg[record - 1], longitude_deg[record], fraction), 0.001);
    ++checked;
  }
  EXPECT_GT(checked, 200);
}

std::vector<std::string> ShippedLines(const std::string& name) {
  const std::string text = ShippedBytes(name);
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Only CR LF ends a line; a lone LF would stay inside its line and then fail as a number.
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  // After the loop start stands behind the last line end. Any text left there is not among the
  // lines returned, so it is reported here.
  EXPECT_EQ(start, text.size()) << name << " does not end its last line with CR LF";
  return lines;
}

bool IsNumber(const std::string& line) {
  std::istringstream in(line);
  double value;
  // Reading must have reached the end of the line: "12" passes, while "12 " and "12x" stop short
  // of it and fail.
  return (in >> value) && in.eof();
}

TEST(ShippedElementFiles, HoldTheirLinesAsNumbersWithCalendarOffsetsFirst) {
  const std::vector<std::string> elements = ShippedLines("dati.sys");
  ASSERT_EQ(elements.size(), 428u);
  // Days before each month in a year without a leap day: March has 31 + 28 = 59. They fill the
  // first twelve lines of dati.sys.
  const double month_start_days[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  for (int month = 0; month < 12; ++month) EXPECT_EQ(ReadNumber(elements[month]), month_start_days[month]);
  for (std::size_t line = 35; line < elements.size(); ++line)
    EXPECT_TRUE(IsNumber(elements[line])) << "dati.sys line " << line + 1 << ": " << elements[line];

  const std::vector<std::string> world_map = ShippedLines("dati1.sys");
  // The count is asserted first, since a cut file could still consist of good numbers throughout.
  ASSERT_EQ(world_map.size(), 144u);
  for (std::size_t line = 0; line < world_map.size(); ++line)
    EXPECT_TRUE(IsNumber(world_map[line])) << "dati1.sys line " << line + 1 << ": " << world_map[line];
}

}  // namespace
}  // namespace zephon
