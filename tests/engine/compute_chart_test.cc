// Whole charts through ComputeChart: the listing, the exchange blocks, the choice of
// chart, returns, and the records and files it must refuse.
#include "engine/compute_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "listing_lines.h"
#include "synthetic_elements.h"
#include "engine/chart_job.h"
#include "engine/lunar_theory.h"
#include "engine/return_search.h"
#include "engine/solar_theory.h"
#include "common/file_channels.h"
#include "common/program_table.h"
#include "common/numeric.h"
#include "common/packed_number.h"
#include "engine/century_files.h"
#include "engine/delta_t.h"
#include "engine/house_listing.h"
#include "engine/orbital_elements.h"
#include "engine/positions_listing.h"
#include "engine/time_counts.h"

namespace zephon {
namespace {

using testing::ChartFixture;
using testing::RecordFields;

using testing::ExpectLinesFrom;
using testing::SplitCrLfLines;

// A birth at a local clock time without seconds or summer time.
RecordFields BirthAt(EngineDate date, int hour, int minutes, const char* zone) {
  RecordFields r;
  r.day = std::to_string(static_cast<int>(date.day));
  r.month = std::to_string(static_cast<int>(date.month));
  r.year = std::to_string(static_cast<int>(date.year));
  r.hour = std::to_string(hour);
  r.minutes = std::to_string(minutes);
  r.seconds = "0";
  r.zone = zone;
  r.timeFlag = " ";
  return r;
}

// The return asked for in Rome from this second date.
RecordFields ReturnInRome(RecordFields r, const char* day, const char* month, const char* year) {
  r.secondPlace = "Roma";
  r.secondDay = day;
  r.secondMonth = month;
  r.secondYear = year;
  r.secondZone = "-1.00";
  r.secondLongitude = "-0.4956";
  r.secondLatitude = "41.54";
  return r;
}

class ComputeChartTest : public ChartFixture {
 protected:
  std::vector<std::string> ListingLines() { return SplitCrLfLines(Listing()); }
};

// The listing of a fixed chart, byte for byte. With ZEPHON_UPDATE_GOLDEN=1 in the
// environment the test writes the file instead (only on purpose, after checking it).
TEST_F(ComputeChartTest, WholeListingOfAFixedNatalChart) {
  WriteJob({RecordFields{}});
  ASSERT_TRUE(Compute(13));
  const std::string listing = Listing();
  const std::string golden_path = std::string(ZEPHON_ENGINE_TEST_DIR) + "/golden/natal_listing.txt";
  if (std::getenv("ZEPHON_UPDATE_GOLDEN")) {
    std::ofstream(golden_path, std::ios::binary) << listing;
    GTEST_SKIP() << "golden listing written";
  }
  std::ifstream in(golden_path, std::ios::binary);
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(listing, golden.str());
  EXPECT_TRUE(Grafo().empty()) << "program 13 writes no block, yet grafo exists";
}

TEST_F(ComputeChartTest, HeaderLinesAsTyped) {
  RecordFields r;
  r.day = "1";
  r.hour = "9";
  r.minutes = "7";
  r.seconds = "5";
  r.timeFlag = "n";
  WriteJob({r});
  state.preferences.aspectOrbs = {0, 0, 2.5, 10, 1, -1, -1, -1, -1, -1, 0, -1};
  ASSERT_TRUE(Compute(1));
  EXPECT_EQ(state.chart.timeUnknown, 1) << "a lower-case n marks the time unknown";
  const std::vector<std::string> lines = ListingLines();
  ExpectLinesFrom(lines, 10,
                  {"congiunz.  0 gradi, semisest. .5 gradi, semiquadr.10 gradi, sestile    1 gradi, ", ".", "", "", "",
                   "Soggetto: Mario Rossi                      ", "Nato/a a Roma                           ",
                   "L'  1 / 8 / 1990 alle ore  9.07 05\" (non domificato)"});
}

TEST_F(ComputeChartTest, NoOrbListWhenEveryOrbIsOff) {
  WriteJob({RecordFields{}});
  state.preferences.aspectOrbs = {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, -1};
  ASSERT_TRUE(Compute(1));
  const std::vector<std::string> lines = ListingLines();
  ExpectLinesFrom(lines, 8,
                  {"tolleranze per gli  aspetti  planetari :", "", "", "", "", "Soggetto: Mario Rossi                      "});
}

TEST_F(ComputeChartTest, StageTwoAndTheFinishedHouses) {
  WriteJob({RecordFields{}});
  ASSERT_TRUE(Compute(1));
  const ChartState& c = state.chart;
  EXPECT_EQ(c.houseCusps[4], c.chartPoints[6]) << "Ascendant";
  EXPECT_EQ(c.houseCusps[1], c.chartPoints[7]) << "Midheaven";
  EXPECT_EQ(c.chartPoints[35], c.chartPoints[8]) << "Jupiter";
  EXPECT_EQ(c.chartPoints[40], c.chartPoints[11]) << "node";
  for (int s : {13, 14, 15}) EXPECT_EQ(c.houseCusps[s], c.houseCusps[s - 12]);
  for (int k = 1; k <= 13; ++k) {
    EXPECT_GE(c.chartPoints[k], 0) << k;
    EXPECT_LT(c.chartPoints[k], 360) << k;
  }
  EXPECT_NEAR(c.chartPoints[1], 142.4475, 0.003) << "the Sun of 1990-08-15 13:05 UT";
  EXPECT_EQ(c.workYear, 1990);
  EXPECT_EQ(c.monthNames[12], "dicembre");
}

TEST_F(ComputeChartTest, ProgramTenWritesBlocksForOddRecordsOnly) {
  WriteJob({RecordFields{}, RecordFields{}, RecordFields{}, RecordFields{}});
  for (int n = 1; n <= 4; ++n) ASSERT_TRUE(Compute(10, n));
  const std::vector<std::string> grafo = SplitCrLfLines(Grafo());
  ASSERT_EQ(grafo.size(), 44u);
  EXPECT_EQ(grafo[0], " 0 ") << "natal head: the record's empty second day";
  EXPECT_EQ(grafo[3], "");
  EXPECT_EQ(grafo[4], "");
}

TEST_F(ComputeChartTest, SuppressedListingStillGivesWholeBlocks) {
  RecordFields r;
  r.secondDay = "1";
  r.secondMonth = "10";
  r.secondYear = "2011";
  WriteJob({r});
  state.job.suppressListing = 1;
  ASSERT_TRUE(Compute(21));
  EXPECT_TRUE(Listing().empty());
  const std::vector<std::string> grafo = SplitCrLfLines(Grafo());
  ASSERT_EQ(grafo.size(), 22u);
  EXPECT_EQ(grafo[0], " 1 ");
  EXPECT_EQ(grafo[1], " 10 ");
  EXPECT_EQ(grafo[2], " 2011 ");
  EXPECT_EQ(grafo[5][0], ' ') << "longitudes as number texts";
  EXPECT_NEAR(std::stod(grafo[5]), state.chart.chartPoints[30], 1e-11);
  EXPECT_EQ(state.chart.returnMoment.returnYear, 0) << "program 21 computes a natal chart";
}

TEST_F(ComputeChartTest, ForecastGroupNatalHeadThenReturnHeads) {
  RecordFields natal;
  natal.secondMonth = "3";
  natal.secondYear = "2011";
  const RecordFields lunar = ReturnInRome(natal, "5", "3", "2011");
  WriteJob({natal, lunar, lunar});
  for (int n = 1; n <= 3; ++n) {
    state.job.chartOrdinal = n;
    ASSERT_TRUE(Compute(19, n));
  }
  const std::vector<std::string> grafo = SplitCrLfLines(Grafo());
  ASSERT_EQ(grafo.size(), 66u);
  EXPECT_EQ(grafo[3], "") << "natal head";
  EXPECT_NE(grafo[22 + 3], "") << "return head: the hour";
  const ReturnMoment& m = state.chart.returnMoment;
  EXPECT_EQ(grafo[44 + 0], " " + std::to_string(static_cast<int>(m.returnDay)) + " ");
  EXPECT_EQ(grafo[44 + 4], " " + std::to_string(static_cast<int>(m.returnMinute)) + " ");
}

TEST_F(ComputeChartTest, ResearchPositionsAreTheChartsStageOne) {
  WriteJob({RecordFields{}});
  ASSERT_TRUE(Compute(1));
  const ChartState full = state.chart;
  state.chart.vertexLongitude = -1;
  std::string listing;
  const auto positions = ComputeChartPositions(state, testing::MakeRecord(RecordFields{}), 1,
                                               *state.elementFile.table, OutputChannel(listing, true));
  ASSERT_TRUE(positions);
  const int aspect_slot_of_listing_point[14] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 12, 13, 11, 7, 6};
  for (int k = 1; k <= 13; ++k)
    EXPECT_EQ(state.chart.chartPoints[k], full.chartPoints[aspect_slot_of_listing_point[k]]) << "listing point " << k;
  EXPECT_EQ(state.chart.vertexLongitude, -1) << "the Vertex is not stored";
  EXPECT_FALSE(positions->latitudesWithheld);
  EXPECT_EQ(Ceiling(positions->cusps.eleventh_deg), full.houseCusps[2]);
}

TEST_F(ComputeChartTest, ResearchPositionsPrintTheListingHead) {
  const RecordFields lunar = ReturnInRome(RecordFields{}, "5", "3", "2011");
  WriteJob({lunar});
  ASSERT_TRUE(Compute(23));
  const std::vector<std::string> full = ListingLines();
  std::string listing;
  ASSERT_TRUE(ComputeChartPositions(state, testing::MakeRecord(lunar), 1, *state.elementFile.table,
                                    OutputChannel(listing, true)));
  const auto first_point =
      std::find_if(full.begin(), full.end(), [](const std::string& line) { return line.starts_with("Sole "); });
  EXPECT_EQ(SplitCrLfLines(listing), std::vector<std::string>(full.begin(), first_point))
      << "the head and the return's line, as the chart listing prints them";
}

TEST(ChartMode, ChoiceByRecordAndProgram) {
  ChartJob natal, solar, lunar;
  solar.secondYear = 2011;
  lunar.secondYear = 2011;
  lunar.secondDay = 1;
  struct Row {
    const char* what;
    const ChartJob* job;
    MenuProgram program;
    int ordinal;
    ChartMode expected;
  } rows[] = {
      {"plain natal", &natal, MenuProgram::ProgVideo, 0, ChartModeNatal},
      {"second year", &solar, MenuProgram::ProgMolriv, 0, ChartModeSolarReturn},
      {"second day", &lunar, MenuProgram::ProgPlotter, 0, ChartModeLunarReturn},
      {"agenda is natal", &lunar, MenuProgram::ProgAgenda, 0, ChartModeNatal},
      {"life is natal", &solar, MenuProgram::ProgVita, 0, ChartModeNatal},
      {"one day is natal", &lunar, MenuProgram::Prog144, 0, ChartModeNatal},
      {"month forecast: first of group", &lunar, MenuProgram::Prog30Giorni, 1, ChartModeNatal},
      {"month forecast, later", &natal, MenuProgram::Prog30Giorni, 2, ChartModeLunarReturn},
      {"year forecast, later", &natal, MenuProgram::Prog730Giorni, 3, ChartModeSolarReturn},
      {"score, later", &lunar, MenuProgram::ProgScanner, 2, ChartModeSolarReturn},
  };
  for (const Row& r : rows) {
    JobState job;
    job.programCode = ProgramCode(r.program);
    job.chartOrdinal = r.ordinal;
    EXPECT_EQ(ChooseChartMode(*r.job, job), r.expected) << r.what;
  }
}

// The body's longitude at a Greenwich moment, as the engine computes it: the theories
// run at Terrestrial Time.
double LongitudeAt(EngineDate date, double hour, double minute, bool moon) {
  const MonthStartDays month_start = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const double d = TerrestrialDayCount(FirstDayCount(date, hour + minute / 60, month_start));
  const double t = d / 36525;
  const MoonMeanElements mean = ComputeMoonMeanElements(d, t);
  const SunResult sun = ComputeSunLongitude(t, mean.node_deg);
  return ReduceModulo(moon ? ComputeMoonLongitude(mean, sun, t) : sun.apparentLongitude_deg, 360);
}

// The Moon as its theory leaves it, before any reduction.
double UnreducedMoonAt(EngineDate date, double hour, double minute) {
  const MonthStartDays month_start = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const double d = TerrestrialDayCount(FirstDayCount(date, hour + minute / 60, month_start));
  const double t = d / 36525;
  const MoonMeanElements mean = ComputeMoonMeanElements(d, t);
  return ComputeMoonLongitude(mean, ComputeSunLongitude(t, mean.node_deg), t);
}

double ArcBetween(double a, double b) { return std::fabs(std::remainder(a - b, 360)); }

// The body of the natal chart and of the return chart of one record, and the return's
// Greenwich moment.
struct ReturnOfRecord {
  double natal_deg = 0, at_return_deg = 0;
  ReturnMoment moment;
};

class ReturnChartTest : public ComputeChartTest {
 protected:
  ReturnOfRecord ComputeReturn(const RecordFields& record, ChartMode mode) {
    const int slot = mode == ChartModeLunarReturn ? 2 : 1;  // aspect order: Sun, Moon, ...
    ReturnOfRecord out;
    WriteJob({record, record});
    state.job.chartOrdinal = 1;
    EXPECT_TRUE(Compute(mode == ChartModeLunarReturn ? 19 : 20, 1)) << "the natal chart";
    out.natal_deg = state.chart.chartPoints[slot];
    state.job.chartOrdinal = 2;
    EXPECT_TRUE(Compute(mode == ChartModeLunarReturn ? 19 : 20, 2)) << "the return";
    out.at_return_deg = state.chart.chartPoints[slot];
    out.moment = state.chart.returnMoment;
    return out;
  }
};

// Fault guarded: the return search interpolated linearly between two samples at
// midnight, so a lunar return's Moon stood some two minutes of arc short of the natal
// Moon (26 08 Pisces against 26 10 52) and the moment was about 4 minutes early. The
// moment is refined with the engine's own theory until the body stands on its natal
// longitude: to the second of arc in the chart, for solar and lunar returns alike,
// also when the body passes 0 Aries between the samples.
TEST_F(ReturnChartTest, TheReturnsBodyStandsOnTheNatalOne) {
  struct Case {
    const char* what;
    RecordFields record;
    ChartMode mode;
  } cases[] = {
      {"solar return", ReturnInRome(RecordFields{}, "", "", "2011"), ChartModeSolarReturn},
      {"lunar return", ReturnInRome(RecordFields{}, "5", "3", "2011"), ChartModeLunarReturn},
      // The Sun a few minutes of arc past 0 Aries: 21 March 1990, 00:30 local.
      {"solar return across 0 Aries", ReturnInRome(BirthAt({21, 3, 1990}, 0, 30, "-1.00"), "", "", "2011"),
       ChartModeSolarReturn},
      // The Moon at 28 18 Pisces: 3 January 1990, 8:00 Greenwich.
      {"lunar return across 0 Aries", ReturnInRome(BirthAt({3, 1, 1990}, 8, 0, "0"), "1", "6", "2005"),
       ChartModeLunarReturn},
  };
  for (const Case& c : cases) {
    const ReturnOfRecord r = ComputeReturn(c.record, c.mode);
    EXPECT_LT(ArcBetween(r.at_return_deg, r.natal_deg) * 3600, 1)
        << c.what << ": natal " << r.natal_deg << ", at the return " << r.at_return_deg;
    EXPECT_GE(r.moment.returnMinute, 0) << c.what;
    EXPECT_LT(r.moment.returnMinute, 60) << c.what;
  }
}

TEST_F(ComputeChartTest, SolarReturnAcrossZeroAries) {
  // Sun a few minutes of arc past 0 Aries: 21 March 1990, 00:30 local.
  WriteJob({ReturnInRome(BirthAt({21, 3, 1990}, 0, 30, "-1.00"), "", "", "2011")});
  ASSERT_TRUE(Compute(2));
  const ReturnMoment& m = state.chart.returnMoment;
  EXPECT_EQ(m.returnYear, 2011);
  EXPECT_EQ(m.returnMonth, 3);
  const double natal = LongitudeAt({20, 3, 1990}, 23, 30, false);
  ASSERT_LT(natal, 1) << "the test needs a Sun just past 0 Aries";
  EXPECT_LT(ArcBetween(LongitudeAt({m.returnDay, m.returnMonth, m.returnYear}, m.returnHour, m.returnMinute, false), natal),
            0.0015) << "the listed minute, truncated, is within a minute of the return";
  const std::vector<std::string> lines = ListingLines();
  EXPECT_EQ(lines[16], "rivoluzione solare:anno 2011 -localit\xE0: Roma                          ");
}

TEST_F(ComputeChartTest, LunarReturnAcrossZeroAries) {
  // Find a Greenwich minute with the Moon a little before 0 Aries.
  EngineDate date{1, 1, 1990};
  double hour = 0;
  for (int step = 0; step < 24 * 40; ++step) {
    const EngineDate d = ShiftDateByDays(date, step / 24);
    const double l = LongitudeAt(d, step % 24, 0, true);
    if (l > 356 && l < 358) {
      date = d;
      hour = step % 24;
      break;
    }
  }
  WriteJob({ReturnInRome(BirthAt(date, static_cast<int>(hour), 0, "0"), "1", "6", "2005")});
  ASSERT_TRUE(Compute(3));
  const ReturnMoment& m = state.chart.returnMoment;
  const double natal = LongitudeAt(date, hour, 0, true);
  const double at_return = LongitudeAt({m.returnDay, m.returnMonth, m.returnYear}, m.returnHour, m.returnMinute, true);
  EXPECT_LT(ArcBetween(at_return, natal), 0.01) << "natal " << natal << ", at the listed minute " << at_return;
  EXPECT_EQ(m.returnYear, 2005);
  const std::vector<std::string> lines = ListingLines();
  EXPECT_EQ(lines[16], "rivoluzione lunare:anno 2005 -mese giugno-localit\xE0: Roma                          ");
}

// A fastest motion that lets no day be passed over: the search samples every day.
constexpr double kNoSkip = std::numeric_limits<double>::infinity();

// Guards the return search that compared longitudes outside [0, 360) and took
// differences without folding them, giving a negative minute, and that had no limit.
TEST(ReturnSearch, FoldsLongitudesAndGivesUp) {
  // Unreduced samples stepping through 360: 359.5, 360.2, 360.9 ... ; target 0.1.
  const auto unreduced = [](double k) { return 359.5 + 0.7 * (k + 2); };
  const auto found = FindReturn(0.1, unreduced, kNoSkip, 400);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->dayOffset, -2);
  EXPECT_NEAR(found->timeOfDay_h, 24 * 0.6 / 0.7, 1e-6);

  const auto exact = FindReturn(10, [](double k) { return 8 + 1 * (k + 2); }, kNoSkip, 400);
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->dayOffset, 0) << "a sample equal to the target is that day at 0 h";
  EXPECT_EQ(exact->timeOfDay_h, 0);

  const auto late = FindReturn(10.99999999999, [](double k) { return 10 + 1 * (k + 2); }, kNoSkip, 400);
  ASSERT_TRUE(late);
  EXPECT_EQ(late->dayOffset, -2);
  EXPECT_LT(late->timeOfDay_h, 24) << "never 24 h";
  EXPECT_EQ(Fix(late->timeOfDay_h), 23);

  EXPECT_FALSE(FindReturn(100, [](double) { return 5.0; }, kNoSkip, 400)) << "a body that never arrives";
}

// Between the samples the moment is refined until it is the return to within the
// tolerance, also when the body's motion is far from even over the day (here it doubles).
TEST(ReturnSearch, RefinesTheMomentBetweenTheSamples) {
  // 100 degrees at the first sample (day -2), 115 a day later; 106 is reached at
  // (sqrt(220) - 10) / 10 of the day, where the line through the samples puts 0.4.
  const auto speeding_up = [](double k) { return 100 + 10 * (k + 2) + 5 * (k + 2) * (k + 2); };
  const auto found = FindReturn(106, speeding_up, kNoSkip, 400);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->dayOffset, -2);
  const double exact_h = 24 * (std::sqrt(220.0) - 10) / 10;
  EXPECT_LE(std::fabs(found->timeOfDay_h - exact_h) * 3600, kReturnTolerance_s)
      << "expected " << exact_h << " h, actual " << found->timeOfDay_h << " h";
}

// Passing over the days that cannot reach the target finds the very samples of a scan
// of every day, for the Sun and the Moon of the engine's theories over two centuries;
// and a body that never arrives is still given up at the same day.
TEST(ReturnSearch, PassingOverDaysFindsWhatEveryDayFinds) {
  for (const bool moon : {false, true}) {
    for (int n = 0; n < 400; ++n) {
      const EngineDate base = ShiftDateByDays({1, 1, 1900}, n * 182.7);
      const double target = std::fmod(n * 137.508, 360);
      const auto longitude_at = [&](double days) {
        const double whole = std::floor(days);
        return LongitudeAt(ShiftDateByDays(base, whole), 24 * (days - whole), 0, moon);
      };
      const auto passing = FindReturn(target, longitude_at, moon ? kMoonFastestDailyMotion_deg : kSunFastestDailyMotion_deg,
                                      kReturnSearchDayLimit);
      const auto every_day = FindReturn(target, longitude_at, kNoSkip, kReturnSearchDayLimit);
      ASSERT_TRUE(every_day);
      ASSERT_TRUE(passing) << (moon ? "Moon " : "Sun ") << n;
      EXPECT_EQ(passing->dayOffset, every_day->dayOffset) << (moon ? "Moon " : "Sun ") << n;
      EXPECT_EQ(passing->timeOfDay_h, every_day->timeOfDay_h) << (moon ? "Moon " : "Sun ") << n;
    }
  }
  int samples = 0;
  const auto slow = [&](double k) {
    ++samples;
    return 0.5 * (k + 2);
  };
  EXPECT_FALSE(FindReturn(300, slow, 1.1, 400)) << "300 degrees at half a degree a day: not within 400 days";
  EXPECT_LT(samples, 10) << "the days short of the target are passed over";
}

// Guards numbers from the record turned into whole numbers unchecked (a year of 1e300;
// an exponent letter now ends a field's number, so values out of their range stand in),
// and a missing element file or record that went unreported. A hand-made job file
// through the entry point: each bad record gives its error value, no box is shown (the
// fixture's session fails on one), and the next record is computed all the same.
TEST_F(ComputeChartTest, BadRecordsAndMissingFilesGiveErrorValuesAndComputeNothing) {
  RecordFields huge;
  huge.hour = "99";
  RecordFields bad_month;
  bad_month.month = "13";
  RecordFields overflow;
  overflow.zone = "99999999";
  WriteJob({huge, bad_month, overflow, RecordFields{}});
  EXPECT_FALSE(Compute(1, 1));
  EXPECT_FALSE(Compute(1, 2));
  EXPECT_FALSE(Compute(1, 3));
  const ChartResult good = Compute(1, 4);
  ASSERT_TRUE(good) << "a bad record does not stop the next";
  EXPECT_EQ(&good->get(), &state.chart);
  const ChartResult missing = Compute(1, 5);
  EXPECT_FALSE(missing);
  EXPECT_TRUE(missing.notices.empty());
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0], "Dati non validi nel tema n. 1: non posso calcolarlo.");
  EXPECT_EQ(messages[2], "Dati non validi nel tema n. 3: non posso calcolarlo.");
  EXPECT_EQ(messages[3], "Manca il tema n. 5 nel file \"fileci\": non posso calcolarlo.");

  std::filesystem::remove(folder() / "dati.sys");
  WriteJob({RecordFields{}});
  state.files.Close(kReportChannel);
  state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
  const ChartResult no_elements = Compute(1, 1);
  EXPECT_FALSE(no_elements);
  EXPECT_EQ(no_elements.error, "Manca il file \"dati.sys\": non posso calcolare il tema.");
  EXPECT_TRUE(Listing().empty()) << "nothing printed for a chart not made";
}

// Fault guarded: a hand-made "fileci" charted an hour 99, minutes 99, a zone 99, a
// longitude 500 and a latitude 95 ("alle ore 99.99", the ascendant 35 degrees from the
// Midheaven). The engine refuses such a record; the limits themselves are charted.
TEST_F(ComputeChartTest, ATimeOrPlaceOutOfRangeIsRefused) {
  struct Case {
    std::string RecordFields::*field;
    const char* text;
    bool charted;
  } cases[] = {
      {&RecordFields::hour, "99", false},          {&RecordFields::hour, "24", false},
      {&RecordFields::hour, "23", true},           {&RecordFields::minutes, "99", false},
      {&RecordFields::minutes, "59", true},        {&RecordFields::seconds, "60", false},
      {&RecordFields::zone, "99", false},          {&RecordFields::zone, "-14.30", false},
      {&RecordFields::zone, "-14.00", true},       {&RecordFields::longitude, "500", false},
      {&RecordFields::longitude, "12.01", false},  {&RecordFields::longitude, "-12.00", true},
      {&RecordFields::latitude, "95", false},      {&RecordFields::latitude, "-90.01", false},
      {&RecordFields::latitude, "90.00", true},    {&RecordFields::secondLatitude, "91", false},
      {&RecordFields::secondLongitude, "-13", false},
  };
  for (const Case& c : cases) {
    RecordFields r;
    r.*c.field = c.text;
    WriteJob({r});
    messages.clear();
    EXPECT_EQ(static_cast<bool>(Compute(1)), c.charted) << c.text;
    if (!c.charted) {
      EXPECT_EQ(messages, std::vector<std::string>{"Dati non validi nel tema n. 1: non posso calcolarlo."}) << c.text;
    }
  }
}

// Guards the Moon stored and listed below 0 when the nutation carried it there.
TEST_F(ComputeChartTest, MoonJustBelowZeroAriesIsStoredInRange) {
  std::optional<std::pair<EngineDate, double>> moment;  // date, minute of the day
  for (int day = 0; day < 3000 && !moment; ++day) {
    const EngineDate date = ShiftDateByDays({1, 1, 1990}, day);
    if (ReduceModulo(UnreducedMoonAt(date, 0, 0), 360) < 345) continue;
    for (int hour = 0; hour < 24 && !moment; ++hour) {
      if (ReduceModulo(UnreducedMoonAt(date, hour, 0), 360) < 359) continue;
      for (int minute = 0; minute < 60 && !moment; ++minute)
        if (UnreducedMoonAt(date, hour, minute) < 0) moment = std::make_pair(date, 60 * hour + minute);
    }
  }
  ASSERT_TRUE(moment) << "no whole minute with the Moon below 0 found";
  const int minute = static_cast<int>(moment->second);
  WriteJob({BirthAt(moment->first, minute / 60, minute % 60, "0")});
  ASSERT_TRUE(Compute(1));
  EXPECT_GE(state.chart.chartPoints[2], 359.99);
  EXPECT_LT(state.chart.chartPoints[2], 360);
  const std::vector<std::string> lines = ListingLines();
  EXPECT_EQ(lines[28].substr(0, 25), "Luna       : 29 gradi 59'") << lines[28];
  EXPECT_NE(lines[28].find(" in Pesci "), std::string::npos) << lines[28];
}

TEST_F(ComputeChartTest, PolarPlacesStillGiveAWholeChart) {
  for (const char* latitude : {"66.33", "75.00", "89.59", "90.00", "-89.59", "-90.00"}) {
    RecordFields r;
    r.latitude = latitude;
    WriteJob({r});
    ASSERT_TRUE(Compute(1)) << latitude;
    for (int s = 1; s <= 15; ++s) {
      EXPECT_TRUE(std::isfinite(state.chart.houseCusps[s])) << latitude << " cusp " << s;
      EXPECT_GE(state.chart.houseCusps[s], 0) << latitude << " cusp " << s;
      EXPECT_LE(state.chart.houseCusps[s], 360) << latitude << " cusp " << s;
    }
  }
  EXPECT_NE(Listing().find("Astri nelle Case:"), std::string::npos);
}

// Fault guarded: at 69 39 N on 15/01/1988 10:00 (zone -1, 18 57 E) the Placidus
// semi-arcs have no solution; the listing gave cusps out of zodiac order and put every
// body in the 3rd house. The chart takes the Porphyry cusps and the listing says so
// under them; the rounded cusps then run in zodiac order round the wheel.
// Fault guarded too: the heading over those Porphyry cusps still said "Domificazione
// Placidus"; it names the system the cusps come from.
TEST_F(ComputeChartTest, PolarChartWithoutPlacidusCuspsTakesPorphyry) {
  RecordFields r;
  r.timeFlag = "";
  r.day = "15", r.month = "1", r.year = "1988", r.hour = "10", r.minutes = "0", r.seconds = "0";
  r.zone = "-1", r.longitude = "-1.1548", r.latitude = "69.39";
  WriteJob({r});
  ASSERT_TRUE(Compute(1));
  const auto& cusps = state.chart.houseCusps;
  double turned = 0;
  for (int s = 1; s <= 12; ++s) turned += std::fmod(cusps[s % 12 + 1] - cusps[s] + 720, 360);
  EXPECT_NEAR(turned, 360, 1e-6) << "the twelve cusps go round the zodiac once";
  const std::vector<std::string> lines = ListingLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Domificazione Porfirio:"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Domificazione Placidus:"), 0);
  const auto ninth = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.rfind("8  ^ Casa:", 0) == 0; });
  ASSERT_NE(ninth, lines.end());
  ASSERT_NE(ninth + 1, lines.end());
  EXPECT_EQ(*(ninth + 1), "Case di Placido non calcolabili a questa latitudine: case di Porfirio");
  std::string houses;
  for (auto line = ninth + 2; line != lines.end(); ++line) houses += *line;
  EXPECT_NE(houses.find("in  1^ Casa"), std::string::npos) << houses;

  r.latitude = "41.54";
  WriteJob({r});
  ASSERT_TRUE(Compute(1));
  const std::vector<std::string> both = ListingLines();
  EXPECT_EQ(std::count(both.begin(), both.end(), "Domificazione Porfirio:"), 1) << "the polar chart's alone";
  EXPECT_EQ(std::count(both.begin(), both.end(), "Domificazione Placidus:"), 1) << "the chart at 41 54 N";
  EXPECT_EQ(std::count(both.begin(), both.end(), kPorphyryFallbackLine), 1)
      << "a chart with Placidus cusps says nothing under them";
}

TEST_F(ComputeChartTest, AnExchangeFileThatCannotBeOpenedIsToldNotThrown) {
  WriteJob({RecordFields{}});
  std::filesystem::create_directory(folder() / "grafo");
  EXPECT_FALSE(Compute(7));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("il tema n. 1 non \xE8 completo."), std::string::npos) << messages[0];
}

// Guards the fault of a Chiron that could not be computed keeping the previous chart's.
TEST_F(ComputeChartTest, EsotericChartWithoutChironFileKeepsGoingWithANotice) {
  WriteJob({RecordFields{}});
  state.chart.chironLongitude = 123;
  const ChartResult chart = Compute(12);
  ASSERT_TRUE(chart);
  EXPECT_TRUE(state.chart.chironMissing);
  EXPECT_EQ(state.chart.chironLongitude, 0);
  EXPECT_GT(state.chart.lilithLongitude, 0);
  EXPECT_LE(state.chart.lilithLongitude, 360);
  EXPECT_EQ(chart.notices, std::vector<std::string>{"Manca il file \"KKK.sys\": la posizione di Chirone non viene calcolata."});
  EXPECT_TRUE(chart.error.empty());

  // With a Chiron file that holds the date (Julian day 2448118 is record 106149), the
  // next chart has its Chiron again.
  std::string chiron_days;
  for (int record = 1; record <= 106150; ++record) chiron_days += ConvertDoubleToBytes(100);
  testing::WriteBytes(folder() / "KKK.sys", chiron_days);
  ASSERT_TRUE(Compute(12));
  EXPECT_FALSE(state.chart.chironMissing);
  EXPECT_EQ(state.chart.chironLongitude, 100);
}

// Guards a zone or an hour of many days ("999"): one day was carried and one day of
// minutes taken off, so the century files were interpolated weeks ahead, folded once,
// and the listing read its sign table out of bounds (a crash for 12/05/1850 14:30 zone
// 999, a Moon without a sign for 1150 at hour 999).
TEST_F(ComputeChartTest, ClockOfManyDaysCarriesEveryDayAndEverySignIsOneToTwelve) {
  struct Carry {
    double hour, zone;
    EngineDate date;
    double greenwichHour, greenwichMinutes;
  } carries[] = {{14, 999, {23, 6, 1850}, 5, 30}, {14, -999, {31, 3, 1850}, 23, 30}, {999, 0, {22, 6, 1850}, 15, 30}};
  for (const Carry& c : carries) {
    const DatedTime g = GreenwichTime({12, 5, 1850}, c.hour, 30, c.zone);
    EXPECT_TRUE(g.date.day == c.date.day && g.date.month == c.date.month && g.date.year == c.date.year)
        << c.hour << " " << c.zone << ": " << g.date.day << "/" << g.date.month << "/" << g.date.year;
    EXPECT_EQ(g.hour, c.greenwichHour) << c.zone;
    EXPECT_EQ(g.minutes, c.greenwichMinutes) << c.zone;
  }
  const double far = InterpolateCenturyLongitude(350, 5, 41);
  EXPECT_TRUE(far >= 0 && far < 360) << far;
  EXPECT_EQ(InterpolateCenturyLongitude(359.5, 0.5, 0.75), 0.25);
  for (const double turns : {725.5, 1085.0, 360.0})
    EXPECT_EQ(FormatAngleParts(turns, 2).signNumber, 1) << turns;
  EXPECT_EQ(MakeCuspText(754.5).signNumber, 2);
  EXPECT_EQ(MakeCuspText(754.5).degreeText, "05");

  for (const char* century : {"1100.dat", "1800.dat"})
    std::filesystem::copy_file(std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / century, folder() / century);
  // Such records are refused before they reach the clock (see
  // ATimeOrPlaceOutOfRangeIsRefused); charts at the edges still accepted list every point
  // in a sign.
  WriteJob({BirthAt({12, 5, 1850}, 23, 59, "-14.00"), BirthAt({12, 5, 1150}, 0, 30, "14.00")});
  for (const int number : {1, 2}) ASSERT_TRUE(Compute(1, number)) << number;
  int listed = 0;
  for (const std::string& line : ListingLines()) {
    if (line.size() < 13 || line.compare(11, 2, ": ") != 0) continue;  // a point's label
    ++listed;
    bool has_sign = false;
    for (int sign = 1; sign <= 12; ++sign) has_sign = has_sign || line.find(SignText(sign)) != std::string::npos;
    EXPECT_TRUE(has_sign) << line;
  }
  EXPECT_EQ(listed, 26) << "thirteen points a chart";
}

// Guards positions that are not numbers reaching the listing: an eccentricity that the
// file allows at its epoch but that runs away within the centuries gave NaN longitudes.
TEST_F(ComputeChartTest, ChartWhosePositionsAreNotNumbersIsRefusedNotListed) {
  OrbitalElementsTable elements = testing::SyntheticElementTable();
  elements.bodies[static_cast<std::size_t>(ElementBody::Earth)].kepler.eccentricity.a1 = 1E300;
  testing::WriteBytes(folder() / "dati.sys", FormatElementFile(elements));
  WriteJob({RecordFields{}});
  const ChartResult chart = Compute(1);
  EXPECT_FALSE(chart);
  EXPECT_EQ(chart.error, "Le posizioni calcolate non sono numeri validi: non posso calcolare il tema.");
  for (const std::string& line : ListingLines()) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

}  // namespace
}  // namespace zephon
