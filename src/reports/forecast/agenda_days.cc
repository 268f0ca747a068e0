/*
 * Builds the parts of an agenda day string: date head, category codes and Moon slots. Scoring
 * takes the day's positions and the natal chart through the category table, counting aspect
 * windows and natal houses alike, and turns the count into a four-character code. The Moon slots
 * use no tabulated Moon but compute it from a short series for each hour. The functions only
 * append, so the caller must add head, scores and Moon slots in that order: 6 + 48 characters put
 * the first slot at offset 54.
 */
#include "reports/forecast/agenda_days.h"

#include <span>

#include "common/numeric.h"

namespace zephon {
namespace {

// A window of separations, both bounds included.
struct SeparationWindow {
  double low_deg, high_deg;
};

// Centred on 0, 45, 90, 135 and 180 degrees, with an orb of 5 degrees, or 3 at 45 and 135.
constexpr SeparationWindow kAgendaHardWindows[] = {{0, 5}, {42, 48}, {85, 95}, {132, 138}, {175, 185}};
// Centred on 0, 60 and 120 degrees with an orb of 3; the next list leaves out the conjunction.
constexpr SeparationWindow kAgendaSoftWindows[] = {{0, 3}, {57, 63}, {117, 123}};
constexpr SeparationWindow kAgendaSextileTrineWindows[] = {{57, 63}, {117, 123}};

// Indexes of the transiting bodies in the day's positions and of the natal points.
constexpr int kMoon = static_cast<int>(EphemerisBody::Moon);
constexpr int kVenus = static_cast<int>(EphemerisBody::Venus);
constexpr int kMars = static_cast<int>(EphemerisBody::Mars);
// Index 11 is both the Ascendant and the first house cusp, which IsInNatalHouse reaches as 10 + 1.
constexpr int kNatalSun = 1, kNatalMoon = 2, kNatalMercury = 3, kNatalMars = 5, kNatalPluto = 10, kNatalAscendant = 11;

// One category: its codes, the bodies that score, the natal points they are measured
// from, the windows, and the natal houses they score in. Lists end at the first 0.
struct AgendaCategory {
  // Short initialisers are filled up with zeros, which end the lists. A body with index 0 could
  // therefore not be listed in bodies.
  std::string_view oneHit, manyHits;
  std::array<int, 2> bodies;
  std::array<int, 3> natalPoints;
  std::span<const SeparationWindow> windows;
  std::array<int, 2> houses;
};

// The empty first entry lets categories 1 to 12 index the table directly. The form for several
// hits drops the sign, so "SAL/" stands for two categories and only its place in the day string
// tells them apart.
constexpr std::array<AgendaCategory, kAgendaCategories + 1> kCategories = {{
    {},
    {"SAL-", "SAL/", {kMars}, {kNatalSun, kNatalAscendant, kNatalMars}, kAgendaHardWindows, {1, 8}},
    {"LIT-", "LIT/", {kMars}, {kNatalMoon}, kAgendaHardWindows, {7}},
    {"SAL+", "SAL/", {kVenus}, {kNatalSun, kNatalAscendant}, kAgendaSoftWindows, {6}},
    {"AMO+", "AMO/", {kMoon, kVenus}, {kNatalMoon}, kAgendaSoftWindows, {5, 7}},
    {"LAV-", "LAV/", {kMoon, kVenus}, {kNatalPluto}, kAgendaSextileTrineWindows, {6, 9}},
    {"STU+", "STU/", {kMoon, kVenus}, {kNatalPluto}, kAgendaSextileTrineWindows, {3, 9}},
    {"VIA+", "VIA/", {kMoon, kVenus}, {kNatalMercury}, kAgendaSextileTrineWindows, {9}},
    {"ACQ+", "ACQ/", {kMoon, kVenus}, {}, {}, {2}},
    {"CAS+", "CAS/", {kMoon, kVenus}, {}, {}, {4}},
    {"GIO+", "GIO/", {kMoon, kVenus}, {}, {}, {5, 8}},
    {"VIA-", "VIA/", {kVenus}, {}, {}, {3, 9}},
    {"FUR-", "FUR/", {kVenus}, {}, {}, {2, 8}},
}};

constexpr std::string_view kNoHit = "****";

// The lunar series: mean elements in seconds of arc, c0 + c1 T + c2 T^2, T in Julian
// centuries from Julian day 2415020.0.
struct MeanElement {
  // At gives seconds of arc, not reduced to one turn: the Moon's mean longitude grows by
  // 1732564379 / 36525, about 47435 seconds or 13.18 degrees a day.
  double c0, c1, c2;
  double At(double t) const { return c0 + c1 * t + c2 * t * t; }
};
constexpr MeanElement kMoonMeanLongitude = {973563, 1732564379, -4};
constexpr MeanElement kSunPerigee = {1012395, 6189, 0};
constexpr MeanElement kMoonNode = {933060, -6962911, 7.5};
constexpr MeanElement kMoonPerigee = {1203586, 14648523, -37};
constexpr MeanElement kMoonElongation = {1262655, 1602961611, -5};

// A periodic term: coefficient in seconds of arc times the sine of
// l x moonAnomaly + l' x sunAnomaly + F x latitudeArgument + D x elongation.
struct MoonTerm {
  // The second entry, for example, reads -4586.4 sin(l - 2D). The largest term, 22639.6 seconds,
  // shifts the Moon by up to 6.29 degrees.
  double coefficient;
  int moonAnomaly, sunAnomaly, latitudeArgument, elongation;
};
constexpr MoonTerm kMoonTerms[] = {
    {22639.6, 1, 0, 0, 0}, {-4586.4, 1, 0, 0, -2}, {2369.9, 0, 0, 0, 2}, {769, 2, 0, 0, 0},
    {-669, 0, 1, 0, 0},    {-411.6, 0, 0, 2, 0},   {-212, 2, 0, 0, -2},  {-206, 1, 1, 0, -2},
    {192, 1, 0, 0, 2},     {-165, 0, 1, 0, -2},    {148, 1, -1, 0, 0},   {-125, 0, 0, 0, 1},
    {-110, 1, 1, 0, 0},    {-55, 0, 0, 2, -2},     {-45, 1, 0, 2, 0},    {40, 1, 0, -2, 0},
};

// Answers yes or no, so one body and natal point give at most one hit; an empty list gives none.
bool HitsAWindow(double separation_deg, std::span<const SeparationWindow> windows) {
  for (const SeparationWindow& window : windows)
    if (separation_deg >= window.low_deg && separation_deg <= window.high_deg) return true;
  return false;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string AgendaDateHead(const CalendarDate& date) {
  const std::string month = std::to_string(date.month);
  // Zero before the day, blank before the month: the head must stay six characters long, as later
  // fields are found by position.
  return "-" + TwoDigits(date.day) + "-" + (month.size() < 2 ? " " : "") + month;
}

bool IsInNatalHouse(double lon_deg, int house, const AgendaNatal& natal) {
  // House 12 must not be passed, since its end would be index 23, one past the array. A longitude
  // exactly on a cusp counts in both houses that meet there.
  const double from = natal[static_cast<std::size_t>(10 + house)];
  const double to = natal[static_cast<std::size_t>(11 + house)];
  if (from <= lon_deg && lon_deg <= to) return true;
  // With cusps at 350 and 20, longitude 5 fails the plain test above but passes here through 0 <=
  // 5 <= 20.
  return from > 180 && to < 180 && ((from <= lon_deg && lon_deg <= 360) || (0 <= lon_deg && lon_deg <= to));
}

int AgendaCategoryHits(int category, const EphemerisDay& day, const AgendaNatal& natal) {
  const AgendaCategory& c = kCategories[static_cast<std::size_t>(category)];
  int hits = 0;
  for (int body : c.bodies) {
    if (body == 0) break;
    const double lon = day.longitude_deg[static_cast<std::size_t>(body)];
    for (int point : c.natalPoints) {
      if (point == 0) break;
      // For category 3, Venus at 100 and the natal Sun at 160 are 60 apart, one hit; Venus also in
      // house 6 makes two and the code "SAL/".
      if (HitsAWindow(FoldedSeparation(lon, natal[static_cast<std::size_t>(point)]), c.windows)) ++hits;
    }
    for (int house : c.houses) {
      if (house == 0) break;
      if (IsInNatalHouse(lon, house, natal)) ++hits;
    }
  }
  return hits;
}

void ScoreAgendaDay(std::string& day_string, const EphemerisDay& day, const AgendaNatal& natal) {
  for (int category = 1; category <= kAgendaCategories; ++category) {
    const int hits = AgendaCategoryHits(category, day, natal);
    const AgendaCategory& c = kCategories[static_cast<std::size_t>(category)];
    day_string += hits == 0 ? kNoHit : hits == 1 ? c.oneHit : c.manyHits;
  }
}

double AgendaMoonLongitude(double day_offset, double hour) {
  // Julian days begin at noon, hence the 0.5: at 12 h it cancels the half day and leaves
  // day_offset itself.
  const double t = (day_offset + ConvertDegMinToDegrees(hour) / 24 - 0.5) / 36525;
  const double mean_longitude = kMoonMeanLongitude.At(t);
  const double elongation_arcsec = kMoonElongation.At(t);
  // The arguments in degrees, not reduced: SinDegrees takes any angle.
  const double l = (mean_longitude - kMoonPerigee.At(t)) / 3600;
  // The Moon's mean longitude less its elongation is the Sun's mean longitude; taking off the
  // perigee leaves the Sun's anomaly.
  const double l_sun = (mean_longitude - elongation_arcsec - kSunPerigee.At(t)) / 3600;
  const double f = (mean_longitude - kMoonNode.At(t)) / 3600;
  const double d = elongation_arcsec / 3600;
  double perturbation = 0;
  for (const MoonTerm& term : kMoonTerms)
    perturbation += term.coefficient * SinDegrees(term.moonAnomaly * l + term.sunAnomaly * l_sun +
                                                  term.latitudeArgument * f + term.elongation * d);
  const double lambda = (mean_longitude + perturbation) / 3600;
  // Takes out whole turns: 725 becomes 725 - 720 = 5.
  return lambda - 360 * Int(lambda / 360);
}

char MoonPhaseLetter(double moon_deg, double sun_deg) {
  // With the Sun at 300 the opposite point is 480 - 360 = 120, so the waxing half runs through 0:
  // a Moon at 350 or 50 gives C, one at 200 gives D.
  double opposite = sun_deg + 180;
  if (opposite >= 360) opposite -= 360;
  const bool waxing = sun_deg >= 180
                          ? (sun_deg <= moon_deg && moon_deg <= 360) || (0 <= moon_deg && moon_deg <= opposite)
                          : sun_deg <= moon_deg && moon_deg <= opposite;
  return waxing ? 'C' : 'D';
}

// Expects a longitude already reduced to one turn, as AgendaMoonLongitude returns it: 95 / 30 is
// 3.17, so sign 4.
int AgendaSignNumber(double lon_deg) { return static_cast<int>(Int(lon_deg / 30)) + 1; }

void AppendAgendaMoonSlots(std::string& day_string, long day_number, double sun_deg) {
  for (int hour : kAgendaMoonHours) {
    const double moon = AgendaMoonLongitude(static_cast<double>(day_number - kEphemerisDayZero), hour);
    const int sign = AgendaSignNumber(moon);
    day_string += MoonPhaseLetter(moon, sun_deg);
    // The trailing blank after a one-digit sign keeps each slot at four characters, so three slots
    // bring the string from 54 to 66.
    day_string += " " + std::to_string(sign) + (sign < 10 ? " " : "");
  }
}

}  // namespace zephon
