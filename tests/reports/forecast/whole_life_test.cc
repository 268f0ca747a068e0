#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "exchange_fixture.h"
#include "forecast_report_run.h"
#include "platform/headless.h"
#include "reports/forecast/whole_life_report.h"
#include "reports/forecast/whole_life_table.h"

namespace zephon {
namespace {

using testing::WriteBytes;

constexpr int kJupiter = 6, kSaturn = 7, kPluto = 10;

TEST(LifeTransitKind, FixedWindowsBoundsIncluded) {
  const std::pair<double, int> cases[] = {
      {0, kConjunction}, {3, kConjunction}, {3.01, kNoKind},   {58, kSoft},       {62, kSoft},      {117, kSoft},
      {123, kSoft},      {57.99, kNoKind},  {62.01, kNoKind},  {63, kNoKind},     {87, kHard},      {93, kHard},
      {177, kHard},      {180, kHard},      {176.99, kNoKind}, {116.99, kNoKind}, {93.01, kNoKind},
  };
  for (auto [separation, kind] : cases) EXPECT_EQ(LifeTransitKind(separation), kind) << separation;
}

TEST(NatalAspectKind, OperatorsOrbsALaterTestWins) {
  Preferences preferences;  // conjunction 8, sextile 5, square 7, trine 7, opposition 8
  const std::pair<double, int> cases[] = {{8, kConjunction}, {8.01, kNoKind}, {55, kSoft},  {65, kSoft},
                                          {83, kHard},       {97, kHard},     {113, kSoft}, {172, kHard}};
  for (auto [separation, kind] : cases) EXPECT_EQ(NatalAspectKind(separation, preferences), kind) << separation;
  preferences.aspectOrbs[6] = 25;  // a trine reaching down to 95 ...
  EXPECT_EQ(NatalAspectKind(96, preferences), kHard) << "... yields to the square tested after it";
  for (double& orb : preferences.aspectOrbs) orb = kNotUsed;
  for (double separation : {0.0, 60.0, 90.0, 120.0, 180.0, 59.0, 61.0})
    EXPECT_EQ(NatalAspectKind(separation, preferences), kNoKind) << separation;
}

// Natal Sun 100, Moon 195, Mercury 20, Venus 30, Mars 48, Jupiter 52, Saturn 75, Uranus
// 300, Neptune 310, Pluto 320; Ascendant 25.9, Midheaven 275.9, cusps of 2, 3, 5, 6
// at 55, 85, 130, 160 (so the Sun is in house 4, the Moon in 6). Sun and Moon are 95
// apart: a soft aspect with a trine orb of 25 and a square orb of 2.
ChartState NatalChart() {
  ChartState chart;
  const std::pair<AspectPoint, double> bodies[] = {
      {AspectPoint::Sun, 100},   {AspectPoint::Moon, 195},       {AspectPoint::Mercury, 20},
      {AspectPoint::Venus, 30},  {AspectPoint::Mars, 48},        {AspectPoint::Jupiter, 52},
      {AspectPoint::Saturn, 75}, {AspectPoint::Uranus, 300},     {AspectPoint::Neptune, 310},
      {AspectPoint::Pluto, 320}, {AspectPoint::Ascendant, 25.9}, {AspectPoint::Midheaven, 275.9}};
  for (auto [point, longitude] : bodies) chart.chartPoints[chart_points::LongitudeSlot(point)] = longitude;
  const double cusps[] = {25.9, 55, 85, 95.9, 130, 160, 205.9, 235, 265, 275.9, 310, 340};
  for (int house = 1; house <= 12; ++house) chart.houseCusps[chart_points::HouseCuspSlot(house)] = cusps[house - 1];
  return chart;
}

Preferences PairOrbs() {
  Preferences preferences;
  preferences.aspectOrbs[5] = 2;   // square
  preferences.aspectOrbs[6] = 25;  // trine
  return preferences;
}

EphemerisDay SlowBodiesAt(double longitude, std::initializer_list<std::pair<int, double>> moved = {}) {
  EphemerisDay day;
  day.longitude_deg.fill(longitude);
  for (auto [body, at] : moved) day.longitude_deg[static_cast<std::size_t>(body)] = at;
  return day;
}

TEST(WholeLifeFrame, PointsHousesAndAspects) {
  const WholeLifeFrame frame = BuildWholeLifeFrame(NatalChart(), PairOrbs());
  EXPECT_EQ(frame.points[6], 25) << "Ascendant 25.9 compared as 25";
  EXPECT_EQ(frame.points[7], 275);
  EXPECT_EQ(frame.points[12], 320);
  EXPECT_EQ(frame.houses[1], 4);
  EXPECT_EQ(frame.houses[2], 6);
  EXPECT_EQ(frame.houses[6], 0) << "the angles have no house";
  EXPECT_EQ(frame.aspects[1][2], kSoft);
  EXPECT_EQ(frame.aspects[2][1], kSoft);
}

// Fault mended: a body that lay in no house kept the house of an earlier subject and
// picked a wrong "vita3.txt" paragraph. Its house is 0, which asks for no paragraph.
TEST(WholeLifeFrame, ABodyInNoHouseHasHouseZero) {
  ChartState chart = NatalChart();
  chart.houseCusps.fill(0);
  const WholeLifeFrame frame = BuildWholeLifeFrame(chart, PairOrbs());
  EXPECT_EQ(frame.houses[1], 0);
  EXPECT_EQ(HouseTransitParagraph(kJupiter, kConjunction, frame.houses[1]), 0);
}

TEST(LifeTransitTable, PlutoOnBothPointsOfANatalTrineTakesTheDayOver) {
  const WholeLifeFrame frame = BuildWholeLifeFrame(NatalChart(), PairOrbs());
  LifeTransitTable table;
  // Pluto 2 from the Sun and 93 from the Moon; every other body at 250, touching nothing.
  table.RecordDay(5, SlowBodiesAt(250, {{kPluto, 102}}), frame);
  EXPECT_EQ(table.Cell(kPluto, 1, 0, 5), 0);
  EXPECT_EQ(table.Cell(kPluto, 2, 0, 5), 0);
  EXPECT_EQ(table.Cell(kPluto, 1, 2, 5), 23);
  EXPECT_EQ(table.Cell(kPluto, 2, 1, 5), 23);
  EXPECT_EQ(table.Kind(kPluto, 1, 2, 5), kHard) << "the kind of the higher-numbered point, the Moon";
  EXPECT_EQ(PairTransitParagraph(kPluto, 1, 2, kHard, kSoft), 8);

  // The same from Saturn: two singles, no pair.
  table.RecordDay(6, SlowBodiesAt(250, {{kSaturn, 102}}), frame);
  EXPECT_EQ(table.Cell(kSaturn, 1, 0, 6), kConjunction);
  EXPECT_EQ(table.Cell(kSaturn, 2, 0, 6), kHard);
  EXPECT_EQ(table.Cell(kSaturn, 1, 2, 6), 0);

  // With every orb unused there are no natal pairs.
  Preferences unused;
  for (double& orb : unused.aspectOrbs) orb = kNotUsed;
  LifeTransitTable singles;
  singles.RecordDay(5, SlowBodiesAt(250, {{kPluto, 102}}), BuildWholeLifeFrame(NatalChart(), unused));
  EXPECT_EQ(singles.Cell(kPluto, 1, 0, 5), kConjunction);
  EXPECT_EQ(singles.Cell(kPluto, 2, 0, 5), kHard);
  EXPECT_EQ(singles.Cell(kPluto, 1, 2, 5), 0);
}

TEST(WholeLifeParagraphs, Numbering) {
  EXPECT_EQ(SingleTransitParagraph(kPluto, 1, 1), 3);
  EXPECT_EQ(SingleTransitParagraph(kJupiter, 12, 3), 182);
  EXPECT_EQ(HouseTransitParagraph(kPluto, 1, 1), 1);
  EXPECT_EQ(HouseTransitParagraph(kJupiter, 3, 12), 180);
  EXPECT_EQ(NatalPairPlace(1, 2), 1);
  EXPECT_EQ(NatalPairPlace(1, 12), 11);
  EXPECT_EQ(NatalPairPlace(2, 3), 12);
  EXPECT_EQ(NatalPairPlace(11, 12), 66);
  EXPECT_EQ(PairTransitParagraph(kJupiter, 11, 12, 3, 3), 2970) << "the last of the library";
}

TEST(WholeLifeParagraphs, PeriodLine) {
  EXPECT_EQ(LifePeriodLine({3, 2, 2004}, {17, 6, 2004}), "DAL  3 / 2 / 2004  AL  17 / 6 / 2004 ");
}

// The report over an "effe.dat" of 1900 to 1909 whose slow bodies stand at 250 (no
// transit) but where a test moves them; libraries whose paragraph n reads "uno n",
// "due n", "tre n".
class WholeLifeReportTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    for (const auto& [name, word] : {std::pair{"vita1.txt", "uno"}, {"vita2.txt", "due"}, {"vita3.txt", "tre"}}) {
      std::string library;
      for (int n = 1; n <= 2970; ++n) library += std::string(word) + " " + std::to_string(n) + "\r\nFINE\r\n";
      WriteBytes(name, library);
    }
    state.chart = NatalChart();
    state.preferences = PairOrbs();
    state.job.currentRecord = 1;
    SetYear("1904");
  }

  void SetYear(const char* year) {
    std::string record(kChartRecordLength, ' ');
    SetField(record, chart_record::kSecondYear, year);
    WriteBytes("fileci", record);
  }

  // `moves` may move bodies on the day of a date.
  void WriteTransits(const std::function<void(const CalendarDate&, EphemerisDay&)>& moves) {
    testing::WriteEphemeris(DayNumberFromDate(31, 12, 1909), [&](long t) {
      EphemerisDay day = SlowBodiesAt(250);
      moves(DateFromDayNumber(static_cast<double>(t)), day);
      return day;
    });
  }

  std::string Run() {
    return testing::RunForecastIntoList(state, session, progress, WriteWholeLifeReport, /*after_listing=*/false);
  }

  platform::HeadlessSession session;
  SystemState state;
  std::vector<int> progress;
};

void Move(EphemerisDay& day, int body, double longitude) {
  day.longitude_deg[static_cast<std::size_t>(body)] = longitude;
}

constexpr const char* kIntroduction = "uno 1\r\nuno 2\r\n";
constexpr const char* kClosing = "tre 181\r\n";

TEST_F(WholeLifeReportTest, NoTransitGivesTheIntroductionAndTheClosing) {
  WriteTransits([](const CalendarDate&, EphemerisDay&) {});
  EXPECT_EQ(Run(), std::string(kIntroduction) + kClosing);
}

TEST_F(WholeLifeReportTest, PeriodsInTheMiddleAndAtBothEnds) {
  WriteTransits([](const CalendarDate& date, EphemerisDay& day) {
    if (date == CalendarDate{10, 3, 1905}) Move(day, kJupiter, 100);  // on the Sun, one day
    if (date == CalendarDate{1, 1, 1904} || date == CalendarDate{31, 12, 1909})
      Move(day, kSaturn, 105);  // square the Moon on the first and the last day
  });
  EXPECT_EQ(Run(), std::string(kIntroduction) +
                       "DAL  1 / 1 / 1904  AL  2 / 1 / 1904 \r\n"
                       "DAL  31 / 12 / 1909  AL  31 / 12 / 1909 \r\n"
                       "\r\nuno 116\r\ntre 138\r\n\r\n\r\n"
                       "DAL  10 / 3 / 1905  AL  11 / 3 / 1905 \r\n"
                       "\r\nuno 147\r\ntre 148\r\n\r\n\r\n" +
                       kClosing);
}

TEST_F(WholeLifeReportTest, APairTakesItsDaysFromTheSingleBlocks) {
  WriteTransits([](const CalendarDate& date, EphemerisDay& day) {
    if (date == CalendarDate{1, 6, 1906}) Move(day, kPluto, 101.5);  // on the Sun alone
    if (date == CalendarDate{5, 6, 1906} || date == CalendarDate{6, 6, 1906})
      Move(day, kPluto, 102);  // on the Sun and square the Moon
  });
  EXPECT_EQ(Run(), std::string(kIntroduction) +
                       "DAL  5 / 6 / 1906  AL  7 / 6 / 1906 \r\n"
                       "due 8\r\n\r\n\r\n"
                       "DAL  1 / 6 / 1906  AL  2 / 6 / 1906 \r\n"
                       "\r\nuno 3\r\ntre 4\r\n\r\n\r\n" +
                       kClosing);
}

TEST_F(WholeLifeReportTest, TheAnglesAskNoHouseParagraph) {
  WriteTransits([](const CalendarDate& date, EphemerisDay& day) {
    if (date == CalendarDate{1, 2, 1904}) Move(day, kJupiter, 24);  // on the Ascendant
  });
  EXPECT_EQ(Run(),
            std::string(kIntroduction) + "DAL  1 / 2 / 1904  AL  2 / 2 / 1904 \r\n\r\nuno 162\r\n\r\n\r\n" + kClosing);
}

// Fault mended: Saturn on natal Mars and later on natal Jupiter, both in the first house,
// printed that house's "vita3.txt" paragraph under each; the second block keeps its
// period and its own paragraph.
TEST_F(WholeLifeReportTest, AHousesParagraphOncePerReport) {
  WriteTransits([](const CalendarDate& date, EphemerisDay& day) {
    if (date == CalendarDate{1, 3, 1905}) Move(day, kSaturn, 46);  // on Mars alone
    if (date == CalendarDate{1, 3, 1906}) Move(day, kSaturn, 54);  // on Jupiter alone
  });
  EXPECT_EQ(Run(), std::string(kIntroduction) +
                       "DAL  1 / 3 / 1905  AL  2 / 3 / 1905 \r\n"
                       "\r\nuno 123\r\ntre 109\r\n\r\n\r\n"
                       "DAL  1 / 3 / 1906  AL  2 / 3 / 1906 \r\n"
                       "\r\nuno 132\r\n\r\n\r\n" +
                       kClosing);
}

TEST_F(WholeLifeReportTest, SixCalendarYearsOfDaysAndTheProgress) {
  WriteTransits([](const CalendarDate&, EphemerisDay&) {});
  for (const auto& [year, days] : {std::pair{"1904", 2192u}, std::pair{"1901", 2191u}}) {
    progress.clear();
    SetYear(year);
    Run();
    ASSERT_EQ(progress.size(), days + 5) << year;
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress[days - 1], 28);
    EXPECT_EQ(std::vector<int>(progress.end() - 5, progress.end()), (std::vector<int>{40, 50, 60, 70, 80}));
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  }
}

// Fault mended: the period list offers spans before 1900 and after 2095, which read no
// record or past the file's end; now the operator is told and nothing is printed.
TEST_F(WholeLifeReportTest, ASpanOutsideTheEphemerisIsToldAndPrintsNothing) {
  WriteTransits([](const CalendarDate&, EphemerisDay&) {});
  const std::pair<const char*, const char*> cases[] = {
      {"1899", "Effemeridi non disponibili per il giorno 1/1/1899"},
      {"1905", "Effemeridi non disponibili per il giorno 1/1/1910"},
      {"0019", "Effemeridi non disponibili per il giorno 1/1/19"},
  };
  for (const auto& [year, message] : cases) {
    SetYear(year);
    session->ExpectMessage(message);
    EXPECT_EQ(Run(), "") << year;
  }
}

TEST_F(WholeLifeReportTest, AMissingLibraryIsToldOnceAndItsParagraphsLeftOut) {
  std::filesystem::remove("vita2.txt");
  WriteTransits([](const CalendarDate& date, EphemerisDay& day) {
    if (date == CalendarDate{5, 6, 1906}) Move(day, kPluto, 102);
  });
  session->ExpectMessage("Manca il file \"vita2.txt\": i testi che ne dipendono non vengono stampati.");
  EXPECT_EQ(Run(), std::string(kIntroduction) + "DAL  5 / 6 / 1906  AL  6 / 6 / 1906 \r\n\r\n\r\n" + kClosing);
}

}  // namespace
}  // namespace zephon
