/*
 * Turns a row number into the body, natal point and aspect family it stands for, and supplies the
 * angles, orbs and caption that go with them. The other functions serve TransitGraphState, which
 * the pages share: they copy the natal points, close the gap left by the node, derive the period
 * from year, month and view, and remember where a page began.
 */
#include "transits/transit_rows.h"

#include "common/civil_date.h"
#include "common/julian_day.h"
#include "common/text_case.h"

namespace zephon {
namespace {

// 12 natal points by 3 families; nine transiting bodies of 36 rows make the 324.
constexpr int kRowsPerBody = 36;
constexpr int kFamilies = 3;

constexpr FamilyAspect kConjunction[] = {{1, 0}};
constexpr FamilyAspect kSoftAspects[] = {{2, 30}, {4, 60}, {6, 120}};
constexpr FamilyAspect kHardAspects[] = {{3, 45}, {5, 90}, {7, 135}, {8, 150}, {9, 180}};

constexpr std::array<std::string_view, kFamilies + 1> kTransitCaptions = {"", "Congiunto ", "in Asp.++ ",
                                                                           "in Asp.-- "};

}  // namespace

// Row 40 traced: body 75 / 36 = 2, which becomes 3, Mercury; natal point 42 / 3 = 14, less 12, is
// 2, the Moon; family 42 % 3 + 1 = 1, conjunction.
TransitRow DecodeTransitRow(int k) {
  TransitRow row;
  const int body = (k + kRowsPerBody - 1) / kRowsPerBody;
  row.transitPlanet = body >= 2 ? body + 1 : body;  // the Moon is passed over
  row.natalIndex = (k + 2) / kFamilies;
  while (row.natalIndex > kNatalPoints) row.natalIndex -= kNatalPoints;
  row.aspectFamily = static_cast<AspectFamily>((k + 2) % kFamilies + 1);
  // The name table has Ascendant and Midheaven at 6 and 7, so bodies from Jupiter on lie two
  // places further: Pluto, body 10, is name 12.
  row.planetNameIndex = row.transitPlanet > 5 ? row.transitPlanet + 2 : row.transitPlanet;
  return row;
}

// The spans point at constant tables, so they stay valid. A value outside the three families gives
// an empty span.
std::span<const FamilyAspect> AspectsOfFamily(AspectFamily family) {
  switch (family) {
    case AspectFamily::Conjunction: return kConjunction;
    case AspectFamily::Soft: return kSoftAspects;
    case AspectFamily::Hard: return kHardAspects;
  }
  return {};
}

std::string TransitRowCaption(const TransitRow& row) {
  const std::string_view family = kTransitCaptions[static_cast<std::size_t>(row.aspectFamily)];
  return PadOrCut(kTransitPointNames[static_cast<std::size_t>(row.planetNameIndex)], 10) +
         PadOrCut(std::string(family) + "a ", 15) +
         std::string(kTransitPointNames[static_cast<std::size_t>(row.natalIndex)]);
}

EffectiveOrbs ComputeEffectiveOrbs(const TransitOrbs& orbs, int transitPlanet) {
  EffectiveOrbs effective{};
  const double body_orb = orbs.transitPlanetOrbs[static_cast<std::size_t>(transitPlanet)];
  // An unused orb, being negative, is the smaller one and carries through, which switches the
  // aspect off in the scan. A body orb of 2 cuts a conjunction orb of 3 to 2 and leaves a
  // semisextile orb of 1.
  for (std::size_t a = 1; a <= kTransitAspects; ++a)
    effective[a] = body_orb < orbs.transitAspectOrbs[a] ? body_orb : orbs.transitAspectOrbs[a];
  return effective;
}

void TakeNatalPoints(TransitGraphState& graph, const ChartState& chart) {
  for (int position = 1; position <= kAspectPointCount; ++position)
    graph.natalPoints[static_cast<std::size_t>(position)] = chart.Longitude(AspectPointAt(position));
}

void DropNatalNode(TransitGraphState& graph) {
  // Point 11 takes Neptune before point 12 is overwritten; in the other order both would hold
  // Pluto.
  graph.natalPoints[11] = graph.natalPoints[12];
  graph.natalPoints[12] = graph.natalPoints[13];
}

bool IsTransitLeapYear(int year) { return year % 4 == 0 && year != 1900; }

TransitMonthTable MakeTransitMonthTable(int year) {
  TransitMonthTable table{};
  for (std::size_t m = 1; m <= 12; ++m) {
    table[m] = table[m - 1] + MonthDays(static_cast<int>(m), IsTransitLeapYear(year));
  }
  return table;
}

TransitPeriod ComputeTransitPeriod(TransitGraphState& graph) {
  // The start day comes from zoomMonth in the year view too, so it must be 1 there for the period
  // to begin on 1 January. CONTINUA leaves it at 0.
  if (graph.zoomMonth == 0) graph.zoomMonth = 1;
  TransitPeriod period;
  period.startDay = DayNumberFromDate(1, graph.zoomMonth, graph.workYear);
  const bool leap = IsTransitLeapYear(graph.workYear);
  if (graph.zoomView == 0) {
    period.dayCount = leap ? 366 : 365;
  } else {
    period.dayCount = MonthDays(graph.zoomMonth, leap);
  }
  return period;
}

void BeginTransitPage(TransitGraphState& graph) {
  // Must be stored while transitRow still stands at the page's start: INGRANDISCE goes back to
  // this row, and STAMPA restores all four values.
  graph.pageStartRow = graph.transitRow;
  graph.lastPageZoom = graph.zoomView;
  graph.lastPageMonth = graph.zoomMonth;
  graph.lastPageYear = graph.workYear;
}

}  // namespace zephon
