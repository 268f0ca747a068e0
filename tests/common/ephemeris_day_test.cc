#include "common/ephemeris_day.h"

#include <gtest/gtest.h>

#include "common/julian_day.h"
#include "platform/files.h"
#include "temp_folder.h"

namespace zephon {
namespace {

TEST(EphemerisDecoding, BaseTwoHundredFiftyFive) {
  struct Case {
    unsigned char first, second;
    double expected;
  };
  const Case cases[] = {{0, 0, 0.0}, {141, 45, 360.0}, {100, 50, 255.5}, {1, 0, 2.55}, {0, 255, 2.55}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(DecodeEphemerisLongitude(c.first, c.second), c.expected);
}

class EphemerisReaderTest : public testing::TempFolderTest {};

// Two days: 1 and 2 January 1900, the Moon of the second day at 255.50.
TEST_F(EphemerisReaderTest, ReadsDaysByDayNumberAndNothingOutsideTheFile) {
  std::string file(40, '\0');
  file[20 + 2] = static_cast<char>(100);
  file[20 + 3] = static_cast<char>(50);
  testing::WriteBytes("effe.dat", file);

  platform::FileChannels files;
  EphemerisReader reader(files);
  const long first = DayNumberFromDate(1, 1, 1900);
  ASSERT_TRUE(reader.Read(first).has_value());
  const auto second = reader.Read(first + 1);
  ASSERT_TRUE(second.has_value());
  EXPECT_DOUBLE_EQ((*second)[EphemerisBody::Moon], 255.5);
  EXPECT_FALSE(reader.Read(first - 1).has_value());
  EXPECT_FALSE(reader.Read(first + 2).has_value());
  EXPECT_EQ(MissingEphemerisDayMessage(first + 2), "Effemeridi non disponibili per il giorno 3/1/1900");
}

// Guards a damaged record read as positions beyond a turn (two bytes reach 650.25
// degrees): such a day reads nothing, like a day the file does not hold.
TEST_F(EphemerisReaderTest, ARecordBeyondATurnReadsNothing) {
  std::string file(40, '\0');
  file[20 + 4] = static_cast<char>(255);
  testing::WriteBytes("effe.dat", file);
  platform::FileChannels files;
  EphemerisReader reader(files);
  const long first = DayNumberFromDate(1, 1, 1900);
  EXPECT_TRUE(reader.Read(first).has_value());
  EXPECT_FALSE(reader.Read(first + 1).has_value());
}

TEST_F(EphemerisReaderTest, MissingFileReadsNothing) {
  platform::FileChannels files;
  EphemerisReader reader(files);
  EXPECT_FALSE(reader.Read(2451545).has_value());
  EXPECT_FALSE(platform::FileExists("effe.dat"));
}

// Fault mended: no reader checked "effe.dat", so a day outside it read nothing or
// zeros as positions. The span check finds the first day a walk would miss.
TEST_F(EphemerisReaderTest, SpanCheckNamesTheFirstMissingDay) {
  const long first = DayNumberFromDate(1, 1, 1900);
  struct Case {
    const char* name;
    long from, to;
    std::optional<long> missing;
  };
  const Case cases[] = {
      {"whole file", first, first + 2, std::nullopt},
      {"one day in it", first + 1, first + 1, std::nullopt},
      {"31/12/1899", first - 1, first + 1, first - 1},
      {"running past the end", first + 1, first + 5, first + 3},
      {"wholly past the end", first + 10, first + 12, first + 10},
  };
  testing::WriteBytes("effe.dat", std::string(3 * 20 + 7, '\0'));  // three days and a cut record
  for (const Case& c : cases) EXPECT_EQ(FirstMissingEphemerisDay(c.from, c.to), c.missing) << c.name;
  platform::DeleteFile("effe.dat");
  EXPECT_EQ(FirstMissingEphemerisDay(first, first), first) << "no file";
}

// The years the period boxes of the group forecasts accept: those whose 1 January the
// file holds.
TEST_F(EphemerisReaderTest, YearSpanFromTheFirstToTheLastWholeRecord) {
  struct Case {
    long days;
    std::size_t extra_bytes;
    std::optional<int> last;  // nothing: no span
  };
  const Case cases[] = {
      {0, 0, std::nullopt}, {0, 19, std::nullopt}, {1, 0, 1900}, {365, 0, 1900}, {366, 0, 1901},
      {DayNumberFromDate(31, 12, 2050) - kEphemerisDayZero, 7, 2050},
  };
  for (const Case& c : cases) {
    testing::WriteBytes("effe.dat", std::string(static_cast<std::size_t>(c.days) * 20 + c.extra_bytes, '\0'));
    const std::optional<EphemerisYears> span = EphemerisYearSpan();
    ASSERT_EQ(span.has_value(), c.last.has_value()) << c.days;
    if (span) {
      EXPECT_EQ(span->first, 1900) << c.days;
      EXPECT_EQ(span->last, *c.last) << c.days;
    }
  }
  platform::DeleteFile("effe.dat");
  EXPECT_FALSE(EphemerisYearSpan().has_value()) << "no file";
}

}  // namespace
}  // namespace zephon
