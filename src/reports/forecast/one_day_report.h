// The one-day forecast (Prog144): for the chart just computed and the day named by
// its record's second date, the day's ten bodies from "effe.dat" against twelve natal
// points; an introduction and, for every rule of "dati2.sys" the day satisfies, one of
// the rule's paragraphs of "testi.ok", under the heading of its section.
//
// Report layout: an empty line, the introduction, for each rule that holds (in rule
// order) its section's heading paragraph the first time and the rule's paragraph, an
// empty line and "BX & KTV SOFT ". Paragraphs are copied as the library holds them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "common/chart_state.h"
#include "common/ephemeris_day.h"
#include "common/system_state.h"
#include "common/variant_generator.h"
#include "reports/forecast/day_rules.h"

namespace zephon {

inline constexpr std::string_view kOneDayLibraryName = "testi.ok";
inline constexpr std::string_view kOneDayCreditLine = "BX & KTV SOFT ";

// Natal points 1-12 (Sun .. Pluto, Ascendant, Midheaven), index 0 unused.
using OneDayNatalPoints = std::array<double, kDayNatalPoints + 1>;
// Folded separations in degrees, [transiting body 1-10][natal point 1-12].
using DaySeparations = std::array<std::array<double, kDayNatalPoints + 1>, kDayTransitBodies + 1>;

// The twelve points from the chart in aspect order; the Ascendant and Midheaven also
// when the birth time is unknown.
OneDayNatalPoints NatalPointsOfChart(const ChartState& chart);
DaySeparations ComputeDaySeparations(const OneDayNatalPoints& natal, const EphemerisDay& day);

// The paragraph numbers of "testi.ok" the day asks for, in print order: one of the
// three introductions, then for each rule that holds its section's pending heading
// (once) and one of its own paragraphs. A rule or heading with no variants asks for
// nothing (a heading of none ends the pending one).
std::vector<int> ChooseOneDayParagraphs(std::span<const DayRule> rules, const DaySeparations& separations,
                                        VariantGenerator& variants);

// The whole report for record job.currentRecord, after the chart engine has computed
// it: the generator seeded from its clock; the second date, "dati2.sys", "testi.ok"
// and the day in "effe.dat" checked before anything is printed (each fault told to
// the operator, nothing printed). Prints on the report channel and deletes "grafo".
void WriteOneDayReport(SystemState& state);

}  // namespace zephon
