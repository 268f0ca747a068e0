/*
 * Turns a computed chart into the printed esoteric portrait. The chart is first reduced to an
 * EsotericChart, which holds signs, houses, aspect numbers and angle contacts; the printing
 * functions then read that structure and turn its numbers into paragraph numbers of one library. A
 * sign or house of 0 passes through OffsetParagraph as paragraph 0, so a point without a place
 * needs no special case when printing. The sign of the stored Chiron longitude marks retrograde
 * motion, so it must be read before WriteEsotericReport removes it.
 */
#include "reports/natal/esoteric_report.h"

#include <cmath>

#include "common/number_text.h"
#include "common/numeric.h"
#include "reports/natal/natal_analysis.h"
#include "reports/natal/natal_report_output.h"

namespace zephon {
namespace {

namespace point = report_point;

constexpr std::string_view kLibrary = "ESOTERICO.TXT";
// The closing paragraph. 543 is the Uranus-Neptune conjunction, which the closing once
// repeated.
constexpr int kClosingParagraph = 552;
// Aspect numbers start at 1, so their paragraphs start at 354, straight after the pair chosen with
// 351 + variant.
constexpr int kAspectParagraphOffset = 353;

// The five points beside the planets, 11 to 15 of the report's point table.
enum EsotericPoint { kNorthNode = 11, kChiron, kVertex, kPartOfFortune, kLilith, kEsotericPoints = kLilith };

// Both arrays are indexed by point number and start at zero, so a point that is skipped keeps 0,
// which selects no paragraph. Element 0 is unused.
struct EsotericChart {
  NatalAnalysis analysis;  // planets 1-10, cusps, stelliums, aspect positions
  std::array<int, kEsotericPoints + 1> signs{};   // 1-15
  std::array<int, kEsotericPoints + 1> houses{};  // 1-15
  double partOfFortune = 0;
  // Kept here because the chart's own longitude loses its sign before the sections are printed.
  bool chironRetrograde = false;
  // Aspect numbers 3p - 2 (conjunction), 3p - 1 (sextile, trine), 3p (square,
  // opposition) and angle contacts, in search order.
  std::vector<int> aspectNumbers;
  // Values 1 to 40 from AngleContact, printed as paragraphs 66 to 105.
  std::vector<int> angleContacts;
};

// Takes off one turn at most: 360 becomes 0 and 365 becomes 5, while a negative value is returned
// unchanged.
double Reduced(double longitude_deg) { return longitude_deg >= 360 ? longitude_deg - 360 : longitude_deg; }

// 3 conjunction, 2 sextile or trine, 1 square or opposition.
int AspectKind(Aspect aspect) {
  // The result is subtracted from 3p + 1, so for rank 1 a conjunction gives number 1, a trine 2
  // and a square 3. Whatever is not a conjunction, sextile or trine falls to 1, so the caller must
  // not pass None or a minor aspect.
  if (aspect == Aspect::Conjunction) return 3;
  return aspect == Aspect::Sextile || aspect == Aspect::Trine ? 2 : 1;
}

// Goes through the pairs of the twelve search positions and fills both lists. It needs
// analysis.aspectPositions already set, which AnalyseNatalChart does even with its own search
// switched off.
void SearchEsotericAspects(EsotericChart& chart, const Preferences& preferences) {
  const auto& positions = chart.analysis.aspectPositions;
  for (int first = 1; first < kSearchPositions; ++first) {
    for (int second = first + 1; second <= kSearchPositions; ++second) {
      // Folded at 180, unlike the other reports.
      const double d = FoldedSeparation(positions[first], positions[second], 180);
      const Aspect aspect = ClassifyAspect(d, preferences.aspectOrbs, AspectTests::MajorOnly);
      if (aspect == Aspect::None) continue;
      // Recorded before the test below, so an opposition to an angle still leaves its contact. A
      // conjunction with an angle goes into both lists.
      if (const int contact = AngleContact(first, second, aspect)) chart.angleContacts.push_back(contact);
      if (IsOppositionToAnAngle(first, second, aspect)) continue;
      chart.aspectNumbers.push_back(3 * PairRank(first, second) + 1 - AspectKind(aspect));
    }
  }
}

EsotericChart AnalyseEsotericChart(const ChartState& chart, const Preferences& preferences) {
  EsotericChart e;
  // The standard search is off because its paragraph numbering, two per pair, differs from the
  // three per pair used here.
  e.analysis = AnalyseNatalChart(chart, preferences, {.aspectSearch = false});
  const NatalAnalysis& a = e.analysis;
  for (int planet = 1; planet <= kPlanets; ++planet) {
    e.signs[static_cast<std::size_t>(planet)] = a.pointSigns[static_cast<std::size_t>(planet)];
    e.houses[static_cast<std::size_t>(planet)] = a.pointHouses[static_cast<std::size_t>(planet)];
  }
  e.partOfFortune = ComputePartOfFortune(chart.Longitude(AspectPoint::Sun), chart.Longitude(AspectPoint::Moon),
                                         chart.Longitude(AspectPoint::Ascendant));
  // A negative stored longitude means retrograde; the position itself is the absolute value, used
  // below.
  e.chironRetrograde = !chart.chironMissing && chart.chironLongitude < 0;
  const std::pair<EsotericPoint, double> others[] = {
      {kNorthNode, a.reportPoints[point::kNode]},
      {kChiron, std::fabs(chart.chironLongitude)},
      {kVertex, chart.vertexLongitude},
      {kPartOfFortune, e.partOfFortune},
      {kLilith, chart.lilithLongitude},
  };
  for (const auto& [which, longitude] : others) {
    // A Chiron not computed has neither sign nor house, so its sections print nothing.
    if (which == kChiron && chart.chironMissing) continue;
    // SignOfLongitude answers 0 for 360, and the Part of Fortune can be exactly 360, hence the
    // reduction first.
    e.signs[which] = SignOfLongitude(Reduced(longitude));
    e.houses[which] = HouseOf(Reduced(longitude), a.cuspsByHouse);
  }
  SearchEsotericAspects(e, preferences);
  return e;
}

void PrintExtraPoints(NatalReportOutput& out, const ChartState& chart, const EsotericChart& e) {
  const double node = e.analysis.reportPoints[point::kNode];
  double south_node = node + 180;
  // A node at 200 gives 380, then 20. An exact 360 is left alone, as FormatLongitudeInSign shows
  // it as 0 degrees Ariete.
  if (south_node > 360) south_node -= 360;
  std::string chiron = "non calcolato";
  if (!chart.chironMissing) {
    chiron = FormatLongitudeInSign(std::fabs(chart.chironLongitude));
    if (e.chironRetrograde) chiron += "  (RETROGRADO)";
  }
  out.PrintLine("LONGIT. PARTE DI FORTUNA : " + FormatLongitudeInSign(e.partOfFortune));
  out.PrintLine("LONGIT. VERTEX  : " + FormatLongitudeInSign(chart.vertexLongitude));
  out.PrintLine("LONGIT. LILITH  : " + FormatLongitudeInSign(chart.lilithLongitude));
  out.PrintLine("LONGIT. CHIRONE : " + chiron);
  out.PrintLine("LONGIT. NODO NORD : " + FormatLongitudeInSign(node));
  out.PrintLine("LONGIT. NODO SUD : " + FormatLongitudeInSign(south_node));
}

// Prints the sections in library order. An offset is one less than the first paragraph of its
// block: Sun signs 1 to 12 select 3 to 14, Moon signs 15 to 26. The three variant draws share one
// generator, so moving or adding a draw changes the later choices.
void PrintSections(NatalReportOutput& out, const EsotericChart& e, VariantGenerator& variants) {
  const auto print = [&out](int paragraph) { out.Print(kLibrary, paragraph); };
  const auto sign = [&e](int p) { return e.signs[static_cast<std::size_t>(p)]; };
  const auto house = [&e](int p) { return e.houses[static_cast<std::size_t>(p)]; };
  const NatalAnalysis& a = e.analysis;

  print(variants.ChooseVariant(2));
  print(OffsetParagraph(2, sign(point::kSun)));
  print(OffsetParagraph(14, sign(point::kMoon)));
  print(26 + variants.ChooseVariant(2));
  print(OffsetParagraph(28, a.cuspSigns[1]));
  print(OffsetParagraph(40, house(point::kSun)));
  print(OffsetParagraph(52, house(point::kMoon)));
  print(65);
  out.PrintLine();
  for (int contact : e.angleContacts) print(65 + contact);
  for (int h = 1; h <= 12; ++h)
    if (a.planetsPerHouse[static_cast<std::size_t>(h)] >= kStelliumSize) print(105 + h);
  // The count per sign covers Sun to Mars, so Jupiter, Saturn and Uranus together in a sign print
  // nothing here, though the same three in one house do count above.
  for (int s = 1; s <= 12; ++s)
    if (a.planetsPerSign[static_cast<std::size_t>(s)] >= kStelliumSize) print(117 + s);
  print(130);
  print(OffsetParagraph(131, sign(point::kMercury)));
  print(OffsetParagraph(143, house(point::kMercury)));
  print(OffsetParagraph(155, sign(point::kVenus)));
  print(168);
  print(OffsetParagraph(168, sign(point::kMars)));
  print(OffsetParagraph(180, house(point::kMars)));
  print(OffsetParagraph(192, house(point::kJupiter)));
  print(OffsetParagraph(204, house(point::kSaturn)));
  print(217);
  print(OffsetParagraph(217, sign(kChiron)));
  // Two blocks of twelve houses: 230 to 241 for direct motion, 242 to 253 for retrograde.
  print(OffsetParagraph(e.chironRetrograde ? 241 : 229, house(kChiron)));
  print(254);
  print(OffsetParagraph(254, sign(kVertex)));
  print(OffsetParagraph(266, house(kVertex)));
  print(279);
  print(OffsetParagraph(279, house(kNorthNode)));
  print(OffsetParagraph(291, sign(kNorthNode)));
  print(OffsetParagraph(303, house(kPartOfFortune)));
  print(OffsetParagraph(315, sign(kPartOfFortune)));
  print(OffsetParagraph(327, house(kLilith)));
  print(OffsetParagraph(339, sign(kLilith)));
  print(351 + variants.ChooseVariant(2));
  for (int number : e.aspectNumbers) print(kAspectParagraphOffset + number);
  print(kClosingParagraph);
}

}  // namespace

// Splits the longitude into sign, degrees and minutes by truncation, so the minutes stay below 60
// and no carry into the degrees or the sign is needed: 359.995 gives 29 degrees and 59 minutes of
// Pesci.
std::string FormatLongitudeInSign(double longitude_deg) {
  const double x = Reduced(longitude_deg);
  const int whole = static_cast<int>(Fix(x));
  const int sign_index = whole / 30;
  const int minutes = static_cast<int>(Fix(60 * (std::fabs(x) - Fix(std::fabs(x)))));
  return FormatNumber(whole - 30 * sign_index, "00") + " Gradi " + FormatNumber(minutes, "00") + "' in " +
         std::string(SignName(sign_index + 1));
}

// Works with the distance between Sun and Moon and decides whether to add or subtract it. With the
// Ascendant at 100, Sun 150 and Moon 30, the Descendant is 280, it is night, and 100 + 120 gives
// 220.
double ComputePartOfFortune(double sun, double moon, double ascendant) {
  double descendant = ascendant + 180;
  if (descendant > 360) descendant -= 360;
  // Above 180 the Descendant has wrapped past 0, so the night arc is in two pieces: with the
  // Ascendant at 300 and the Descendant at 120, a Sun at 20 or at 330 is in it.
  const bool night = ascendant <= 180 ? (ascendant < sun && sun < descendant) : (sun < descendant || sun > ascendant);
  const double d = std::fabs(sun - moon);
  // By day the Ascendant + Moon - Sun, by night the Ascendant + Sun - Moon.
  const bool add = night ? !(sun < moon) : sun < moon;
  // For that Ascendant of 300, Sun 20 and Moon 350 give 300 - 330 = -30, brought back to 330
  // below. One turn is enough for inputs from 0 to 360.
  double part = add ? ascendant + d : ascendant - d;
  if (part > 360) part -= 360;
  if (part < 0) part += 360;
  return part;
}

// The generator is seeded before PrintSections draws from it, and the record is read before the
// chart is analysed.
void WriteEsotericReport(SystemState& state) {
  state.variants.SeedFromClock();
  NatalReportOutput out(state, {});
  ReadReportRecord(state);
  const EsotericChart e = AnalyseEsotericChart(state.chart, state.preferences);
  PrintExtraPoints(out, state.chart, e);
  // Must stay after AnalyseEsotericChart, which takes the retrograde flag from the negative sign.
  state.chart.chironLongitude = std::fabs(state.chart.chironLongitude);
  PrintSections(out, e, state.variants);
  out.TellMissingLibraries();
}

}  // namespace zephon
