#include "reports/forecast/year_forecast_report.h"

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
using Code = TransitAspectCode;

constexpr int kMars = 1, kJupiter = 2, kSaturn = 3, kUranus = 4, kNeptune = 5, kPluto = 6;
constexpr int kSun = 1, kMoon = 2, kAscendant = 6, kMidheaven = 7;

std::string Lines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

// How many times `text` holds `part`.
int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Paragraph n of every fixture library reads "<name> n"; a COMBIN paragraph has its
// heading, the two marker lines and one line of text.
std::string FixtureLibrary(std::string_view name) {
  const bool combination = name.starts_with("COMBIN");
  std::string text;
  for (int n = 1; n <= 20; ++n) {
    const std::string head = std::string(name) + " " + std::to_string(n);
    if (combination) {
      text += head + " titolo\r\nE ASCENDENTE DI RIVOLUZIONE IN CASA\r\nE SOLE DI RIVOLUZIONE IN CASA\r\n" + head +
              " testo\r\n";
    } else {
      text += head + "\r\n";
    }
    text += "FINE\r\n";
  }
  return text;
}

const char* const kLibraryNames[] = {
    "premess1.730", "prevfina.730", "MarCASE.730", "GioCASE.730", "SatCASE.730", "UraCASE.730", "MarCO.730",
    "MarCA.730",    "MarBA.730",    "GioCO.730",   "GioCA.730",   "GioBA.730",   "SatCO.730",   "SatCA.730",
    "SatBA.730",    "UraCO.730",    "UraCA.730",   "UraBA.730",   "NetCO.730",   "NetCA.730",   "NetBA.730",
    "PluCO.730",    "PluCA.730",    "PluBA.730",   "SOLCASRS.730", "ASCCASRS.730", "stecase.730", "COMBIN.730",
    "COMBIN2.730"};

class YearForecastTest : public testing::PeriodForecastTest {
 protected:
  YearForecastTest()
      : PeriodForecastTest([] {
          for (const char* name : kLibraryNames) WriteBytes(name, FixtureLibrary(name));
        }) {}
  // `days` records from `start`, every body in no house and no aspect unless `fill`
  // sets them (n from 1).
  static TransitDayTable Table(const CalendarDate& start, int days,
                               const std::function<void(int n, TransitDayRecord&)>& fill = nullptr) {
    TransitDayTable table;
    const long first = DayNumberFromDate(start.day, start.month, start.year);
    for (int n = 1; n <= days; ++n) {
      TransitDayRecord record;
      record.date = DateFromDayNumber(static_cast<double>(first + n - 1));
      if (fill) fill(n, record);
      table.push_back(record);
    }
    return table;
  }
  YearForecast Forecast(const TransitDayTable& table, int years = 1) {
    const CalendarDate& start = table.front().date;
    return YearForecast{out, set, years, DayNumberFromDate(start.day, start.month, start.year), table, {}, {}, {}};
  }

};

void SetCode(TransitDayRecord& record, int body, int point, Code code) {
  record.planets[static_cast<std::size_t>(body)].aspectCodes[static_cast<std::size_t>(point)] = code;
}

TEST(TransitDayRecord, OneRecordByteForByte) {
  TransitDayRecord record;
  record.date = {28, 2, 2012};
  record.planets[kMars].aspectCodes[kSun] = Code::AspectConjunction;
  record.planets[kMars].aspectCodes[kMidheaven] = Code::AspectHard;
  record.planets[kMars].natalHouse = 12;
  record.planets[kPluto].aspectCodes[12] = Code::AspectSoft;
  record.planets[kPluto].natalHouse = 5;
  std::string expected = {28, 2, 112};
  expected += std::string{1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 12};
  expected += std::string(4 * 13, '\0');
  expected += std::string(11, '\0') + std::string{3, 5};
  ASSERT_EQ(expected.size(), 81u);
  EXPECT_EQ(EncodeTransitDay(record), expected);
  EXPECT_EQ(DecodeTransitDay(expected), record);
  EXPECT_EQ(DecodeTransitDay(EncodeTransitDay({{31, 12, 2100}, {}})).date, (CalendarDate{31, 12, 2100}));
}

TEST(TransitAspectOfSeparation, FixedWindowsWithTheirBoundsIncluded) {
  const std::pair<double, Code> rows[] = {
      {0, Code::AspectConjunction}, {3, Code::AspectConjunction}, {3.01, Code::AspectNone},
      {43.99, Code::AspectNone},    {44, Code::AspectHard},       {46, Code::AspectHard},
      {46.01, Code::AspectNone},    {57.99, Code::AspectNone},    {58, Code::AspectSoft},
      {62, Code::AspectSoft},       {62.01, Code::AspectNone},    {87, Code::AspectHard},
      {117, Code::AspectSoft},      {123, Code::AspectSoft},      {133.99, Code::AspectNone},
      {136, Code::AspectHard},      {150, Code::AspectNone},      {176.99, Code::AspectNone},
      {177, Code::AspectHard},      {180, Code::AspectHard},
  };
  for (const auto& [separation, code] : rows)
    EXPECT_EQ(TransitAspectOfSeparation(separation), code) << separation;
}

// The table over a synthetic "effe.dat": 365 N days whatever leap days they hold, the
// houses of 0.00 and of a cusp, the aspects on the folded separation.
TEST_F(YearForecastTest, DayTableSpansAndHouses) {
  testing::WriteEphemeris(DayNumberFromDate(31, 12, 2012), [](long) {
    EphemerisDay day;
    day.longitude_deg[static_cast<int>(EphemerisBody::Mars)] = 0;
    day.longitude_deg[static_cast<int>(EphemerisBody::Jupiter)] = 40;
    day.longitude_deg[static_cast<int>(EphemerisBody::Saturn)] = 314;
    return day;
  });
  set.grafoCusps[1] = {0, 10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340};
  set.grafoPoints[1][kSun] = 46;         // Mars 46 away, Saturn 92 away (folded)
  set.grafoPoints[1][kAscendant] = 2.5;  // Mars in conjunction
  struct Span {
    CalendarDate start;
    int years;
    CalendarDate last;
  };
  for (const Span& span : {Span{{1, 3, 2011}, 1, {28, 2, 2012}}, Span{{1, 1, 2011}, 2, {30, 12, 2012}}}) {
    EphemerisReader ephemeris(state.files);
    std::vector<int> progress;
    const int days = 365 * span.years;
    const TransitDayTable table =
        FillTransitDayTable(set, DayNumberFromDate(1, span.start.month, span.start.year), days, ephemeris,
                            [&progress](int percent) { progress.push_back(percent); });
    ephemeris.Close();
    ASSERT_EQ(table.size(), static_cast<std::size_t>(days));
    EXPECT_EQ(table.front().date, span.start);
    EXPECT_EQ(table.back().date, span.last);
    EXPECT_EQ(progress.size(), static_cast<std::size_t>(days));
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 28);
    const TransitDayRecord& day = table.back();
    EXPECT_EQ(day.planets[kMars].natalHouse, 12);    // 0.00 lies in the house holding 0 degrees
    EXPECT_EQ(day.planets[kJupiter].natalHouse, 2);  // on the cusp of the house it begins
    EXPECT_EQ(day.planets[kMars].aspectCodes[kSun], Code::AspectHard);
    EXPECT_EQ(day.planets[kMars].aspectCodes[kAscendant], Code::AspectConjunction);
    EXPECT_EQ(day.planets[kSaturn].aspectCodes[kSun], Code::AspectHard);
    WriteTransitDayTable(state.files, table);
    const std::string bytes = ReadBytes("transiti.tmp");
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(81 * days));
    EXPECT_EQ(DecodeTransitDay(std::string_view(bytes).substr(bytes.size() - 81)), table.back());
  }
}

// Mars in house 12 on day 1, then 1, back into 12, 1 again, and into 2 on the last day.
TEST_F(YearForecastTest, HouseStaysFromTheFirstDaysHouse) {
  const int houses[] = {12, 12, 12, 1, 1, 1, 12, 1, 1, 2};
  const TransitDayTable table = Table({1, 1, 2011}, 10, [&houses](int n, TransitDayRecord& record) {
    record.planets[kMars].natalHouse = houses[n - 1];
  });
  YearForecast forecast = Forecast(table);
  WriteYearHouseStays(forecast, kMars);
  EXPECT_EQ(Output(), Lines({"dal  1/ 1/ 2011 al  3/ 1/ 2011",
                             "",
                             "dal  7/ 1/ 2011 al  7/ 1/ 2011",
                             "",
                             "",
                             "MarCASE.730 12",
                             "",
                             "",
                             "dal  4/ 1/ 2011 al  6/ 1/ 2011",
                             "",
                             "dal  8/ 1/ 2011 al  9/ 1/ 2011",
                             "",
                             "",
                             "MarCASE.730 1",
                             "",
                             "",
                             "dal  10/ 1/ 2011 al  10/ 1/ 2011",
                             "",
                             "",
                             "MarCASE.730 2",
                             "",
                             ""}));
}

// Fault mended: a body in no natal house (0) on day 1 made the round start at house 0,
// which matched the days in no house and never reached house 12.
TEST_F(YearForecastTest, HouseZeroMatchesNoStay) {
  const TransitDayTable table = Table({1, 1, 2011}, 3, [](int n, TransitDayRecord& record) {
    record.planets[kMars].natalHouse = n == 3 ? 12 : 0;
  });
  YearForecast forecast = Forecast(table);
  WriteYearHouseStays(forecast, kMars);
  EXPECT_EQ(Output(), Lines({"dal  3/ 1/ 2011 al  3/ 1/ 2011", "", "", "MarCASE.730 12", "", ""}));
}

TEST_F(YearForecastTest, AspectPeriodsEndOnTheirLastDay) {
  const TransitDayTable table = Table({1, 1, 2011}, 10, [](int n, TransitDayRecord& record) {
    if (n == 10) SetCode(record, kSaturn, kSun, Code::AspectConjunction);
    if ((n >= 2 && n <= 4) || n >= 9) SetCode(record, kSaturn, kMidheaven, Code::AspectHard);
  });
  YearForecast forecast = Forecast(table);
  std::vector<int> progress;
  forecast.progress = [&progress](int percent) { progress.push_back(percent); };
  WriteYearAspectPeriods(forecast, kSaturn);
  EXPECT_EQ(Output(), Lines({"dal  10/ 1/ 2011 al  10/ 1/ 2011", "", "SatCO.730 1", "", "",
                             "dal  2/ 1/ 2011 al  4/ 1/ 2011", "dal  9/ 1/ 2011 al  10/ 1/ 2011", "",
                             "SatCA.730 7", "", ""}));
  ASSERT_EQ(progress.size(), 36u);
  EXPECT_EQ(progress.front(), 28 + 24 + 1);
  EXPECT_EQ(progress.back(), 28 + 24 + 12);
}

// Returns of 20 July 2010 and 18 July 2011, a twelve-month forecast from March 2011.
// Fault mended: the periods were compared by day and month against the wrong return
// (19 July 2011 went to the 2010 return), and the last return was marked only on its
// exact date, so its combination paragraphs almost never printed.
TEST_F(YearForecastTest, MarksByReturnPeriod) {
  struct Case {
    const char* name;
    int body, point;
    Code code;
    CalendarDate day;
    std::vector<int> periods;  // the r - 1 marked for (point, body)
  };
  const Case cases[] = {
      {"Mars never marks", kMars, kSun, Code::AspectConjunction, {1, 4, 2011}, {}},
      {"Saturn square the Midheaven", kSaturn, kMidheaven, Code::AspectHard, {1, 4, 2011}, {1}},
      {"Saturn trine marks nothing", kSaturn, kMidheaven, Code::AspectSoft, {1, 4, 2011}, {}},
      {"Jupiter trine the Moon", kJupiter, kMoon, Code::AspectSoft, {1, 4, 2011}, {1}},
      {"Jupiter square marks nothing", kJupiter, kMoon, Code::AspectHard, {1, 4, 2011}, {}},
      {"Saturn on Mercury is no key point", kSaturn, 3, Code::AspectConjunction, {1, 4, 2011}, {}},
      {"the day after the next return belongs to it alone", kUranus, kAscendant, Code::AspectHard, {19, 7, 2011}, {2}},
      {"the next return's date falls in both", kNeptune, kSun, Code::AspectConjunction, {18, 7, 2011}, {1, 2}},
      {"the last return rules to the end", kPluto, kMoon, Code::AspectHard, {28, 2, 2012}, {2}},
  };
  for (const Case& c : cases) {
    const TransitDayTable table = Table({1, 3, 2011}, 365, [&c](int, TransitDayRecord& record) {
      if (record.date == c.day) SetCode(record, c.body, c.point, c.code);
    });
    YearForecast forecast = Forecast(table);
    forecast.returnDays[2] = DayNumberFromDate(20, 7, 2010);
    forecast.returnDays[3] = DayNumberFromDate(18, 7, 2011);
    WriteYearAspectPeriods(forecast, c.body);
    std::vector<int> marked;
    for (int point = 0; point <= 7; ++point)
      for (int period = 0; period <= 5; ++period)
        for (int body = 0; body <= 6; ++body)
          if (forecast.marks[point][period][body] != 0) {
            EXPECT_EQ(point, c.point) << c.name;
            EXPECT_EQ(body, c.body) << c.name;
            marked.push_back(period);
          }
    EXPECT_EQ(marked, c.periods) << c.name;
  }
}

// Return 2 of 14 July 2010: its Ascendant in natal house 10, its Sun in its own house 3,
// Moon, Mercury and Venus in its house 5, Mars and Jupiter with its Ascendant and
// Midheaven in 7; Jupiter conjunct the natal Moon and Saturn square the Sun in its period.
TEST_F(YearForecastTest, SolarReturnSectionWithStelliumAndCombination) {
  set.grafoDay[2] = 14;
  set.grafoMonth[2] = 7;
  set.grafoYear[2] = 2010;
  set.chartPointHouses[1][2] = 10;
  auto& houses = set.chartPointHouses[2];
  houses[kSun] = 3;
  for (int point : {2, 3, 4}) houses[static_cast<std::size_t>(point)] = 5;
  for (int point : {5, 6, 7, 8}) houses[static_cast<std::size_t>(point)] = 7;
  const TransitDayTable table = Table({1, 3, 2011}, 1);
  YearForecast forecast = Forecast(table);
  forecast.marks[kMoon][1][kJupiter] = 1;
  forecast.marks[kSun][1][kSaturn] = 1;
  WriteSolarReturnSection(forecast, 2);
  EXPECT_EQ(Output(), Lines({"", "RIVOLUZIONE SOLARE VALIDA DAL 14/7/2010 AL 14/7/2011", "", "SOLCASRS.730 3", "",
                             "ASCCASRS.730 10", "", "", "stecase.730 5", "", "", "COMBIN.730 2 titolo",
                             "E ASCENDENTE DI RIVOLUZIONE IN CASA  10", "", "E SOLE DI RIVOLUZIONE IN CASA  3",
                             "COMBIN.730 2 testo", ""}));
}

// A return of 29 February: valid to 29/2 of the next year as printed. Its Ascendant in
// natal house 1, its bodies two to a house, Saturn square the Sun.
// Fault mended: a return point in no house kept an earlier job's house; it is house 0,
// which asks paragraph 0, counts in no stellium and has no class (its five bodies in no
// house make no stellium).
TEST_F(YearForecastTest, SolarReturnSectionOfHardHousesAndAPointInNoHouse) {
  set.grafoDay[3] = 29;
  set.grafoMonth[3] = 2;
  set.grafoYear[3] = 2012;
  set.chartPointHouses[1][3] = 1;
  auto& houses = set.chartPointHouses[3];
  for (int point : {2, 3}) houses[static_cast<std::size_t>(point)] = 4;
  for (int point : {8, 9, 10, 11, 12}) houses[static_cast<std::size_t>(point)] = 0;
  const TransitDayTable table = Table({1, 3, 2011}, 1);
  YearForecast forecast = Forecast(table);
  forecast.marks[kSun][2][kSaturn] = 1;
  forecast.marks[kSun][2][kJupiter] = 1;
  WriteSolarReturnSection(forecast, 3);
  EXPECT_EQ(Output(), Lines({"", "RIVOLUZIONE SOLARE VALIDA DAL 29/2/2012 AL 29/2/2013", "", "", "ASCCASRS.730 1",
                             "", "", "COMBIN.730 5 titolo", "E ASCENDENTE DI RIVOLUZIONE IN CASA  1", "",
                             "E SOLE DI RIVOLUZIONE IN CASA  0", "COMBIN.730 5 testo", ""}));
}

// Three returns of 14 July 2010, 2011 and 2012 that share what they ask: the Sun in the
// return's house 8 (returns 2 and 3), three bodies in the return's house 5 (2 and 3),
// the Ascendant in natal house 12 (3 and 4); Saturn square the natal Sun in the periods
// of returns 2 and 3.
// Fault mended: a later section left out every paragraph an earlier one had printed,
// so return 3 lost its Sun's house, its crowded house and its combinations (COMBIN.730
// 5 with its own houses, 12 and 8) and return 4 its Ascendant's house. Each section is
// read on its own.
TEST_F(YearForecastTest, EachReturnsSectionPrintsAllItAsks) {
  set.grafoDay = {0, 0, 14, 14, 14};
  set.grafoMonth = {0, 0, 7, 7, 7};
  set.grafoYear = {0, 0, 2010, 2011, 2012};
  set.chartPointHouses[1][2] = 1;
  set.chartPointHouses[1][3] = 12;
  set.chartPointHouses[1][4] = 12;
  set.chartPointHouses[2][kSun] = 8;
  set.chartPointHouses[3][kSun] = 8;
  set.chartPointHouses[4][kSun] = 3;
  for (int point : {2, 3, 4}) set.chartPointHouses[2][static_cast<std::size_t>(point)] = 5;
  for (int point : {5, 8, 9}) set.chartPointHouses[3][static_cast<std::size_t>(point)] = 5;
  const TransitDayTable table = Table({1, 3, 2011}, 1);
  YearForecast forecast = Forecast(table, 2);
  forecast.marks[kSun][1][kSaturn] = 1;
  forecast.marks[kSun][2][kSaturn] = 1;
  for (int chart : {2, 3, 4}) WriteSolarReturnSection(forecast, chart);
  auto section = [](std::string_view validity, std::string_view ascendant_house) {
    return Lines({"", validity, "", "SOLCASRS.730 8", "", "ASCCASRS.730 " + std::string(ascendant_house), "", "",
                  "stecase.730 5", "", "", "COMBIN.730 5 titolo",
                  "E ASCENDENTE DI RIVOLUZIONE IN CASA  " + std::string(ascendant_house), "",
                  "E SOLE DI RIVOLUZIONE IN CASA  8", "COMBIN.730 5 testo", "", "", "COMBIN2.730 5 titolo",
                  "E ASCENDENTE DI RIVOLUZIONE IN CASA", "", "E SOLE DI RIVOLUZIONE IN CASA", "COMBIN2.730 5 testo",
                  ""});
  };
  EXPECT_EQ(Output(), section("RIVOLUZIONE SOLARE VALIDA DAL 14/7/2010 AL 14/7/2011", "1") +
                          section("RIVOLUZIONE SOLARE VALIDA DAL 14/7/2011 AL 14/7/2012", "12") +
                          Lines({"", "RIVOLUZIONE SOLARE VALIDA DAL 14/7/2012 AL 14/7/2013", "", "SOLCASRS.730 3", "",
                                 "ASCCASRS.730 12", ""}));
}

// A return's Sun in its house 8 reads the same marks a second time from COMBIN2.730,
// whose lines stay as written.
TEST_F(YearForecastTest, CombinationFromTheReturnsSun) {
  set.chartPointHouses[2][kSun] = 8;
  const TransitDayTable table = Table({1, 3, 2011}, 1);
  YearForecast forecast = Forecast(table);
  forecast.marks[kAscendant][1][kPluto] = 1;
  forecast.marks[kMidheaven][1][kJupiter] = 1;
  WriteCombinationParagraphs(forecast, 2, "COMBIN2.730", ClassOfHouse(8, {12, 1, 6, 8}, {10}),
                             CombinationMode::HeadingOnly);
  EXPECT_EQ(Output(), Lines({"", "COMBIN2.730 19 titolo", "E ASCENDENTE DI RIVOLUZIONE IN CASA", "",
                             "E SOLE DI RIVOLUZIONE IN CASA", "COMBIN2.730 19 testo", ""}));
}

// April 2010, 12 days: two conjunctions (no accumulation), Saturn, Uranus and Pluto
// hard to Sun, Moon and Ascendant from the 5th, Neptune in Pluto's place from the 10th
// to the last day, three soft aspects on the last day alone.
TEST_F(YearForecastTest, AccumulationSummary) {
  const TransitDayTable table = Table({1, 4, 2010}, 12, [](int n, TransitDayRecord& record) {
    if (n <= 3) {
      SetCode(record, kSaturn, kSun, Code::AspectConjunction);
      SetCode(record, kUranus, kMoon, Code::AspectConjunction);
    }
    if (n >= 5) {
      SetCode(record, kSaturn, kSun, Code::AspectHard);
      SetCode(record, kUranus, kMoon, Code::AspectHard);
      SetCode(record, n < 10 ? kPluto : kNeptune, kAscendant, Code::AspectHard);
    }
    if (n == 12) {
      SetCode(record, kJupiter, kSun, Code::AspectSoft);
      SetCode(record, kJupiter, kMoon, Code::AspectSoft);
      SetCode(record, kMars, kAscendant, Code::AspectSoft);
    }
  });
  WriteAccumulationSummary(out, table);
  EXPECT_EQ(Output(), Lines({"Riepilogo situazione finale:",
                             "",
                             "",
                             "Il programma nel periodo esaminato ha trovato i seguenti accumuli",
                             "di aspetti negativi : ",
                             "",
                             "",
                             "dal  5/ 4/ 2010 al  9/ 4/ 2010",
                             "",
                             "",
                             "Saturno in aspetto al Sole",
                             "Urano in aspetto alla Luna",
                             "Plutone in aspetto all'Ascendente",
                             "",
                             "",
                             "dal  10/ 4/ 2010 al  12/ 4/ 2010",
                             "",
                             "",
                             "Saturno in aspetto al Sole",
                             "Urano in aspetto alla Luna",
                             "Nettuno in aspetto all'Ascendente",
                             "",
                             "",
                             "Il programma nel periodo esaminato ha trovato i seguenti accumuli",
                             "di aspetti positivi : ",
                             "",
                             "",
                             "dal  12/ 4/ 2010 al  12/ 4/ 2010",
                             "",
                             "",
                             "Marte in aspetto all'Ascendente",
                             "Giove in aspetto al Sole",
                             "Giove in aspetto alla Luna",
                             "",
                             ""}));
}

// The whole report over a synthetic "effe.dat" (1900 to 2013, every body at 20
// degrees) and a "grafo" of a natal chart and returns of 20 July, all with houses of
// 30 degrees from an Ascendant of 0.
class YearForecastReportTest : public YearForecastTest {
 protected:
  void SetUp() override {
    YearForecastTest::SetUp();
    testing::WriteStillEphemeris(DayNumberFromDate(31, 12, 2013));
    state.files.PrintLine(kReportChannel, "listing");
  }
  static ExchangeBlock Block(double day, double month, double year) {
    return testing::PeriodFixtureBlock(day, month, year);
  }
  // The natal block (its day line N + 2) and `returns` solar returns from July 2010.
  static void WriteSubject(double charts_per_subject, double month, double year, int returns) {
    std::vector<ExchangeBlock> blocks = {Block(charts_per_subject, month, year)};
    for (int r = 0; r < returns; ++r) blocks.push_back(Block(20, 7, 2010 + r));
    testing::WriteGrafo(blocks);
  }
  std::string Run() {
    WriteYearForecastReport(state, [this](int percent) { progress.push_back(percent); });
    return Output();
  }
  std::vector<int> progress;
};

TEST_F(YearForecastReportTest, HeadAndTailOfTwelveMonths) {
  WriteSubject(3, 3, 2011, 3);
  const std::string report = Run();
  EXPECT_TRUE(report.starts_with(Lines({"listing", "BX & KTV SOFT ", "", "I TUOI PROSSIMI 12 MESI", "",
                                        std::string(21, ' ') + "DAL 1/3/2011 AL 1/3/2012", "",
                                        std::string(26, ' ') + "P R E M E S S A", "premess1.730 1", "", "",
                                        std::string(17, ' ') + "INIZIO DELL'ANALISI PREVISIONALE", ""})))
      << report;
  EXPECT_TRUE(report.ends_with(Lines({"Riepilogo situazione finale:", "", "", "", "prevfina.730 2", "", "",
                                      "BX & KTV SOFT "})))
      << report;
  EXPECT_NE(report.find("RIVOLUZIONE SOLARE VALIDA DAL 20/7/2011 AL 20/7/2012"), std::string::npos);
  EXPECT_EQ(report.find("RIVOLUZIONE SOLARE VALIDA DAL 20/7/2012"), std::string::npos);
  // The fixture's returns share their houses: each section prints them.
  EXPECT_EQ(Occurrences(report, "\r\nSOLCASRS.730 "), 2);
  EXPECT_EQ(Occurrences(report, "\r\nASCCASRS.730 "), 2);
  EXPECT_EQ(ReadBytes("transiti.tmp").size(), 81u * 365u);
  EXPECT_FALSE(platform::FileExists("grafo"));
  ASSERT_EQ(progress.size(), 365u + 216u);
  EXPECT_EQ(progress[364], 28);
  EXPECT_EQ(progress.back(), 100);
}

TEST_F(YearForecastReportTest, HeadAndTailOfTwentyFourMonths) {
  WriteSubject(4, 1, 2011, 3);
  const std::string report = Run();
  EXPECT_TRUE(report.starts_with(Lines({"listing", "BX & KTV SOFT ", "", "I TUOI PROSSIMI 24 MESI", "",
                                        std::string(21, ' ') + "DAL 1/1/2011 AL 1/1/2013", "",
                                        std::string(26, ' ') + "P R E M E S S A", "prevfina.730 1", ""})))
      << report;
  EXPECT_TRUE(report.ends_with(Lines({"", "premess1.730 2", "", "", "BX & KTV SOFT "}))) << report;
  EXPECT_NE(report.find("RIVOLUZIONE SOLARE VALIDA DAL 20/7/2012 AL 20/7/2013"), std::string::npos);
  EXPECT_EQ(Occurrences(report, "\r\nSOLCASRS.730 "), 3);
  EXPECT_EQ(Occurrences(report, "\r\nASCCASRS.730 "), 3);
  EXPECT_EQ(ReadBytes("transiti.tmp").size(), 81u * 730u);
}

// Fault mended: another number of years gave an empty title and overflowed the marks
// and the house table; too few charts, a month outside 1-12, a period past the end of
// "effe.dat" read on regardless. Each is told and nothing is printed, and the day table
// an earlier subject left in "transiti.tmp" does not stay to pass for this one's.
TEST_F(YearForecastReportTest, WrongInputsAreToldAndPrintNothing) {
  struct Case {
    double chartsPerSubject, month, year;
    int returns;
    std::string message;
  };
  const Case cases[] = {
      {3, 3, 2011, 1, "Il file \"grafo\" contiene 2 temi: ne servono da 3 a 4."},
      {4, 3, 2011, 2, "Il file \"grafo\" contiene 3 temi invece di 4."},
      {5, 3, 2011, 3, "Il file \"grafo\" chiede una previsione di 3 anni: sono possibili 1 o 2."},
      {3, 13, 2011, 3, "Data della previsione non valida: 13/2011."},
      {4, 3, 2012, 3, "Effemeridi non disponibili per il giorno 1/1/2014"},
  };
  for (const Case& c : cases) {
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    state.files.PrintLine(kReportChannel, "listing");
    WriteSubject(c.chartsPerSubject, c.month, c.year, c.returns);
    testing::WriteBytes("transiti.tmp", std::string(81, '\x01'));
    session->ExpectMessage(c.message);
    EXPECT_EQ(Run(), "listing\r\n") << c.message;
    EXPECT_FALSE(platform::FileExists("transiti.tmp")) << c.message;
  }
}

// Libraries that cannot be read are told once, before the report, which goes on
// without their paragraphs.
TEST_F(YearForecastReportTest, MissingLibrariesAreToldAndLeftOut) {
  platform::DeleteFile("COMBIN.730");
  platform::DeleteFile("premess1.730");
  WriteSubject(3, 3, 2011, 3);
  session->ExpectMessage(
      "Mancano i file \"premess1.730\", \"COMBIN.730\": i testi che ne dipendono non vengono stampati.");
  const std::string report = Run();
  EXPECT_TRUE(report.starts_with(Lines({"listing", "BX & KTV SOFT ", "", "I TUOI PROSSIMI 12 MESI"})));
  EXPECT_NE(report.find(Lines({std::string(26, ' ') + "P R E M E S S A", "", ""})), std::string::npos);
  EXPECT_TRUE(report.ends_with(Lines({"prevfina.730 2", "", "", "BX & KTV SOFT "})));
}

}  // namespace
}  // namespace zephon
