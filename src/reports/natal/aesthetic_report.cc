/*
 * Reduces the chart to whole degrees, searches it for aspects and requests the matching
 * paragraphs. The entry function has the chart analysed without an aspect search and then runs its
 * own scan, because conjunctions, oppositions and the angles follow rules of their own here. One
 * pass over the pairs fills both the dominant planets and the aspect paragraphs; the latter are
 * held back until the dominant planets and the houses are printed.
 */
#include "reports/natal/aesthetic_report.h"

#include <algorithm>
#include <cmath>

#include "reports/natal/natal_analysis.h"
#include "reports/natal/natal_report_output.h"

namespace zephon {
namespace {

namespace point = report_point;

// The closing paragraph of "ASPETTI.es1", after the 132 of the aspects (121 is the
// harmonious Saturn-Uranus aspect).
constexpr int kClosingParagraph = 133;

enum class Element { Fire = 1, Earth = 2, Air = 3, Water = 4 };

// Elements repeat every four signs: sign 8 gives 7 % 4 + 1 = 4, Water. Sign 0 would give 0, which
// is no element, so the caller must exclude it first.
Element ElementOf(int sign) { return static_cast<Element>((sign - 1) % 4 + 1); }

// "ascend.es1" paragraph of the elements of the Sun and the Ascendant, in either order.
int ElementPairParagraph(Element a, Element b) {
  // Ten rows hold each unordered pair once: four of equal elements and six mixed. The search
  // compares both ways round, so a mixed pair needs no mirrored row.
  struct Row {
    Element first, second;
    int paragraph;
  };
  static constexpr Row kRows[] = {
      {Element::Water, Element::Water, 15}, {Element::Fire, Element::Fire, 16},
      {Element::Air, Element::Air, 17},     {Element::Earth, Element::Earth, 18},
      {Element::Water, Element::Air, 19},   {Element::Water, Element::Fire, 20},
      {Element::Water, Element::Earth, 21}, {Element::Air, Element::Fire, 22},
      {Element::Air, Element::Earth, 23},   {Element::Fire, Element::Earth, 24},
  };
  for (const Row& row : kRows)
    if ((row.first == a && row.second == b) || (row.first == b && row.second == a)) return row.paragraph;
  return 0;
}

// The search positions in whole degrees: a planet at the ordinal of the degree it
// stands in (1 to 360), the Sun one further, the angles as their whole-degree cusps.
std::array<int, kSearchPositions + 1> WholeDegreePositions(const NatalAnalysis& a) {
  std::array<int, kSearchPositions + 1> positions{};
  for (int position = 1; position <= kSearchPositions; ++position) {
    const int planet = PlanetOfSearchPosition(position);
    if (planet == 0) continue;
    // The cast drops the fraction: a planet at 10.7 becomes 11, the Sun at 10.7 becomes 12. The
    // Sun at 359.4 gives 361, which wraps to 1.
    int whole = static_cast<int>(a.reportPoints[planet]) + (planet == point::kSun ? 2 : 1);
    if (whole > 360) whole -= 360;
    positions[position] = whole;
  }
  positions[kSearchAscendant] = a.cuspsByHouse[1];
  positions[kSearchMidheaven] = a.cuspsByHouse[10];
  return positions;
}

// A conjunction is tense for these pairs of search positions, harmonious otherwise.
bool TenseConjunction(int first, int second) {
  // The cases are search positions, not planet numbers: 9 is Saturn, whose planet number is 7. The
  // pair arrives with first below second, so Venus with the Ascendant is looked up under Venus and
  // comes out harmonious.
  switch (first) {
    case 1: return second == 11 || second == 12;                 // Sun: Neptune, Pluto
    case 2: return second == 9 || second == 11 || second == 12;  // Moon: Saturn, Neptune, Pluto
    case 4:                                                      // Venus
    case 6: return second >= 9;                                  // Ascendant: Saturn to Pluto
    case 5: return second >= 8;                                  // Mars: Jupiter to Pluto
    default: return false;
  }
}

// Conjunctions are settled by TenseConjunction before this is asked; what remains outside the
// three, the quincunx included, counts as tense.
bool IsHarmonious(Aspect aspect) {
  return aspect == Aspect::Semisextile || aspect == Aspect::Sextile || aspect == Aspect::Trine;
}

struct AestheticScan {
  std::array<bool, kPlanets + 1> dominant{};
  std::vector<int> aspectParagraphs;
};

// A planet is dominant when conjunct an angle within its orb, or opposite one within
// 177 to 183 degrees.
void MarkDominant(AestheticScan& scan, int first, int second, Aspect aspect, double d) {
  // Equal answers mean two planets or the two angles; neither pair can make a planet dominant.
  if (IsAngleSearchPosition(first) == IsAngleSearchPosition(second)) return;
  // This narrows the preference orb but never widens it, since the aspect has already passed its
  // own band. Values above 180 do occur, because separations up to 190 are not folded.
  if (aspect == Aspect::Opposition && (d < 177 || d > 183)) return;
  scan.dominant[PlanetOfSearchPosition(IsAngleSearchPosition(first) ? second : first)] = true;
}

AestheticScan ScanAspects(const NatalAnalysis& a, const Preferences& preferences) {
  const auto positions = WholeDegreePositions(a);
  AestheticScan scan;
  for (int first = 1; first < kSearchPositions; ++first) {
    for (int second = first + 1; second <= kSearchPositions; ++second) {
      const double d = SearchSeparation(positions[first], positions[second]);
      const Aspect aspect = ClassifyAspect(d, preferences.aspectOrbs, AspectTests::HarmoniousFirstZeroQuincunx);
      if (aspect == Aspect::None) continue;
      // Marking comes before the skips below: an opposition to an angle prints no aspect paragraph
      // but can still make the planet dominant.
      if (aspect == Aspect::Conjunction || aspect == Aspect::Opposition) MarkDominant(scan, first, second, aspect, d);
      const bool with_angle = IsAngleSearchPosition(first) || IsAngleSearchPosition(second);
      if (aspect == Aspect::Opposition && with_angle) continue;
      // The Sun and Venus keep only their conjunction.
      if (first == 1 && second == 4 && aspect != Aspect::Conjunction) continue;
      const bool tense = aspect == Aspect::Conjunction ? TenseConjunction(first, second) : !IsHarmonious(aspect);
      // Two paragraphs for each pair, harmonious odd and tense even. Sun-Moon, rank 1, has 1 and
      // 2; Neptune-Pluto, rank 66, has 131 and 132.
      scan.aspectParagraphs.push_back(2 * (PairRank(first, second) - 1) + (tense ? 2 : 1));
    }
  }
  return scan;
}

// The variant is drawn when exactly one planet is dominant, so the shared random sequence advances
// in that case alone. With none, nothing is printed; otherwise each dominant planet follows with
// its own paragraph, 4 to 13.
void PrintDominantPlanets(NatalReportOutput& out, const AestheticScan& scan, VariantGenerator& variants) {
  const auto count = std::count(scan.dominant.begin(), scan.dominant.end(), true);
  if (count >= 2) out.Print("DOMINANT.es1", 3);
  if (count == 1) out.Print("DOMINANT.es1", variants.ChooseVariant(2));
  for (int planet = 1; planet <= kPlanets; ++planet)
    if (scan.dominant[planet]) out.Print("DOMINANT.es1", planet + 3);
}

void PrintHouses(NatalReportOutput& out, const NatalAnalysis& a) {
  out.Print("CASE.es1", 1);
  // After the opening paragraph come three blocks of ten: 2 to 11 for the first house, 12 to 21
  // for the sixth, 22 to 31 for the twelfth.
  for (int planet = 1; planet <= kPlanets; ++planet) {
    switch (a.pointHouses[planet]) {
      case 1: out.Print("CASE.es1", planet + 1); break;
      case 6: out.Print("CASE.es1", planet + 11); break;
      case 12: out.Print("CASE.es1", planet + 21); break;
      default: break;
    }
  }
}

}  // namespace

void WriteAestheticReport(SystemState& state) {
  NatalReportOutput out(state, {});
  const NatalAnalysis a = AnalyseNatalChart(state.chart, state.preferences, {.aspectSearch = false});
  const int sun_sign = a.pointSigns[point::kSun];
  const int ascendant_sign = a.cuspSigns[1];

  out.Print("soleseg.es1", 1);
  out.Print("soleseg.es1", OffsetParagraph(1, sun_sign));
  out.Print("ascend.es1", 1);
  out.Print("ascend.es1", OffsetParagraph(1, ascendant_sign));
  // Equal signs print two paragraphs: both in sign 5 give 14 here and then 16, Fire with Fire.
  if (sun_sign == ascendant_sign) out.Print("ascend.es1", 14);
  if (sun_sign != 0 && ascendant_sign != 0)
    out.Print("ascend.es1", ElementPairParagraph(ElementOf(sun_sign), ElementOf(ascendant_sign)));
  out.Print("LUVE.es1", a.pointSigns[point::kMoon]);
  // The Moon's signs use 1 to 12 of this library, so Venus is offset by 12.
  out.Print("LUVE.es1", OffsetParagraph(12, a.pointSigns[point::kVenus]));
  const AestheticScan scan = ScanAspects(a, state.preferences);
  PrintDominantPlanets(out, scan, state.variants);
  PrintHouses(out, a);
  for (int paragraph : scan.aspectParagraphs) out.Print("ASPETTI.es1", paragraph);
  out.Print("ASPETTI.es1", kClosingParagraph);
  out.TellMissingLibraries();
}

}  // namespace zephon
