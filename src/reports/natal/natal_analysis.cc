/*
 * Reduces a computed chart to the numbered signs, houses, cusps, aspects and angle contacts from
 * which the natal reports choose their paragraphs. AnalyseNatalChart fills one NatalAnalysis in
 * steps that build on each other: longitudes and cusps, then signs and houses, then search
 * positions, then the optional aspect search, and last the counts per house and sign. The small
 * helpers are shared with reports that run their own search, so their numbering of contacts and
 * their use of 0 for "none" must stay the same for all callers.
 */
#include "reports/natal/natal_analysis.h"

#include "common/chart_exchange_set.h"
#include "common/italian_names.h"
#include "common/numeric.h"

namespace zephon {
namespace {

// The engine raises a cusp of 359.x to 360: it stands at the start of Ariete.
int SignOfCusp(int cusp_deg) { return SignOfLongitude(cusp_deg == 360 ? 0 : cusp_deg); }

// With the shift the sum can leave the circle at either end, so it is reduced modulo 360: 355 with
// a shift of 10 gives 5. Without it a single turn is taken off.
double LongitudeForHouseTest(double longitude_deg, const Preferences& preferences, bool house_shift) {
  if (house_shift) return ReduceModulo(longitude_deg + preferences.HouseShift(), 360);
  return longitude_deg >= 360 ? longitude_deg - 360 : longitude_deg;
}

// A conjunction is tense when Mars, Saturn, Uranus, Neptune or Pluto takes part.
bool TenseConjunction(int first, int second) {
  // These are search positions, not report point numbers: Saturn is 7 in report order but lies in
  // the range from 9 up here.
  auto tense = [](int position) { return position == 5 || position >= 9; };
  return tense(first) || tense(second);
}

// A conjunction falls to the default; SearchAspects settles it by the bodies involved and does not
// ask here.
bool IsTense(Aspect aspect) {
  switch (aspect) {
    case Aspect::Semisquare:
    case Aspect::Square:
    case Aspect::Sesquiquadrate:
    case Aspect::Quincunx:
    case Aspect::Opposition: return true;
    default: return false;
  }
}

// Appends in pair order, first position before second. The contact is stored before oppositions to
// an angle are dropped, so these still reach angleParagraphs.
void SearchAspects(NatalAnalysis& analysis, const Preferences& preferences) {
  const auto& positions = analysis.aspectPositions;
  for (int first = 1; first < kSearchPositions; ++first) {
    for (int second = first + 1; second <= kSearchPositions; ++second) {
      const double d = SearchSeparation(positions[first], positions[second]);
      const Aspect aspect = ClassifyAspect(d, preferences.aspectOrbs, AspectTests::ByAngle);
      if (aspect == Aspect::None) continue;
      if (const int contact = AngleContact(first, second, aspect)) analysis.angleParagraphs.push_back(contact);
      if (IsOppositionToAnAngle(first, second, aspect)) continue;
      const bool tense = aspect == Aspect::Conjunction ? TenseConjunction(first, second) : IsTense(aspect);
      const int rank = PairRank(first, second);
      // A pair of rank 10 selects 19 when harmonious and 20 when tense. This list and aspectPairs
      // must grow together, since the medical report reads both with one index.
      analysis.aspectParagraphs.push_back(tense ? 2 * rank : 2 * rank - 1);
      analysis.aspectPairs.push_back({first, second, aspect});
    }
  }
}

}  // namespace

std::string_view SignName(int sign) {
  return sign >= 1 && sign <= 12 ? kReportSignNames[static_cast<std::size_t>(sign)] : std::string_view();
}

// Written as a negated range so that a NaN also gives 0. A longitude of 360 gives 0 too, so
// callers reduce it first.
int SignOfLongitude(double longitude_deg) {
  if (!(longitude_deg >= 0 && longitude_deg < 360)) return 0;
  return static_cast<int>(longitude_deg / 30) + 1;
}

// Without the test, a missing Moon sign with offset 14 would select paragraph 14, which belongs to
// the Sun in Pesci.
int OffsetParagraph(int offset, int number) { return number == 0 ? 0 : offset + number; }

// Subtracting 1 before the remainder keeps Pluto at 10: contact 40 gives 39 % 10 + 1 = 10, where a
// plain remainder would give 0.
int PlanetOfAngleContact(int angle_paragraph) { return (angle_paragraph - 1) % 10 + 1; }

// Accepts the angle in either place of the pair. Mars, planet 5, opposite the Midheaven gives 5 +
// 10 + 20 = 35.
int AngleContact(int first, int second, Aspect aspect) {
  if (aspect != Aspect::Conjunction && aspect != Aspect::Opposition) return 0;
  if (IsAngleSearchPosition(first) == IsAngleSearchPosition(second)) return 0;  // no angle, or both
  const int angle = IsAngleSearchPosition(first) ? first : second;
  const int planet = PlanetOfSearchPosition(angle == first ? second : first);
  const int on_midheaven = angle == kSearchMidheaven ? 10 : 0;
  const int opposite = aspect == Aspect::Opposition ? 20 : 0;
  return planet + on_midheaven + opposite;
}

bool IsOppositionToAnAngle(int first, int second, Aspect aspect) {
  return aspect == Aspect::Opposition && (IsAngleSearchPosition(first) || IsAngleSearchPosition(second));
}

// Copies the whole-degree cusps into the array of doubles passed to HouseOfLongitude; element 0
// stays 0.
int HouseOf(double longitude_deg, const std::array<int, 13>& cusps_by_house) {
  std::array<double, 13> cusps{};
  for (std::size_t h = 1; h <= 12; ++h) cusps[h] = cusps_by_house[h];
  return HouseOfLongitude(longitude_deg, cusps);
}

NatalAnalysis AnalyseNatalChart(const ChartState& chart, const Preferences& preferences, AnalysisOptions options) {
  NatalAnalysis analysis;
  // Report order: the planet order (Sun .. Pluto, node), then the two angles.
  for (int point = 1; point <= report_point::kNode; ++point)
    analysis.reportPoints[point] = chart.Longitude(kPlanetOrder[static_cast<std::size_t>(point - 1)]);
  analysis.reportPoints[report_point::kAscendant] = chart.Longitude(AspectPoint::Ascendant);
  analysis.reportPoints[report_point::kMidheaven] = chart.Longitude(AspectPoint::Midheaven);
  for (int house = 1; house <= 12; ++house) analysis.cuspsByHouse[house] = static_cast<int>(Fix(chart.HouseCusp(house)));

  for (int point = 1; point <= 12; ++point) analysis.pointSigns[point] = SignOfLongitude(analysis.reportPoints[point]);
  for (int planet = 1; planet <= kPlanets; ++planet) {
    // The shift affects the house lookup alone: signs and aspect positions are taken from the
    // unshifted longitude.
    const double longitude = LongitudeForHouseTest(analysis.reportPoints[planet], preferences, options.houseShift);
    analysis.pointHouses[planet] = HouseOf(longitude, analysis.cuspsByHouse);
  }
  for (int house = 1; house <= 12; ++house) analysis.cuspSigns[house] = SignOfCusp(analysis.cuspsByHouse[house]);

  for (int position = 1; position <= kSearchPositions; ++position) {
    const int planet = PlanetOfSearchPosition(position);
    // The two angle positions yield planet 0 and are skipped here; they are filled below from
    // cusps 1 and 10, so aspects to angles are measured from whole degrees.
    if (planet != 0) analysis.aspectPositions[position] = analysis.reportPoints[planet];
  }
  analysis.aspectPositions[kSearchAscendant] = analysis.cuspsByHouse[1];
  analysis.aspectPositions[kSearchMidheaven] = analysis.cuspsByHouse[10];
  // The positions above are set even when the search is off, because the esoteric report runs its
  // own search over them.
  if (options.aspectSearch) SearchAspects(analysis, preferences);

  // A planet whose house is 0 is counted in element 0, which keeps it out of the stellium tests on
  // houses 1 to 12.
  for (int planet = 1; planet <= kPlanets; ++planet) ++analysis.planetsPerHouse[analysis.pointHouses[planet]];
  for (int planet = report_point::kSun; planet <= report_point::kMars; ++planet)
    ++analysis.planetsPerSign[analysis.pointSigns[planet]];
  return analysis;
}

}  // namespace zephon
