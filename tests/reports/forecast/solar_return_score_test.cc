#include "reports/forecast/solar_return_score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/julian_day.h"
#include "exchange_fixture.h"
#include "forecast_report_run.h"
#include "platform/files.h"
#include "platform/headless.h"

namespace zephon {
namespace {

using testing::WriteBytes;
using testing::WriteGrafo;

// Return 2 placed by hand: [chart][point] houses.
TEST(ScoreReturnHouses, RulesAndCrowdedHouses) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> natal_houses;   // (point of chart 1, house)
    std::vector<std::pair<int, int>> return_houses;  // (point of chart 2, house)
    ReturnPeriodScore expected;
  };
  const Case cases[] = {
      {"Ascendant in natal 6, Sun in 12, Mars in 7", {{2, 6}}, {{1, 12}, {5, 7}}, {0, 48}},
      {"three bodies in the tenth", {}, {{3, 10}, {4, 10}, {9, 10}}, {8, 0}},
      {"two bodies in the tenth", {}, {{3, 10}, {4, 10}}, {0, 0}},
      {"Ascendant and Midheaven are no bodies", {}, {{3, 10}, {6, 10}, {7, 10}}, {0, 0}},
      {"Ascendant in natal 10, Sun and Jupiter in 10", {{2, 10}}, {{1, 10}, {8, 10}}, {24, 0}},
      {"three bodies in the twelfth, Sun among them", {}, {{1, 12}, {2, 12}, {3, 12}}, {0, 32}},
      {"the other return's Ascendant", {{3, 12}}, {}, {0, 0}},
      {"no houses at all", {}, {}, {0, 0}},
  };
  for (const Case& c : cases) {
    GrafoChartSet set;
    for (auto [point, house] : c.natal_houses) set.chartPointHouses[1][static_cast<std::size_t>(point)] = house;
    for (auto [point, house] : c.return_houses) set.chartPointHouses[2][static_cast<std::size_t>(point)] = house;
    EXPECT_EQ(ScoreReturnHouses(set, 2), c.expected) << c.name;
  }
}

// Natal Sun 100, Moon 125, Mars 150, Ascendant 175, Midheaven 70; every slow planet
// at 20 (no window) unless a case moves it.
GrafoChartSet NatalTargets() {
  GrafoChartSet set;
  set.grafoPoints[1][static_cast<std::size_t>(SetPoint::Sun)] = 100;
  set.grafoPoints[1][static_cast<std::size_t>(SetPoint::Moon)] = 125;
  set.grafoPoints[1][static_cast<std::size_t>(SetPoint::Mars)] = 150;
  set.grafoPoints[1][static_cast<std::size_t>(SetPoint::Ascendant)] = 175;
  set.grafoPoints[1][static_cast<std::size_t>(SetPoint::Midheaven)] = 70;
  return set;
}

EphemerisDay Day(std::initializer_list<std::pair<EphemerisBody, double>> moved) {
  EphemerisDay day;
  day.longitude_deg.fill(20);
  for (auto [body, longitude] : moved) day.longitude_deg[static_cast<std::size_t>(body)] = longitude;
  return day;
}

TEST(PeriodTransitScan, EachPairScoresOnItsFirstDayInAWindow) {
  using B = EphemerisBody;
  struct Case {
    const char* name;
    std::vector<EphemerisDay> days;
    ReturnPeriodScore expected;
  };
  const Case cases[] = {
      {"Saturn 2.5 from the Sun, then closer", {Day({{B::Saturn, 97.5}}), Day({{B::Saturn, 100}})}, {0, 4}},
      {"Saturn 1.5 from the Sun", {Day({{B::Saturn, 101.5}})}, {0, 6}},
      {"Pluto exactly opposite the Moon", {Day({{B::Pluto, 305}})}, {0, 6}},
      {"Neptune sesquiquadrate Mars at 137.5, outside the close window", {Day({{B::Neptune, 287.5}})}, {0, 4}},
      {"Neptune 48 from Mars: the bounds are strict", {Day({{B::Neptune, 198}})}, {0, 0}},
      {"Jupiter within 2.5 of the Sun", {Day({{B::Jupiter, 102}})}, {6, 0}},
      {"Jupiter entering at 3 degrees", {Day({{B::Jupiter, 103}}), Day({{B::Jupiter, 101}})}, {4, 0}},
      {"Saturn's conjunction scored as negative is no positive", {Day({{B::Saturn, 101}})}, {0, 6}},
      {"Jupiter trine the natal Ascendant (target 3)", {Day({{B::Jupiter, 295}})}, {6, 0}},
      {"Jupiter sextile the natal Midheaven (target 4)", {Day({{B::Jupiter, 130}})}, {6, 0}},
      {"Uranus on the Ascendant: negative, and no positive conjunction", {Day({{B::Uranus, 175}})}, {0, 6}},
      {"Saturn on the Midheaven: negative, and no positive conjunction", {Day({{B::Saturn, 71}})}, {0, 6}},
      {"Jupiter on natal Mars is no positive target", {Day({{B::Jupiter, 151}})}, {0, 0}},
  };
  for (const Case& c : cases) {
    PeriodTransitScan scan(NatalTargets());
    ReturnPeriodScore score;
    for (const EphemerisDay& day : c.days) scan.ScoreNegativeDay(day, score);
    for (const EphemerisDay& day : c.days) scan.ScorePositiveDay(day, score);
    EXPECT_EQ(score, c.expected) << c.name;
  }
}

// A subject scored for 2010: its natal chart and two returns in "grafo", laid out so
// that no house rule holds, over an "effe.dat" of 1900 to 10 January 2011 in which
// the slow planets stand at 20 degrees but for the transits of each test.
class SolarReturnScoreTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    std::string natal(kChartRecordLength, ' ');
    SetField(natal, chart_record::kSecondYear, "2010");
    WriteBytes("fileci", natal + std::string(2 * kChartRecordLength, ' '));
    state.job.currentRecord = 4;
  }

  static ExchangeBlock Natal() {
    ExchangeBlock b;
    b.longitudes = {100, 125, 1, 2, 150, 3, 4, 5, 6, 7, 8, 70, 175};
    b.cusps = {100, 140, 205, 235};
    return b;
  }
  // Houses of 30 degrees from an Ascendant of 0, at most two bodies in one, the Sun in
  // 2, Mars in 8, Jupiter in 9; the Ascendant in natal house 7.
  static ExchangeBlock Return(double day, double month, double year) {
    ExchangeBlock b;
    b.day = day;
    b.month = month;
    b.year = year;
    b.longitudes = {40, 70, 100, 130, 220, 250, 45, 75, 105, 135, 8, 270, 0};
    b.cusps = {300, 330, 30, 60};
    return b;
  }

  void WriteTransits(const std::function<void(const CalendarDate&, EphemerisDay&)>& transits) {
    testing::WriteEphemeris(DayNumberFromDate(10, 1, 2011), [&](long t) {
      EphemerisDay day;
      day.longitude_deg.fill(20);
      transits(DateFromDayNumber(static_cast<double>(t)), day);
      return day;
    });
  }

  std::string Run() { return testing::RunForecastIntoList(state, session, progress, WriteSolarReturnScoreReport); }

  platform::HeadlessSession session;
  SystemState state;
  std::vector<int> progress;
};

void Move(EphemerisDay& day, EphemerisBody body, double longitude) {
  day.longitude_deg[static_cast<std::size_t>(body)] = longitude;
}

// Saturn on the natal Sun in February, Uranus on the Midheaven on the day of the
// return (15 March, still chart 2's), Jupiter trine the Ascendant in June, Pluto
// opposite the Moon on 1 January 2011, the day after the year.
void FourTransits(const CalendarDate& date, EphemerisDay& day) {
  if (date.year == 2010 && date.month == 2 && date.day <= 5) Move(day, EphemerisBody::Saturn, 100.5);
  if (date == CalendarDate{15, 3, 2010}) Move(day, EphemerisBody::Uranus, 70);
  if (date == CalendarDate{20, 6, 2010}) Move(day, EphemerisBody::Jupiter, 295);
  if (date == CalendarDate{1, 1, 2011}) Move(day, EphemerisBody::Pluto, 305);
}

// Fault mended: the year was split by chart 2's day and month and walked to 1 January
// of the next year, which it scored into chart 2's period (and read past the file for
// 2100). The split is chart 3's date, the walk ends on 31 December.
TEST_F(SolarReturnScoreTest, PeriodsSplitAtChartThreesDateWithinTheYear) {
  WriteTransits(FourTransits);
  WriteGrafo({Natal(), Return(14, 3, 2009), Return(15, 3, 2010)});
  EXPECT_EQ(Run(),
            "listing\r\n"
            "RIVOLUZIONE SOLARE VALIDA DAL 1/1/2010 AL 15/3/2010\r\n"
            "PUNTEGGIO POSITIVO : 0\r\nPUNTEGGIO NEGATIVO : 12\r\n\r\n\r\n"
            "RIVOLUZIONE SOLARE VALIDA DAL 15/3/2010 AL 31/12/2010\r\n"
            "PUNTEGGIO POSITIVO : 6\r\nPUNTEGGIO NEGATIVO : 0\r\n\r\n\r\n");
  EXPECT_FALSE(platform::FileExists("grafo"));
  ASSERT_EQ(progress.size(), 2u * 365u);
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress[364], 50);
  EXPECT_EQ(progress.back(), 100);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// Faults mended: a birthday on 30 or 31 December gave chart 2 a one-day period and a
// validity line from 1 January of the next year; then chart 3, dated 1 January of the
// next year, got a block naming that year ("VALIDA DAL 1/1/2011 AL 31/12/2011" when
// scoring 2010) and its house-rule points for a period without a day in the year. The
// later return of such a birthday is neither printed nor scored; 29 December is an
// ordinary split.
TEST_F(SolarReturnScoreTest, ADecemberBirthdayScoresOnlyTheReturnThatRulesTheYear) {
  // The later return's Sun in its twelfth house: 16 negative points if it were scored.
  ExchangeBlock sun_in_twelfth = Return(31, 12, 2010);
  sun_in_twelfth.longitudes[0] = 345;
  struct Case {
    ExchangeBlock earlier, later;
    std::string report;
  };
  const Case cases[] = {
      {Return(31, 12, 2009), sun_in_twelfth,
       "RIVOLUZIONE SOLARE VALIDA DAL 1/1/2010 AL 1/1/2011\r\n"
       "PUNTEGGIO POSITIVO : 6\r\nPUNTEGGIO NEGATIVO : 12\r\n\r\n\r\n"},
      {Return(30, 12, 2009), Return(30, 12, 2010),
       "RIVOLUZIONE SOLARE VALIDA DAL 1/1/2010 AL 1/1/2011\r\n"
       "PUNTEGGIO POSITIVO : 6\r\nPUNTEGGIO NEGATIVO : 12\r\n\r\n\r\n"},
      {Return(29, 12, 2009), Return(29, 12, 2010),
       "RIVOLUZIONE SOLARE VALIDA DAL 1/1/2010 AL 29/12/2010\r\n"
       "PUNTEGGIO POSITIVO : 6\r\nPUNTEGGIO NEGATIVO : 12\r\n\r\n\r\n"
       "RIVOLUZIONE SOLARE VALIDA DAL 29/12/2010 AL 31/12/2010\r\n"
       "PUNTEGGIO POSITIVO : 0\r\nPUNTEGGIO NEGATIVO : 0\r\n\r\n\r\n"},
  };
  WriteTransits(FourTransits);
  for (const Case& c : cases) {
    WriteGrafo({Natal(), c.earlier, c.later});
    progress.clear();
    EXPECT_EQ(Run(), "listing\r\n" + c.report) << c.earlier.day;
  }
}

TEST_F(SolarReturnScoreTest, NothingPrintedWithoutThreeChartsOrTheWholeYear) {
  struct Case {
    const char* name;
    std::vector<ExchangeBlock> blocks;
    const char* year;
    std::string message;
  };
  const Case cases[] = {
      {"two charts", {Natal(), Return(14, 3, 2009)}, "2010", "Il file \"grafo\" contiene 2 temi invece di 3."},
      {"a year past the ephemeris",
       {Natal(), Return(14, 3, 2010), Return(15, 3, 2011)},
       "2011",
       "Effemeridi non disponibili per il giorno 11/1/2011"},
      {"a year that is no year",
       {Natal(), Return(14, 3, 2009), Return(15, 3, 2010)},
       "0",
       "Data della previsione non valida: 0."},
  };
  WriteTransits([](const CalendarDate&, EphemerisDay&) {});
  for (const Case& c : cases) {
    std::string natal(kChartRecordLength, ' ');
    SetField(natal, chart_record::kSecondYear, c.year);
    WriteBytes("fileci", natal + std::string(2 * kChartRecordLength, ' '));
    WriteGrafo(c.blocks);
    session->ExpectMessage(c.message);
    EXPECT_EQ(Run(), "listing\r\n") << c.name;
  }
}

}  // namespace
}  // namespace zephon
