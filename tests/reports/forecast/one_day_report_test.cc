/*
 * The tests build rule lists and separations by hand to check which paragraph numbers
 * ChooseOneDayParagraphs picks, then run WriteOneDayReport over small input files and compare all
 * of "LIST". Paragraph numbers tie the two halves together: 1 to 3 are introductions, and from 4
 * on each rule in turn owns as many consecutive paragraphs as it has variants. The report tests
 * need their files written before the run and any message announced before it. A refused input
 * must leave "LIST" with the chart listing alone.
 */
#include "reports/forecast/one_day_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/julian_day.h"
#include "exchange_fixture.h"
#include "platform/files.h"
#include "platform/headless.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Kept as integers because DayRule takes its kind as a number, which lets the tests also pass
// kinds outside 1-6, such as 7 and 9.
constexpr int kHeading = static_cast<int>(DayRuleKind::Heading);
constexpr int kConjunction = static_cast<int>(DayRuleKind::Conjunction);
constexpr int kConjunctionOrHard = static_cast<int>(DayRuleKind::ConjunctionOrHard);
constexpr int kConjunctionOrSoft = static_cast<int>(DayRuleKind::ConjunctionOrSoft);

// The body and point of a heading are fillers: separation [1][1] stays at 100 in these tests, in
// no window, and the heading is still printed once a rule under it holds.
DayRule Heading(int variants) { return {1, 1, kHeading, variants}; }
DayRule Rule(int point, int kind = kConjunction, int variants = 1) { return {2, point, kind, variants}; }

// The Moon (body 2) at the given separations from natal points 1, 2, 3; 100 degrees
// (no window) from everything else.
DaySeparations MoonSeparations(double to_sun, double to_moon = 100, double to_mercury = 100) {
  DaySeparations separations;
  for (auto& row : separations) row.fill(100);
  separations[2][1] = to_sun;
  separations[2][2] = to_moon;
  separations[2][3] = to_mercury;
  return separations;
}

TEST(ChooseOneDayParagraphs, HeadingsBlocksAndKinds) {
  struct Case {
    const char* name;
    std::vector<DayRule> rules;
    DaySeparations separations;
    std::vector<int> expected;  // after the introduction
  };
  // With Heading(1), Rule(1), Heading(1), Rule(2) the blocks are paragraphs 4, 5, 6 and 7. Only
  // the second rule holds, so the heading printed is 6 and the answer {6, 7}. In the last case the
  // rule of kind 7 never holds but still owns 4 and 5, which puts the next rule at 6.
  const Case cases[] = {
      {"nothing holds", {Heading(1), Rule(1)}, MoonSeparations(100), {}},
      {"a heading before its first hit", {Heading(1), Rule(1)}, MoonSeparations(0), {4, 5}},
      {"a heading with no hit gives way to the next",
       {Heading(1), Rule(1), Heading(1), Rule(2)},
       MoonSeparations(100, 0),
       {6, 7}},
      {"two hits under one heading", {Heading(1), Rule(1), Rule(2)}, MoonSeparations(0, 0), {4, 5, 6}},
      {"conjunction or hard by its square, conjunction or soft by its conjunction",
       {Rule(1, kConjunctionOrHard), Rule(2, kConjunctionOrSoft), Rule(3, kConjunctionOrHard)},
       MoonSeparations(90, 2, 60),
       {4, 5}},
      {"a kind outside 1-6 counts its block", {Rule(1, 7, 2), Rule(2)}, MoonSeparations(0, 0), {6}},
  };
  VariantGenerator variants;
  for (const Case& c : cases) {
    const std::vector<int> paragraphs = ChooseOneDayParagraphs(c.rules, c.separations, variants);
    // Stops here on an empty answer, since front() and begin() + 1 below need at least one
    // element.
    ASSERT_FALSE(paragraphs.empty()) << c.name;
    // The introduction is the one free choice in these cases, so it is checked by range; blocks of
    // one variant leave nothing else to chance.
    EXPECT_GE(paragraphs.front(), 1) << c.name;
    EXPECT_LE(paragraphs.front(), 3) << c.name;
    EXPECT_EQ(std::vector<int>(paragraphs.begin() + 1, paragraphs.end()), c.expected) << c.name;
  }
}

// Fault mended: a rule or heading with no variants printed the first paragraph of the
// next block.
TEST(ChooseOneDayParagraphs, NoVariantsPrintNothing) {
  VariantGenerator variants;
  // The rule without variants holds but owns no paragraph, so Rule(2) follows the heading's 4
  // directly with 5.
  const std::vector<int> rule = ChooseOneDayParagraphs(
      std::vector<DayRule>{Heading(1), Rule(1, kConjunction, 0), Rule(2)}, MoonSeparations(0, 0), variants);
  EXPECT_EQ(std::vector<int>(rule.begin() + 1, rule.end()), (std::vector<int>{4, 5}));
  // The empty second heading still replaces the first: 4 is not printed, and the rule's own
  // paragraph is 5.
  const std::vector<int> heading =
      ChooseOneDayParagraphs(std::vector<DayRule>{Heading(1), Heading(0), Rule(1)}, MoonSeparations(0), variants);
  EXPECT_EQ(std::vector<int>(heading.begin() + 1, heading.end()), (std::vector<int>{5}));
}

TEST(ChooseOneDayParagraphs, VariantsStayInTheirBlock) {
  VariantGenerator variants;
  int clock = 0;
  // The clock is captured by reference, so each pass of the loop below seeds the generator from a
  // new value.
  variants.SetClock([&clock] { return clock; });
  // Longer than the nine entries in use, so that a choice just past the last block is counted at 9
  // and not written outside the vector.
  std::vector<int> seen(12, 0);
  for (clock = 0; clock < 200; ++clock) {
    variants.SeedFromClock();
    const std::vector<int> p = ChooseOneDayParagraphs(std::vector<DayRule>{Heading(2), Rule(1, kConjunction, 3)},
                                                      MoonSeparations(0), variants);
    ASSERT_EQ(p.size(), 3u);
    for (int n : p) ++seen[static_cast<std::size_t>(n)];
  }
  // Introductions are 1-3, the heading's two variants 4-5 and the rule's three 6-8; over the 200
  // seeds each must turn up at least once.
  for (int n = 1; n <= 8; ++n) EXPECT_GT(seen[static_cast<std::size_t>(n)], 0) << "paragraph " << n << " never chosen";
  EXPECT_EQ(seen[9], 0);
}

// A job of one record with the day of the forecast, a natal chart with the Sun at 100,
// an "effe.dat" of ten days from 1/1/1900 with the Moon at 101, and a report file that
// already holds the chart's listing.
class OneDayReportTest : public testing::TempFolderTest {
 public:
  void SetUp() override {
    TempFolderTest::SetUp();
    WriteInputs();
  }
  // Separate from SetUp so that a test which damages the files can restore them between its cases.
  void WriteInputs() {
    state.chart.chartPoints[1] = 100;
    testing::WriteEphemeris(DayNumberFromDate(10, 1, 1900), [](long) {
      EphemerisDay day;
      day.longitude_deg.fill(200);
      day.longitude_deg[2] = 101;
      return day;
    });
    // Rule 1 a heading, rule 2 the Moon conjunct the Sun; the others never hold.
    std::vector<DayRule> rules = {Heading(1), Rule(1)};
    // Fills the file up to its full count of rules; kind 9 lies outside 1-6, so the filler never
    // prints.
    rules.resize(kDayRuleCount, DayRule{1, 1, 9, 1});
    WriteBytes("dati2.sys", FormatDayRuleFile(rules));
    // The three introductions read the same, so the expected report does not depend on which one
    // is drawn.
    WriteBytes("testi.ok",
               "intro\r\nFINE\r\nintro\r\nFINE\r\nintro\r\nFINE\r\nLA LUNA\r\nFINE\r\nLuna sul Sole.\r\n\r\nFINE\r\n");
    WriteBytes("grafo", "");
    SetForecastDay("5", "1", "1900");
  }
  void SetForecastDay(std::string_view day, std::string_view month, std::string_view year) {
    std::string record(kChartRecordLength, ' ');
    SetField(record, chart_record::kSecondDay, day);
    SetField(record, chart_record::kSecondMonth, month);
    SetField(record, chart_record::kSecondYear, year);
    WriteBytes("fileci", record);
  }
  // Opening "LIST" for output starts it afresh, so one test can run several cases. The files are
  // closed before reading back, and CheckAllAnswered fails the test if an announced message was
  // not shown.
  std::string Run() {
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    state.files.PrintLine(kReportChannel, "listing");
    WriteOneDayReport(state);
    state.files.CloseAll();
    session->CheckAllAnswered();
    return ReadBytes("LIST");
  }

  platform::HeadlessSession session;
  SystemState state;
};

TEST_F(OneDayReportTest, LayoutAfterTheListing) {
  EXPECT_EQ(Run(), "listing\r\n\r\nintro\r\nLA LUNA\r\nLuna sul Sole.\r\n\r\n\r\nBX & KTV SOFT \r\n");
  EXPECT_FALSE(platform::FileExists("grafo"));
}

// Fault mended: nothing was checked, so a missing file, a bad rule file or a day outside
// "effe.dat" printed from nothing or from zeros. Each is told and nothing is printed.
TEST_F(OneDayReportTest, EveryInputCheckedBeforeAnythingIsPrinted) {
  struct Case {
    const char* name;
    // Takes the fixture by reference, which is why its members are public: a test's derived class
    // could not reach protected ones through a base reference.
    std::function<void(OneDayReportTest&)> damage;
    std::string message;
  };
  // The two dates lie one day outside either end of the ten-day ephemeris, 1/1/1900 to 10/1/1900.
  const Case cases[] = {
      {"day before the file", [](OneDayReportTest& t) { t.SetForecastDay("31", "12", "1899"); },
       "Effemeridi non disponibili per il giorno 31/12/1899"},
      {"day past the file", [](OneDayReportTest& t) { t.SetForecastDay("11", "1", "1900"); },
       "Effemeridi non disponibili per il giorno 11/1/1900"},
      {"no rule file", [](OneDayReportTest&) { platform::DeleteFile("dati2.sys"); },
       "Manca il file \"dati2.sys\" delle regole della previsione del giorno."},
      {"rule file cut", [](OneDayReportTest&) { WriteBytes("dati2.sys", "1\r\n1\r\n"); },
       "alla regola 1: il file finisce"},
      {"no library", [](OneDayReportTest&) { platform::DeleteFile("testi.ok"); }, "Manca il file \"testi.ok\""},
  };
  for (const Case& c : cases) {
    WriteInputs();
    c.damage(*this);
    session->ExpectMessage(c.message);
    EXPECT_EQ(Run(), "listing\r\n") << c.name;
  }
}

// Fault mended: a second date naming no calendar day (31 February, month 13, an
// exponent) was carried into another day.
TEST_F(OneDayReportTest, ASecondDateThatIsNoDayIsRefused) {
  struct Case {
    const char* day;
    const char* month;
    const char* year;
    std::string shown;
  };
  // 1900 is no leap year here, so 29 February is refused, although MonthLength gives that month 29
  // days. The message repeats the fields as typed, even a fraction or a blank.
  const Case cases[] = {{"31", "2", "1900", "31/2/1900"},   {"29", "2", "1900", "29/2/1900"},
                        {"1", "13", "1900", "1/13/1900"},   {"1", "1", "0", "1/1/0"},
                        {"1.5", "1", "1900", "1.5/1/1900"}, {"", "1", "1900", "/1/1900"}};
  for (const Case& c : cases) {
    SetForecastDay(c.day, c.month, c.year);
    session->ExpectMessage("Data della previsione non valida: " + c.shown + ".");
    EXPECT_EQ(Run(), "listing\r\n") << c.shown;
  }
}

}  // namespace
}  // namespace zephon
