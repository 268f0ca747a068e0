/*
 * Checks how the "grafo" file of calculated charts becomes a chart set, and how points are then
 * placed in houses. The file tests build numbered blocks, write them to a temporary folder, read
 * them in one of the reading modes and compare the resulting arrays, whose entries count from 1.
 * The modes differ in point order, in the number of blocks they accept, in how they treat dates
 * and in whether the file is deleted. A refused file gives an error text and a chart count of 0.
 * The house tests need no file and work on cusps and points set by hand.
 */
#include "common/chart_exchange_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/julian_day.h"
#include "exchange_fixture.h"
#include "platform/files.h"

namespace zephon {
namespace {

using testing::ExchangeBlockText;
using testing::TempFolderTest;
using testing::WriteBytes;
using testing::WriteGrafo;

// Block b of the fixture: its values tell chart and place apart. Chart 1's Midheaven
// is 180, so its fourth cusp is 360.
ExchangeBlock Block(int b) {
  // Longitudes 0 to 10 are the points, 30b + 1 up to 30b + 11, so block 1 holds 31 to 41 and block
  // 2 holds 61 to 71. A value found in the wrong chart or entry therefore shows where it came
  // from.
  ExchangeBlock block;
  block.day = 10 + b;
  block.month = b;
  block.year = 2000 + b;
  block.hour = b;
  block.minute = 10 * b;
  for (int k = 0; k < 11; ++k) block.longitudes[static_cast<std::size_t>(k)] = 30 * b + k + 1;
  block.longitudes[11] = b == 1 ? 180 : 100 + b;               // Midheaven
  block.longitudes[12] = 270 + b;                              // Ascendant
  block.cusps = {200.0 + b, 230.0 + b, 300.0 + b, 330.0 + b};  // houses 11, 12, 2, 3
  return block;
}

// Blocks are numbered from 1 but stored from 0, so blocks[0] is chart 1 and blocks[1] is chart 2
// in the tests below.
std::vector<ExchangeBlock> Blocks(int count) {
  std::vector<ExchangeBlock> blocks;
  for (int b = 1; b <= count; ++b) blocks.push_back(Block(b));
  return blocks;
}

// The channels are a member, so the readings within one test share them, and a later reading has
// to open the file again after an earlier one.
class ChartExchangeSetTest : public TempFolderTest {
 protected:
  platform::FileChannels files;
};

TEST_F(ChartExchangeSetTest, MultiChartReadingTakesTheSetsPointOrderAndFormsTheOppositeCusps) {
  WriteGrafo(Blocks(3));
  const ExchangeSetResult result = ReadChartExchangeSet(files, ExchangeSetReading::ScoreReading);
  ASSERT_TRUE(result.ok()) << result.error;
  EXPECT_EQ(result.chartCount, 3);
  const GrafoChartSet& set = result.set;
  // After the first five points come the Ascendant 271 and the Midheaven 180, and only then the
  // remaining six points. Entry 0 is unused.
  const std::array<double, 14> chart1_points = {0, 31, 32, 33, 34, 35, 271, 180, 36, 37, 38, 39, 40, 41};
  EXPECT_EQ(set.grafoPoints[1], chart1_points);
  // Houses 1 .. 12; the Midheaven of 180 gives a fourth cusp of 360, not 0.
  const std::array<double, 13> chart1_cusps = {0, 271, 301, 331, 360, 21, 51, 91, 121, 151, 180, 201, 231};
  // The file gives houses 11, 12, 2 and 3 and the two angles, and the other cusps are the opposite
  // ones plus 180. House 5 is 201 + 180 = 381, less 360 = 21, and house 7 is 271 + 180 = 451, less
  // 360 = 91. House 4 is exactly 360 and is not reduced.
  EXPECT_EQ(set.grafoCusps[1], chart1_cusps);
  EXPECT_EQ(set.grafoDay[2], 12);
  EXPECT_EQ(set.grafoHour[2], 2);
  EXPECT_EQ(set.grafoMinute[3], 30);
  EXPECT_EQ(set.grafoHour[1], 0) << "a natal block's empty hour line reads 0";
  EXPECT_FALSE(platform::FileExists("grafo")) << "the multi-chart readings delete the file";
}

TEST_F(ChartExchangeSetTest, OnlyTheScoreMovesThirtyAndThirtyOneDecemberToTheNextYear) {
  struct Case {
    ExchangeSetReading reading;
    double day;
    CalendarDate expected;
  };
  // Day 29 is the last one left alone by the score reading. The month reading keeps even the 31st,
  // so the shift belongs to the mode and not to the date.
  const Case cases[] = {
      {ExchangeSetReading::ScoreReading, 30, {1, 1, 2003}},
      {ExchangeSetReading::ScoreReading, 31, {1, 1, 2003}},
      {ExchangeSetReading::ScoreReading, 29, {29, 12, 2002}},
      {ExchangeSetReading::MonthReading, 31, {31, 12, 2002}},
  };
  for (const Case& c : cases) {
    // The block count has to suit the mode, 4 for a month and 3 for a score, or the reading would
    // be refused before the date could be checked.
    std::vector<ExchangeBlock> blocks = Blocks(c.reading == ExchangeSetReading::MonthReading ? 4 : 3);
    blocks[1].day = c.day;
    blocks[1].month = 12;
    WriteGrafo(blocks);
    const ExchangeSetResult result = ReadChartExchangeSet(files, c.reading);
    ASSERT_TRUE(result.ok()) << result.error;
    const CalendarDate read{static_cast<int>(result.set.grafoDay[2]), static_cast<int>(result.set.grafoMonth[2]),
                            static_cast<int>(result.set.grafoYear[2])};
    EXPECT_EQ(read, c.expected) << "day " << c.day;
  }
}

TEST_F(ChartExchangeSetTest, YearReadingTakesTheYearsFromChartOnesDayLine) {
  struct Case {
    double chart1_day;
    int blocks;
    int years;  // 0: refused
  };
  // The number of years is chart 1's day less 2, and the file needs at least that many blocks plus
  // 2. Day 3 works with 3 or 4 blocks, day 4 needs 4 and fails with 3, and days 5 and 2 are
  // refused even with 4.
  const Case cases[] = {{3, 3, 1}, {3, 4, 1}, {4, 4, 2}, {4, 3, 0}, {5, 4, 0}, {2, 4, 0}};
  for (const Case& c : cases) {
    std::vector<ExchangeBlock> blocks = Blocks(c.blocks);
    blocks[0].day = c.chart1_day;
    WriteGrafo(blocks);
    const ExchangeSetResult result = ReadChartExchangeSet(files, ExchangeSetReading::YearReading);
    EXPECT_EQ(result.ok(), c.years != 0) << c.chart1_day << " with " << c.blocks << " blocks: " << result.error;
    if (c.years == 0) continue;
    EXPECT_EQ(result.yearCount, c.years);
    EXPECT_EQ(result.set.grafoDay[1], 1) << "chart 1's day becomes 1";
    EXPECT_EQ(result.set.grafoCusps[1][4], 360) << "only values above 360 are reduced";
  }
}

TEST_F(ChartExchangeSetTest, AgendaReadingPutsTheAscendantInEntryEleven) {
  WriteGrafo(Blocks(1));
  const ExchangeSetResult result = ReadFirstExchangeChart(files, FirstChartReading::AgendaReading);
  ASSERT_TRUE(result.ok()) << result.error;
  // Entries 1 to 10 are the points, and house h stands at entry 10 + h: the Ascendant 271 at 11,
  // the Midheaven 180 at 20. The node, 41 in the block, does not appear.
  const std::array<double, 23> natal = {0,   31,  32,  33, 34, 35, 36,  37,  38,  39,  40, 271,
                                        301, 331, 360, 21, 51, 91, 121, 151, 180, 201, 231};
  EXPECT_EQ(result.set.grafoNatal, natal) << "Sun .. Pluto, then the cusps of houses 1 .. 12 (the node replaced)";
  EXPECT_FALSE(platform::FileExists("grafo"));
}

// Unlike the agenda reading, this one leaves "grafo" on disk and keeps the node at entry 11. The
// angles are found among the cusps, at houses 1 and 10.
TEST_F(ChartExchangeSetTest, ConditioReadingKeepsTheFileOrderAndTheFile) {
  WriteGrafo(Blocks(1));
  const ExchangeSetResult result = ReadFirstExchangeChart(files, FirstChartReading::ConditioReading);
  ASSERT_TRUE(result.ok()) << result.error;
  const std::array<double, 14> points = {0, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 0, 0};
  EXPECT_EQ(result.set.grafoPoints[1], points) << "Sun .. Pluto and the node at 11; no angles";
  EXPECT_EQ(result.set.grafoCusps[1][10], 180);
  EXPECT_EQ(result.set.grafoCusps[1][1], 271);
  EXPECT_TRUE(platform::FileExists("grafo"));
}

// Fault mended: the readers never cleared the set, so charts the file lacks kept an
// earlier job's values, and any block count was read.
TEST_F(ChartExchangeSetTest, EveryReadingStartsEmptyAndRefusesTheWrongBlockCount) {
  // A four-chart file is read first, so that values of a chart 2 have existed before the one-chart
  // file is read through the same channels.
  WriteGrafo(Blocks(4));
  ASSERT_TRUE(ReadChartExchangeSet(files, ExchangeSetReading::MonthReading).ok());
  WriteGrafo(Blocks(1));
  const ExchangeSetResult first = ReadFirstExchangeChart(files, FirstChartReading::ConditioReading);
  ASSERT_TRUE(first.ok());
  EXPECT_EQ(first.set.grafoPoints[2], (std::array<double, 14>{})) << "no chart 2 in this file";

  struct Case {
    const char* name;
    std::string file;  // "-": no file
    ExchangeSetReading reading;
    std::string message;
  };
  auto text = [](int blocks) {
    std::string t;
    for (int b = 1; b <= blocks; ++b) t += ExchangeBlockText(Block(b), b == 1);
    return t;
  };
  // A block that breaks off is reported by its number, so two whole blocks and two more lines name
  // chart 3. Whole blocks in the wrong number are reported with the count found and the count
  // wanted, and an empty file counts as 0 blocks.
  const Case cases[] = {
      {"missing", "-", ExchangeSetReading::ScoreReading, "Manca il file \"grafo\" con i temi calcolati."},
      {"cut block", text(2) + "1\r\n2\r\n", ExchangeSetReading::ScoreReading,
       "Il file \"grafo\" si interrompe a met\xE0 del tema 3."},
      {"score of two", text(2), ExchangeSetReading::ScoreReading, "Il file \"grafo\" contiene 2 temi invece di 3."},
      {"month of five", text(5), ExchangeSetReading::MonthReading, "Il file \"grafo\" contiene 5 temi invece di 4."},
      {"empty", "", ExchangeSetReading::MonthReading, "Il file \"grafo\" contiene 0 temi invece di 4."},
  };
  for (const Case& c : cases) {
    // The file of the case before is removed first, so that the case without a file really finds
    // none.
    platform::DeleteFile("grafo");
    if (c.file != "-") WriteBytes("grafo", c.file);
    const ExchangeSetResult result = ReadChartExchangeSet(files, c.reading);
    EXPECT_EQ(result.error, c.message) << c.name;
    EXPECT_EQ(result.chartCount, 0) << c.name;
  }
  WriteBytes("grafo", text(5));
  EXPECT_EQ(ReadFirstExchangeChart(files, FirstChartReading::AgendaReading).error,
            "Il file \"grafo\" contiene 5 temi: ne servono da 1 a 4.");
  WriteBytes("grafo", text(1).substr(0, 30));
  EXPECT_EQ(ReadFirstExchangeChart(files, FirstChartReading::ConditioReading).error,
            "Il file \"grafo\" si interrompe a met\xE0 del tema 1.");
}

TEST(HouseOfLongitude, HouseAcrossZeroAndPointsOnCusps) {
  // Twelfth cusp 340, Ascendant 10, then every 30 degrees.
  const std::array<double, 13> cusps = {0, 10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340};
  struct Case {
    double x;
    int house;
  };
  // A cusp belongs to the house it opens: 10 is in house 1 and 9.99 still in house 12. House 12
  // runs from 340 over zero to 10, so 350, 0 and 5 all fall in it, and 360 is treated as 0.
  const Case cases[] = {{350, 12},  {5, 12},      {0, 12},  {360, 12},  {10, 1},
                        {9.99, 12}, {339.99, 11}, {100, 4}, {189.99, 6}};
  for (const Case& c : cases) EXPECT_EQ(HouseOfLongitude(c.x, cusps), c.house) << c.x;
}

// Fault mended: a point that no house holds kept the house of the point before.
TEST(HouseOfLongitude, APointInNoHouseIsInHouseZero) {
  // With all cusps at 0 no house has any width, so the search finds none and the result must be 0.
  const std::array<double, 13> no_houses{};
  EXPECT_EQ(HouseOfLongitude(5, no_houses), 0);
}

TEST(PlaceExchangeChartPoints, ChartOneTakesTheReturnsAscendants) {
  GrafoChartSet set;
  for (std::size_t c = 1; c <= 3; ++c) {
    for (std::size_t h = 1; h <= 12; ++h) set.grafoCusps[c][h] = 30.0 * (h - 1);  // Ascendant 0
    for (std::size_t k = 1; k <= 13; ++k) set.grafoPoints[c][k] = 15;             // house 1
  }
  // Chart 1's cusps stand at 0, 30, 60, 90 and so on, so 95 lies between its fourth cusp at 90 and
  // its fifth at 120.
  set.grafoCusps[2][1] = 95;  // chart 2's Ascendant: house 4 of chart 1
  set.grafoCusps[3][1] = 0;
  set.grafoPoints[1][5] = 360;  // Mars at 360 is placed as 0: house 1
  PlaceExchangeChartPoints(set, 3);
  // Chart 1's points at 15 are in house 1, so the 4 at entry 2 can only come from chart 2's
  // Ascendant. Entries 2 and 3 of chart 1 thus hold the houses of the returns' Ascendants, while
  // chart 3 keeps the houses of its own points.
  EXPECT_EQ(set.House(1, SetPoint::Sun), 1);
  EXPECT_EQ(set.chartPointHouses[1][2], 4) << "the natal house of return 2's Ascendant";
  EXPECT_EQ(set.chartPointHouses[1][3], 1);
  EXPECT_EQ(set.House(1, SetPoint::Mars), 1);
  EXPECT_EQ(set.House(3, SetPoint::Moon), 1);
}

}  // namespace
}  // namespace zephon
