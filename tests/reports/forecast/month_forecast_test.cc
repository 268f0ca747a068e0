#include "reports/forecast/month_forecast_report.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/ephemeris_day.h"
#include "common/file_channels.h"
#include "exchange_fixture.h"
#include "forecast_report_run.h"
#include "platform/files.h"
#include "platform/headless.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

constexpr int kSun = 1, kMoon = 2, kMercury = 3, kVenus = 4, kMars = 5, kJupiter = 6;
constexpr int kAscendant = 6, kMidheaven = 7;

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

const char* const kLibraryNames[] = {
    "premessa.30", "prologo.30",  "SoleCASA.30", "SoleASP.30",  "LunaCASA.30", "LunaASP.30", "MercCASA.30",
    "MercASP.30",  "VeneCASA.30", "VeneASP.30",  "MartCASA.30", "MartASP.30",  "GiovCASA.30", "GiovASP.30",
    "ASCERIV.30",  "SOLERIV.30",  "stelcasa.30", "ASCPRI.30",   "ASCSEC.30",   "ASCSES.30",   "ASCDEC.30",
    "ASCDOD.30",   "SOLPRI.30",   "SOLSEC.30",   "SOLSES.30",   "SOLDEC.30",   "SOLDOD.30"};

// Paragraph n of every fixture library reads "<name> n".
class MonthForecastTest : public testing::PeriodForecastTest {
 protected:
  MonthForecastTest()
      : PeriodForecastTest([] {
          for (const char* name : kLibraryNames) {
            std::string text;
            for (int n = 1; n <= 36; ++n) text += std::string(name) + " " + std::to_string(n) + "\r\nFINE\r\n";
            WriteBytes(name, text);
          }
        }) {}
  // The rows of a month from `start` (length + 1 of them), every body at 200 degrees in
  // no house unless `fill` moves it (r from 1).
  static MonthDayTable Table(const CalendarDate& start, int length,
                             const std::function<void(int r, MonthDayRow&)>& fill = nullptr) {
    MonthDayTable table;
    const long first = DayNumberFromDate(start.day, start.month, start.year);
    for (int r = 1; r <= length + 1; ++r) {
      MonthDayRow row;
      row.date = DateFromDayNumber(static_cast<double>(first + r - 1));
      row.longitude_deg.fill(200);
      if (fill) fill(r, row);
      table.push_back(row);
    }
    return table;
  }
  MonthForecast Forecast(const MonthDayTable& table, int second_return_day = 15) {
    return MonthForecast{out, set, table, static_cast<int>(table.size()) - 1, second_return_day};
  }

};

TEST(MonthLength, FebruaryOfEveryFourthYearHas29Days) {
  const std::tuple<int, int, int> rows[] = {{2, 1900, 29}, {2, 2011, 28}, {2, 2012, 29}, {2, 2100, 29},
                                            {4, 2010, 30}, {11, 2010, 30}, {1, 2010, 31}, {12, 2010, 31}};
  for (const auto& [month, year, days] : rows) EXPECT_EQ(MonthLength(month, year), days) << month << "/" << year;
}

TEST(MonthAspectFamily, FixedWindowsWithTheirBoundsIncluded) {
  const std::pair<double, int> rows[] = {{0, 1},    {3, 1},     {3.01, 0}, {41.99, 0}, {42, 2},  {48, 2},
                                         {48.01, 0}, {57.99, 0}, {58, 3},   {62, 3},    {62.01, 0}, {90, 2},
                                         {120, 3},   {132, 2},   {138, 2},  {150, 0},   {177, 2},  {180, 2}};
  for (const auto& [separation, family] : rows) EXPECT_EQ(MonthAspectFamily(separation), family) << separation;
}

// The rows run on day numbers: February 1900 (29 days here) ends on 1 March, and its
// extra row is 2 March.
TEST_F(MonthForecastTest, DayTableRowsAndProgress) {
  testing::WriteEphemeris(DayNumberFromDate(31, 12, 2012), [](long) {
    EphemerisDay day;
    day.longitude_deg.fill(20);
    day.longitude_deg[kSun] = 0;
    return day;
  });
  set.grafoCusps[1] = {0, 10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340};
  struct Case {
    int month, year;
    CalendarDate row29, lastRow;
  };
  for (const Case& c : {Case{2, 1900, {1, 3, 1900}, {2, 3, 1900}}, Case{2, 2011, {1, 3, 2011}, {1, 3, 2011}},
                        Case{2, 2012, {29, 2, 2012}, {1, 3, 2012}}}) {
    const int length = MonthLength(c.month, c.year);
    std::vector<int> progress;
    EphemerisReader ephemeris(state.files);
    const MonthDayTable table = FillMonthDayTable(set, DayNumberFromDate(1, c.month, c.year), length, ephemeris,
                                                  [&progress](int percent) { progress.push_back(percent); });
    ephemeris.Close();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(length + 1));
    EXPECT_EQ(table[28].date, c.row29);
    EXPECT_EQ(table.back().date, c.lastRow);
    EXPECT_EQ(progress.size(), table.size());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(table.back().natalHouse[kSun], 12);  // 0.00 in the house holding 0 degrees
    EXPECT_EQ(table.back().natalHouse[kMoon], 1);  // 20 in the first house
  }
}

// Mars to the natal Sun at 100 in March 2010 (31 days): within the conjunction's orb
// from day 3 to 7, square from day 20 to the month's end, in trine on the last day alone.
TEST_F(MonthForecastTest, AspectPeriodsEndOnTheFirstDayOutsideTheOrb) {
  set.grafoPoints[1][kSun] = 100;
  for (int k = 2; k <= 12; ++k) set.grafoPoints[1][static_cast<std::size_t>(k)] = 300;  // in no aspect to Mars
  const MonthDayTable table = Table({1, 3, 2010}, 31, [](int r, MonthDayRow& row) {
    if (r >= 3 && r <= 7) row.longitude_deg[kMars] = 102;
    if (r >= 20) row.longitude_deg[kMars] = 190;
    if (r == 31) row.longitude_deg[kMars] = 220;
  });
  MonthForecast forecast = Forecast(table);
  WriteAspectPeriods(forecast, kMars);
  EXPECT_EQ(Output(), Lines({"dal  3/ 3/ 2010 al  8/ 3/ 2010", "", "MartASP.30 3", "", "",
                             "dal  20/ 3/ 2010 al  31/ 3/ 2010", "", "MartASP.30 2", "", ""}));
}

// The transiting Moon's aspect periods go to the natal Moon and Mars only (paragraphs
// 4-6 and 13-15 of LunaASP.30) and mark nothing.
TEST_F(MonthForecastTest, TheMoonsAspectsToTheNatalMoonAndMarsOnly) {
  for (int k = 1; k <= 12; ++k) set.grafoPoints[1][static_cast<std::size_t>(k)] = 10;  // the Moon at 10 in every row
  const MonthDayTable table = Table({1, 3, 2010}, 31, [](int, MonthDayRow& row) { row.longitude_deg[kMoon] = 10; });
  MonthForecast forecast = Forecast(table);
  WriteAspectPeriods(forecast, kMoon);
  EXPECT_EQ(Output(), Lines({"dal  1/ 3/ 2010 al  31/ 3/ 2010", "", "LunaASP.30 6", "", "",
                             "dal  1/ 3/ 2010 al  31/ 3/ 2010", "", "LunaASP.30 15", "", ""}));
  EXPECT_EQ(forecast.marks, SummaryMarks{});
}

// d2 = 15: Mars conjunct the natal Sun on days 2-4 and square on days 20-22 marks
// period 1 with the conjunction and period 2 with the hard family; Mars square then
// conjunct the Moon in one period keeps the conjunction; Venus square, the Sun and
// Mercury mark nothing; Jupiter trine the Midheaven marks the soft family.
TEST_F(MonthForecastTest, LunarPeriodMarks) {
  set.grafoPoints[1][kSun] = 100;
  set.grafoPoints[1][kMoon] = 300;
  set.grafoPoints[1][kMidheaven] = 160;
  for (int k : {3, 4, 5, 6, 8, 9, 10, 11, 12}) set.grafoPoints[1][static_cast<std::size_t>(k)] = 240;
  const MonthDayTable table = Table({1, 3, 2010}, 31, [](int r, MonthDayRow& row) {
    if (r >= 2 && r <= 4) row.longitude_deg[kMars] = 100;
    if (r >= 20 && r <= 22) row.longitude_deg[kMars] = 10;
    if (r == 6) row.longitude_deg[kMars] = 30;  // square the Moon
    if (r == 8) row.longitude_deg[kMars] = 301;  // conjunct the Moon
    if (r == 5) row.longitude_deg[kVenus] = 190;
    row.longitude_deg[kSun] = 100;
    row.longitude_deg[kMercury] = 100;
    if (r == 25) row.longitude_deg[kJupiter] = 280;
  });
  MonthForecast forecast = Forecast(table, 15);
  for (int body = 1; body <= 6; ++body) WriteAspectPeriods(forecast, body);
  SummaryMarks expected{};
  expected[kSun][1][kMars] = 1;
  expected[kSun][2][kMars] = 2;
  expected[kMoon][1][kMars] = 1;
  expected[kMidheaven][2][kJupiter] = 3;
  EXPECT_EQ(forecast.marks, expected);
}

// The prologue by d2, and the short-stay line after paragraph 2.
TEST_F(MonthForecastTest, ProloguesByTheSecondReturnsDay) {
  struct Case {
    int d2;
    std::string first, second;
  };
  const Case cases[] = {
      {1, Lines({"prologo.30 7", ""}), Lines({"prologo.30 8", ""})},
      {3, Lines({"prologo.30 2", "non dura che  3giorni", "", "prologo.30 3", ""}), Lines({"prologo.30 5", ""})},
      {10, Lines({"prologo.30 4", ""}), Lines({"prologo.30 6", ""})},
      {11, Lines({"prologo.30 9", ""}), Lines({"prologo.30 10", ""})},
  };
  const MonthDayTable table = Table({1, 3, 2010}, 31);
  for (const Case& c : cases) {
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    set.grafoDay = {0, 0, 20, static_cast<double>(c.d2), 5};
    set.grafoMonth = {0, 3, 2, 3, 4};
    set.grafoYear = {0, 2010, 2010, 2010, 2010};
    MonthForecast forecast = Forecast(table, c.d2);
    WriteLunarReturnSection(forecast, 1);
    WriteLunarReturnSection(forecast, 2);
    const std::string tail = Lines({"", "", "", ""});  // the return's points in no house: paragraph 0
    EXPECT_EQ(Output(), Lines({"", "RIVOLUZIONE LUNARE VALIDA DAL  20 / 2 / 2010 AL  " + std::to_string(c.d2) +
                                        " / 3 / 2010",
                               ""}) + c.first + tail +
                            Lines({"", "RIVOLUZIONE LUNARE VALIDA DAL  " + std::to_string(c.d2) +
                                           " / 3 / 2010 AL  5 / 4 / 2010",
                                   ""}) + c.second + tail)
        << c.d2;
  }
}

// Return 2 (section 1): its Ascendant in natal house 10, its Sun in its house 3, three of
// its bodies in house 4 and two in house 5 (its Sun never counts); Venus soft and
// Jupiter conjunct the natal Moon, Mars hard to the Midheaven in the period.
TEST_F(MonthForecastTest, LunarReturnSectionWithStelliumAndCombinations) {
  set.grafoDay = {0, 0, 20, 15, 14};
  set.grafoMonth = {0, 3, 2, 3, 4};
  set.grafoYear = {0, 2010, 2010, 2010, 2010};
  set.chartPointHouses[1][2] = 10;
  auto& houses = set.chartPointHouses[2];
  houses[kSun] = 3;
  for (int point : {2, 3, 4}) houses[static_cast<std::size_t>(point)] = 4;
  for (int point : {5, 8}) houses[static_cast<std::size_t>(point)] = 5;
  const MonthDayTable table = Table({1, 3, 2010}, 31);
  MonthForecast forecast = Forecast(table, 15);
  forecast.marks[kMoon][1][kVenus] = 3;
  forecast.marks[kMoon][1][kJupiter] = 1;
  forecast.marks[kMidheaven][1][kMars] = 2;
  WriteLunarReturnSection(forecast, 1);
  EXPECT_EQ(Output(), Lines({"", "RIVOLUZIONE LUNARE VALIDA DAL  20 / 2 / 2010 AL  15 / 3 / 2010", "", "prologo.30 9",
                             "", "", "ASCERIV.30 10", "", "", "SOLERIV.30 3", "", "", "stelcasa.30 4", "", "",
                             "ASCDEC.30 3", "", "", "ASCDEC.30 12", ""}));
}

// The return's Ascendant in natal house 12 takes Mars (ASCDOD.30 7 for a hard aspect to
// the Midheaven), not Venus; its Sun in its house 2 takes Venus, not Mars.
TEST_F(MonthForecastTest, CombinationsByHouseGroup) {
  set.grafoDay = {0, 0, 20, 15, 14};
  set.grafoMonth = {0, 3, 2, 3, 4};
  set.grafoYear = {0, 2010, 2010, 2010, 2010};
  set.chartPointHouses[1][3] = 12;
  set.chartPointHouses[3][kSun] = 2;
  const MonthDayTable table = Table({1, 3, 2010}, 31);
  MonthForecast forecast = Forecast(table, 15);
  forecast.prologueChoice = 4;
  forecast.marks[kMidheaven][2][kMars] = 2;
  forecast.marks[kAscendant][2][kVenus] = 1;
  WriteLunarReturnSection(forecast, 2);
  EXPECT_EQ(Output(), Lines({"", "RIVOLUZIONE LUNARE VALIDA DAL  15 / 3 / 2010 AL  14 / 4 / 2010", "", "prologo.30 10",
                             "", "", "ASCERIV.30 12", "", "", "SOLERIV.30 2", "", "", "ASCDOD.30 7", "", "",
                             "SOLSEC.30 6", ""}));
}

// Returns 2 and 3 with their Ascendants in natal house 10, their Suns in their house 3
// and three bodies each in their house 12; Venus soft to the natal Moon in each lunar
// period (none falls before day 1).
// Fault mended: section 2 left out every paragraph section 1 had printed. With the
// second return on day 1 it kept its prologue alone, which sends the reader to the
// second return's indications, while what holds for the month stood under the first
// return. Each section is read on its own.
TEST_F(MonthForecastTest, EachLunarReturnsSectionPrintsAllItAsks) {
  set.chartPointHouses[1][2] = 10;
  set.chartPointHouses[1][3] = 10;
  for (int chart : {2, 3}) {
    auto& houses = set.chartPointHouses[static_cast<std::size_t>(chart)];
    houses[kSun] = 3;
    for (int point : {2, 3, 4}) houses[static_cast<std::size_t>(point)] = 12;
  }
  const std::string shared = Lines({"", "ASCERIV.30 10", "", "", "SOLERIV.30 3", "", "", "stelcasa.30 12", ""});
  const std::string combination = Lines({"", "ASCDEC.30 3", ""});
  struct Case {
    int d2;
    std::string first, second;  // the section's prologue and, after the shared paragraphs, its combination
  };
  const Case cases[] = {
      {1, Lines({"prologo.30 7", ""}) + shared, Lines({"prologo.30 8", ""}) + shared + combination},
      {15, Lines({"prologo.30 9", ""}) + shared + combination, Lines({"prologo.30 10", ""}) + shared + combination},
  };
  const MonthDayTable table = Table({1, 3, 2010}, 31);
  for (const Case& c : cases) {
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    set.grafoDay = {0, 0, 20, static_cast<double>(c.d2), 14};
    set.grafoMonth = {0, 3, 2, 3, 4};
    set.grafoYear = {0, 2010, 2010, 2010, 2010};
    MonthForecast forecast = Forecast(table, c.d2);
    for (int day : {1, 20}) MarkLunarPeriod(forecast, kMoon, kVenus, 3, day);
    WriteLunarReturnSection(forecast, 1);
    WriteLunarReturnSection(forecast, 2);
    const std::string d2 = std::to_string(c.d2);
    EXPECT_EQ(Output(), Lines({"", "RIVOLUZIONE LUNARE VALIDA DAL  20 / 2 / 2010 AL  " + d2 + " / 3 / 2010", ""}) +
                            c.first +
                            Lines({"", "RIVOLUZIONE LUNARE VALIDA DAL  " + d2 + " / 3 / 2010 AL  14 / 4 / 2010", ""}) +
                            c.second)
        << c.d2;
  }
}

// March 2010: the Sun in natal house 1 all month, Mars entering house 2 on the last
// day after leaving it and coming back.
TEST_F(MonthForecastTest, HouseStays) {
  const MonthDayTable table = Table({1, 3, 2010}, 31, [](int r, MonthDayRow& row) {
    row.natalHouse[kSun] = 1;
    row.natalHouse[kMars] = r == 31 ? 2 : (r == 10 ? 12 : 1);
  });
  MonthForecast forecast = Forecast(table);
  WriteHouseStays(forecast, kSun);
  WriteHouseStays(forecast, kMars);
  EXPECT_EQ(Output(), Lines({"dal  1/ 3/ 2010 al  31/ 3/ 2010", "", "SoleCASA.30 1", "", "",
                             "dal  1/ 3/ 2010 al  9/ 3/ 2010", "dal  11/ 3/ 2010 al  30/ 3/ 2010", "", "MartCASA.30 1",
                             "", "", "dal  31/ 3/ 2010 al  31/ 3/ 2010", "", "MartCASA.30 2", "", "",
                             "dal  10/ 3/ 2010 al  10/ 3/ 2010", "", "MartCASA.30 12", "", ""}));
}

// The whole report over a synthetic "effe.dat" (1900 to 2013, every body at 20 degrees)
// and a "grafo" of four charts with houses of 30 degrees from an Ascendant of 0.
class MonthForecastReportTest : public MonthForecastTest {
 protected:
  void SetUp() override {
    MonthForecastTest::SetUp();
    testing::WriteStillEphemeris(DayNumberFromDate(31, 12, 2013));
    state.files.PrintLine(kReportChannel, "listing");
  }
  static ExchangeBlock Block(double day, double month, double year) {
    return testing::PeriodFixtureBlock(day, month, year);
  }
  std::string Run() {
    WriteMonthForecastReport(state, [this](int percent) { progress.push_back(percent); });
    return Output();
  }
  std::vector<int> progress;
};

TEST_F(MonthForecastReportTest, HeadOfTheReport) {
  testing::WriteGrafo({Block(0, 3, 2010), Block(20, 2, 2010), Block(19, 3, 2010), Block(16, 4, 2010)});
  const std::string report = Run();
  EXPECT_TRUE(report.starts_with(Lines({"listing", "BX,FY & KTV SOFT ", "", std::string(23, ' ') + "IL TUO PROSSIMO MESE", "",
                                        std::string(22, ' ') + "ANALISI PER MARZO 2010", "",
                                        std::string(26, ' ') + "P R E M E S S A", "premessa.30 1", "", "",
                                        "prologo.30 1", "", ""})))
      << report;
  // The returns of the fixture share their houses: each section prints them.
  EXPECT_TRUE(report.ends_with(Lines({"", "ASCERIV.30 1", "", "", "SOLERIV.30 4", "", "",
                                      "RIVOLUZIONE LUNARE VALIDA DAL  19 / 3 / 2010 AL  16 / 4 / 2010", "",
                                      "prologo.30 10", "", "", "ASCERIV.30 1", "", "", "SOLERIV.30 4", ""})))
      << report;
  EXPECT_FALSE(platform::FileExists("grafo"));
  EXPECT_EQ(progress.size(), 32u);
  EXPECT_EQ(progress.back(), 100);
}

// Libraries that cannot be read are told once, before the report, which goes on
// without their paragraphs.
TEST_F(MonthForecastReportTest, MissingLibrariesAreToldAndLeftOut) {
  platform::DeleteFile("premessa.30");
  platform::DeleteFile("ASCDOD.30");
  testing::WriteGrafo({Block(0, 3, 2010), Block(20, 2, 2010), Block(19, 3, 2010), Block(16, 4, 2010)});
  session->ExpectMessage(
      "Mancano i file \"premessa.30\", \"ASCDOD.30\": i testi che ne dipendono non vengono stampati.");
  const std::string report = Run();
  EXPECT_NE(report.find(Lines({std::string(26, ' ') + "P R E M E S S A", "", "", "prologo.30 1"})), std::string::npos)
      << report;
  EXPECT_NE(report.find("SOLERIV.30 4"), std::string::npos);
}

// Fault mended: a "grafo" of other than four charts, or a month outside 1 to 12, ran
// on with an earlier job's values; a month past "effe.dat" read outside it. Each is
// told and nothing is printed.
TEST_F(MonthForecastReportTest, WrongInputsAreToldAndPrintNothing) {
  struct Case {
    std::vector<ExchangeBlock> blocks;
    std::string message;
  };
  const Case cases[] = {
      {{Block(0, 3, 2010), Block(20, 2, 2010), Block(19, 3, 2010)}, "Il file \"grafo\" contiene 3 temi invece di 4."},
      {{Block(0, 13, 2010), Block(20, 2, 2010), Block(19, 3, 2010), Block(16, 4, 2010)},
       "Data della previsione non valida: 13/2010."},
      {{Block(0, 12, 2013), Block(20, 11, 2013), Block(19, 12, 2013), Block(16, 1, 2014)},
       "Effemeridi non disponibili per il giorno 1/1/2014"},
      {{Block(0, 3, 2010), Block(20, 2, 2010), Block(31, 2, 2010), Block(16, 4, 2010)},
       "Il file \"grafo\" ha una data non valida nel tema 3."},
  };
  for (const Case& c : cases) {
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    state.files.PrintLine(kReportChannel, "listing");
    testing::WriteGrafo(c.blocks);
    session->ExpectMessage(c.message);
    EXPECT_EQ(Run(), "listing\r\n") << c.message;
  }
}

}  // namespace
}  // namespace zephon
