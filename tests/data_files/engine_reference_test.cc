// The chart engine with the shipped "dati.sys" and century files against the tables of
// reference positions: each moment becomes a job record at Greenwich (zone 0) and the
// engine's stage-one positions are compared with the reference.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/system_state.h"
#include "engine/compute_chart.h"
#include "engine/orbital_elements.h"
#include "expect_near.h"
#include "reference_positions.h"
#include "temp_folder.h"

namespace zephon {
namespace {

namespace fs = std::filesystem;
using testing::AngleDifferenceDeg;
using testing::ReferenceMoment;

// "-9.5312": hours, minutes and seconds of time, east negative.
std::string LongitudeText(double east_longitude_deg) {
  const long seconds = std::lround(std::fabs(east_longitude_deg) * 240);
  char text[48];
  std::snprintf(text, sizeof text, "%s%ld.%02ld%02ld", east_longitude_deg > 0 ? "-" : "", seconds / 3600,
                seconds / 60 % 60, seconds % 60);
  return text;
}

// "-41.54": degrees and minutes, south negative.
std::string LatitudeText(double latitude_deg) {
  const long minutes = std::lround(std::fabs(latitude_deg) * 60);
  char text[48];
  std::snprintf(text, sizeof text, "%s%ld.%02ld", latitude_deg < 0 ? "-" : "", minutes / 60, minutes % 60);
  return text;
}

std::string JobRecord(const ReferenceMoment& m) {
  namespace c = chart_record;
  std::string record;
  SetField(record, c::kProgramCode, " 1 ");
  SetField(record, c::kName, "Riferimento");
  SetField(record, c::kBirthplace, "Riferimento");
  SetField(record, c::kDay, std::to_string(m.day));
  SetField(record, c::kMonth, std::to_string(m.month));
  SetField(record, c::kYear, std::to_string(m.year));
  SetField(record, c::kHour, std::to_string(m.hour));
  SetField(record, c::kMinutes, std::to_string(m.minute));
  SetField(record, c::kSeconds, std::to_string(m.second));
  SetField(record, c::kZone, "0");
  SetField(record, c::kLongitude, LongitudeText(m.east_longitude_deg));
  SetField(record, c::kLatitude, LatitudeText(m.latitude_deg));
  SetField(record, c::kSecondPlace, "");
  return record;
}

struct PointCheck {
  const char* name;
  int slot;  // stage-one slot of chartPoints
  int reference;
  int first_year, last_year;
  double tolerance_arcsec;
};

// The engine's own theories from 1900, run at Terrestrial Time; before, the century
// files (whose Moon is interpolated linearly between midnights). The Moon's main terms
// drift from the reference by up to about 25" in the 2040s, and its checks stop with
// 2049, beyond which the Delta T the engine predicts and the reference's part ways.
// Where a figure is above one arc-minute it is the limit of the model, not of the data:
// - Mars has no correction series, and the Earth's orbit none either, so Jupiter's pull
//   on Mars and the Earth's own wobble stay in; Saturn keeps what five terms cannot hold
//   of Jupiter's pull;
// - near 60 degrees of latitude the Ascendant magnifies any error of the sidereal time
//   and the obliquity.
constexpr PointCheck kChecks[] = {
    {"Sun", 1, 0, 1900, 2050, 5},         {"Moon", 2, 1, 1900, 2049, 30},
    {"Mercury", 3, 2, 1900, 2100, 60},    {"Venus", 4, 3, 1900, 2100, 60},
    {"Mars", 5, 4, 1900, 2100, 190},      {"Jupiter", 6, 5, 1900, 2100, 60},
    {"Saturn", 7, 6, 1900, 2100, 80},     {"Uranus", 8, 7, 1900, 2100, 60},
    {"Neptune", 9, 8, 1900, 2100, 60},    {"Pluto", 10, 9, 1900, 2100, 60},
    {"Midheaven", 12, 11, 1900, 2100, 60}, {"Ascendant", 13, 12, 1900, 2100, 65},
    {"Sun (century files)", 1, 0, 1000, 1899, 4},
    {"Moon (century files)", 2, 1, 1000, 1899, 900},
    {"Mars (century files)", 5, 4, 1000, 1899, 72},
};

class EngineReferenceTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    LinkFiles(ZEPHON_SOURCE_DATA_DIR, {"dati.sys", "1000.dat", "1100.dat", "1200.dat", "1300.dat", "1400.dat",
                                       "1500.dat", "1600.dat", "1700.dat", "1800.dat"});
  }

 public:
  // The chart's positions as the research run computes them, over the shipped elements.
  static PositionsResult Positions(SystemState& state, const std::string& record) {
    const ElementTableResult elements = ReadElementFile(state.elementFile);
    if (!elements) return PositionsResult::Failure(elements.error);
    std::string listing;
    return ComputeChartPositions(state, record, 1, **elements, OutputChannel(listing, false));
  }
};

// The intermediate cusps take a fixed obliquity of 23.45 degrees and the sidereal time
// to the next whole second, so they follow the reference only loosely.
constexpr double kIntermediateCuspToleranceArcsec = 900;

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Every moment of the table against the checks above and the intermediate cusps; prints
// the largest and the median error of each check.
void ExpectReferencePositions(const char* table) {
  double largest_arcsec[std::size(kChecks)] = {};
  std::vector<double> errors_arcsec[std::size(kChecks)];
  double largest_cusp_arcsec = 0;
  for (const ReferenceMoment& m : testing::LoadReferencePositions(table)) {
    SystemState state;
    const auto positions = EngineReferenceTest::Positions(state, JobRecord(m));
    ASSERT_TRUE(positions) << m.day << "/" << m.month << "/" << m.year;
    const double cusps_deg[4] = {positions->cusps.eleventh_deg, positions->cusps.twelfth_deg,
                                 positions->cusps.second_deg, positions->cusps.third_deg};
    for (int cusp = 0; cusp < 4; ++cusp) {
      const double expected = m.longitude_deg[static_cast<int>(testing::ReferencePoint::Cusp11) + cusp];
      const double error_arcsec = AngleDifferenceDeg(cusps_deg[cusp], expected) * 3600;
      largest_cusp_arcsec = std::max(largest_cusp_arcsec, std::fabs(error_arcsec));
      EXPECT_LE(std::fabs(error_arcsec), kIntermediateCuspToleranceArcsec)
          << "cusp " << cusp << " on " << m.day << "/" << m.month << "/" << m.year << ": expected " << expected
          << ", actual " << cusps_deg[cusp] << ", difference " << error_arcsec << "\"";
    }
    for (std::size_t c = 0; c < std::size(kChecks); ++c) {
      const PointCheck& check = kChecks[c];
      if (m.year < check.first_year || m.year > check.last_year) continue;
      const double actual = state.chart.chartPoints[check.slot];
      const double expected = m.longitude_deg[check.reference];
      const double error_arcsec = AngleDifferenceDeg(actual, expected) * 3600;
      largest_arcsec[c] = std::max(largest_arcsec[c], std::fabs(error_arcsec));
      errors_arcsec[c].push_back(std::fabs(error_arcsec));
      EXPECT_LE(std::fabs(error_arcsec), check.tolerance_arcsec)
          << check.name << " on " << m.day << "/" << m.month << "/" << m.year << " " << m.hour << ":" << m.minute
          << ":" << m.second << " UT, latitude " << m.latitude_deg << ": expected " << expected << ", actual " << actual
          << ", difference " << error_arcsec << "\"";
    }
  }
  for (std::size_t c = 0; c < std::size(kChecks); ++c)
    std::printf("%-22s %d-%d largest error %7.1f\" (tolerance %g\"), median %5.1f\"\n", kChecks[c].name,
                kChecks[c].first_year, kChecks[c].last_year, largest_arcsec[c], kChecks[c].tolerance_arcsec,
                Median(errors_arcsec[c]));
  std::printf("%-22s 1000-2100 largest error %7.1f\" (tolerance %g\")\n", "Cusps 11, 12, 2, 3", largest_cusp_arcsec,
              kIntermediateCuspToleranceArcsec);
}

TEST_F(EngineReferenceTest, ShippedFilesGiveTheReferencePositions) {
  ExpectReferencePositions(testing::kReferencePositionsFile);
}

// Faults guarded, with the table of clock times with seconds:
// - the bodies were computed at the whole minute of the Greenwich clock (the sidereal
//   time already counted the seconds), so a birth at hh:mm:ss put the Moon up to 44"
//   off (its theory alone stays within 30") and doubled the Sun's median error;
// - from 12/13 January to 28 February of 1000, 1100, 1300, 1400 and 1500 the second day
//   count lay a day behind the Gregorian calendar, and before 12 January 1000 it read
//   the date in the Julian calendar, five days ahead: the Sun of the century files was
//   one degree off, five in the first days of 1000.
TEST_F(EngineReferenceTest, ShippedFilesGiveTheReferencePositionsAtClockSeconds) {
  ExpectReferencePositions(testing::kSecondsReferencePositionsFile);
}

// Four charts of the engine's theories against a published ephemeris: JPL's DE431 as
// the Swiss Ephemeris 2.10.03 files hold it, apparent geocentric longitudes of the true
// equinox of date, rounded to the second of arc. 1900 to 2000 at the Greenwich moment
// with the measured Delta T; 2040 at the Greenwich moment plus the engine's 79.5
// seconds, since the Delta T of a future date is a prediction (the ephemeris' own is
// 71.9 seconds, which moves the Moon 4").
struct PublishedChart {
  int day, month, year, hour, minute;  // Greenwich
  int sun[3], moon[3];                 // degrees, minutes, seconds of arc
};

constexpr PublishedChart kPublishedCharts[] = {
    {1, 1, 1900, 12, 0, {280, 39, 48}, {279, 36, 59}},
    {15, 6, 1950, 18, 30, {84, 4, 7}, {85, 17, 38}},
    {1, 1, 2000, 12, 0, {280, 22, 8}, {223, 19, 26}},
    {15, 7, 2040, 6, 0, {113, 22, 25}, {178, 14, 32}},
};

// What the listing promises for the Sun, and the Moon's main terms at their limit.
constexpr double kPublishedSunToleranceArcsec = 5;
constexpr double kPublishedMoonToleranceArcsec = 30;

double DegreesOf(const int (&dms)[3]) { return dms[0] + dms[1] / 60.0 + dms[2] / 3600.0; }

TEST_F(EngineReferenceTest, SunAndMoonOfFourChartsAgainstAPublishedEphemeris) {
  for (const PublishedChart& c : kPublishedCharts) {
    ReferenceMoment m;
    m.day = c.day;
    m.month = c.month;
    m.year = c.year;
    m.hour = c.hour;
    m.minute = c.minute;
    m.latitude_deg = 45;
    SystemState state;
    ASSERT_TRUE(Positions(state, JobRecord(m))) << c.year;
    const std::string when = std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year);
    testing::ExpectNearAngle("Sun on " + when, DegreesOf(c.sun), state.chart.chartPoints[1],
                             kPublishedSunToleranceArcsec / 3600);
    testing::ExpectNearAngle("Moon on " + when, DegreesOf(c.moon), state.chart.chartPoints[2],
                             kPublishedMoonToleranceArcsec / 3600);
  }
}

// Fault guarded: beyond the polar circles about one chart in five got the Descendant as
// its Ascendant (15/01/1988 09:00 UT at 69 39 N, 18 57 E listed 12 Libra; the eastern
// horizon is at 12 Aries). The Ascendant is the eastern horizon's point at every latitude.
// Close to the polar circles, when the ecliptic nearly lies along the horizon, the
// Ascendant magnifies the small differences of sidereal time and obliquity far more than
// at 60 degrees (up to 14 arc-minutes here); a point on the wrong side is 180 degrees off.
constexpr double kPolarAscendantToleranceArcsec = 1800;

TEST_F(EngineReferenceTest, PolarAscendantIsTheEasternHorizonPoint) {
  double largest_arcsec = 0;
  for (const ReferenceMoment& m : testing::LoadReferencePositions(testing::kPolarReferencePositionsFile)) {
    SystemState state;
    ASSERT_TRUE(Positions(state, JobRecord(m))) << m.hour << " UT at " << m.latitude_deg;
    const double expected = m[testing::ReferencePoint::Ascendant];
    const double actual = state.chart.chartPoints[chart_points::LongitudeSlot(ListingPoint::Ascendant)];
    const double error_arcsec = AngleDifferenceDeg(actual, expected) * 3600;
    largest_arcsec = std::max(largest_arcsec, std::fabs(error_arcsec));
    EXPECT_LE(std::fabs(error_arcsec), kPolarAscendantToleranceArcsec)
        << m.day << "/" << m.month << "/" << m.year << " " << m.hour << ":00 UT, latitude " << m.latitude_deg
        << ": expected " << expected << ", actual " << actual << ", difference " << error_arcsec << "\"";
  }
  std::printf("Polar Ascendant, 66-89.9 degrees: largest error %.1f\" (tolerance %g\")\n", largest_arcsec,
              kPolarAscendantToleranceArcsec);
}

}  // namespace
}  // namespace zephon
