#include "reports/natal/work_report.h"

#include "reports/natal/natal_analysis.h"
#include "reports/natal/natal_report_output.h"

namespace zephon {
namespace {

namespace point = report_point;

// Each planet's library is its name followed by ".la1".
constexpr std::array<std::string_view, kPlanets + 1> kPlanetNames = {
    "", "Sole", "Luna", "Mercurio", "Venere", "Marte", "Giove", "Saturno", "Urano", "Nettuno", "Plutone"};

// Where a planet stands on an angle.
enum class AngleMark { None, Ascendant, Midheaven };

// "aspetti.la1" has three paragraphs per pair: harmonious, tense, conjunction.
enum class AspectKind { Harmonious = 1, Tense = 2, Conjunction = 3 };

struct WorkAspect {
  int paragraph;
  int planet;  // in whose section it is printed
};

struct WorkScan {
  std::array<AngleMark, kPlanets + 1> marks{};
  std::vector<WorkAspect> aspects;
};

AspectKind KindOf(Aspect aspect) {
  switch (aspect) {
    case Aspect::Conjunction: return AspectKind::Conjunction;
    case Aspect::Semisextile:
    case Aspect::Sextile:
    case Aspect::Trine: return AspectKind::Harmonious;
    default: return AspectKind::Tense;
  }
}

// A planet is marked within 5 degrees of a conjunction with an angle, or of an
// opposition to the Ascendant; the Midheaven's mark wins, its pair coming later.
void MarkAngle(WorkScan& scan, int first, int second, Aspect aspect, double d) {
  if (IsAngleSearchPosition(first) == IsAngleSearchPosition(second)) return;
  const int angle = IsAngleSearchPosition(first) ? first : second;
  const int planet = PlanetOfSearchPosition(angle == first ? second : first);
  if (aspect == Aspect::Opposition && (angle == kSearchMidheaven || d < 175 || d > 185)) return;
  if (aspect == Aspect::Conjunction && d > 5) return;
  scan.marks[planet] = angle == kSearchAscendant ? AngleMark::Ascendant : AngleMark::Midheaven;
}

WorkScan ScanAspects(const NatalAnalysis& a, const Preferences& preferences) {
  WorkScan scan;
  for (int first = 1; first < kSearchPositions; ++first) {
    for (int second = first + 1; second <= kSearchPositions; ++second) {
      const double d = SearchSeparation(a.aspectPositions[first], a.aspectPositions[second]);
      const Aspect aspect = ClassifyAspect(d, preferences.aspectOrbs, AspectTests::HarmoniousFirst);
      if (aspect == Aspect::None) continue;
      if (aspect == Aspect::Conjunction || aspect == Aspect::Opposition) MarkAngle(scan, first, second, aspect, d);
      if (IsAngleSearchPosition(first) || IsAngleSearchPosition(second)) continue;
      // Aspects with the Sun go to the other planet's section.
      const int planet = PlanetOfSearchPosition(first == 1 ? second : first);
      const int paragraph = 3 * (PairRank(first, second) - 1) + static_cast<int>(KindOf(aspect));
      scan.aspects.push_back({paragraph, planet});
    }
  }
  return scan;
}

std::string PlanetLibrary(int planet) { return std::string(kPlanetNames[static_cast<std::size_t>(planet)]) + ".la1"; }

// The Moon to Mars have their signs first in their libraries, the houses after them.
bool HasSignParagraphs(int planet) { return planet >= point::kMoon && planet <= point::kMars; }

void PrintPlanetSection(NatalReportOutput& out, const NatalAnalysis& a, const WorkScan& scan, int planet) {
  const std::string library = PlanetLibrary(planet);
  if (HasSignParagraphs(planet)) out.Print(library, a.pointSigns[planet]);
  if (scan.marks[planet] == AngleMark::None)
    out.Print(library, OffsetParagraph(HasSignParagraphs(planet) ? 12 : 0, a.pointHouses[planet]));
  for (const WorkAspect& aspect : scan.aspects)
    if (aspect.planet == planet) out.Print("aspetti.la1", aspect.paragraph);
}

}  // namespace

void WriteWorkReport(SystemState& state) {
  NatalReportOutput out(state, {});
  const NatalAnalysis a =
      AnalyseNatalChart(state.chart, state.preferences, {.houseShift = true, .aspectSearch = false});
  const WorkScan scan = ScanAspects(a, state.preferences);
  const int sun_sign = a.pointSigns[point::kSun];
  const int ascendant_sign = a.cuspSigns[1];

  out.Print("premessa.la1", 1);
  out.Print("sole_asc.LA1", sun_sign == 0 || ascendant_sign == 0 ? 0 : 12 * (sun_sign - 1) + ascendant_sign);
  out.Print("premessa.la1", 2);
  bool planet_on_midheaven = false;
  for (int planet = 1; planet <= kPlanets; ++planet) {
    if (scan.marks[planet] == AngleMark::None) continue;
    out.Print("dominant.la1", planet);
    if (scan.marks[planet] == AngleMark::Midheaven) {
      out.Print(PlanetLibrary(planet), HasSignParagraphs(planet) ? 22 : 10);  // its tenth house
      planet_on_midheaven = true;
    }
  }
  if (!planet_on_midheaven) {
    out.Print("cusp_dec.la1", a.cuspSigns[10]);
    out.Print("cusp_ses.LA1", a.cuspSigns[6]);
  }
  out.Print("premessa.la1", 3);
  for (int planet = 1; planet <= kPlanets; ++planet) PrintPlanetSection(out, a, scan, planet);
  out.Print("premessa.la1", 4);
  out.TellMissingLibraries();
}

}  // namespace zephon
