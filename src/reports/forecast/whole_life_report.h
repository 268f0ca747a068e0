// The whole-life forecast (ProgVita): six calendar years, from 1 January of the first
// year of the chosen span (the record's second year, Y) to 31 December of Y + 5, of
// Jupiter, Saturn, Uranus, Neptune and Pluto over the natal chart just computed.
//
// Report layout, paragraphs copied as the libraries hold them:
//   paragraphs 1 and 2 of "vita1.txt" (the introduction);
//   for each transiting body (Pluto, Neptune, Uranus, Saturn, Jupiter), natal point n
//   (1-11), partner (n + 1 to 12, then none) and kind (1-3) that occurs at least once,
//   a block: its period lines, then
//     a pair:   paragraph PairTransitParagraph of "vita2.txt";
//     a single: an empty line, paragraph SingleTransitParagraph of "vita1.txt" and,
//               but for the Ascendant and Midheaven and for a body in no house,
//               paragraph HouseTransitParagraph of "vita3.txt" unless an earlier block
//               printed it (the same body and kind to another point of that house);
//   and two empty lines;
//   paragraph 181 of "vita3.txt" (the closing).
// A period line reads "DAL  3 / 2 / 2004  AL  17 / 6 / 2004 ": the first day the
// condition holds and the first day it no longer does, or the span's last day while
// it still holds.
#pragma once

#include <string>
#include <string_view>

#include "common/julian_day.h"
#include "common/system_state.h"
#include "reports/forecast/forecast_checks.h"

namespace zephon {

inline constexpr std::string_view kLifeSingleLibrary = "vita1.txt";
inline constexpr std::string_view kLifePairLibrary = "vita2.txt";
inline constexpr std::string_view kLifeHouseLibrary = "vita3.txt";
inline constexpr int kLifeClosingParagraph = 181;  // of "vita3.txt"

// Paragraph numbers, for body t (6-10), natal points n < m (1-12), transit kind k and
// natal aspect kind a (1-3), natal house h (1-12):
//   "vita1.txt": 36 (10 - t) + 3 (n - 1) + k + 2
//   "vita3.txt": 36 (10 - t) + 12 (k - 1) + h; 0 (nothing) for a house of 0
//   "vita2.txt": 594 (10 - t) + 9 (P - 1) + 3 (k - 1) + a, P the pair's place in
//                (1,2), (1,3) .. (1,12), (2,3) .. (11,12)
int SingleTransitParagraph(int body, int point, int kind);
int HouseTransitParagraph(int body, int kind, int house);
int NatalPairPlace(int point, int partner);
int PairTransitParagraph(int body, int point, int partner, int kind, int aspect);

std::string LifePeriodLine(const CalendarDate& from, const CalendarDate& to);

// The report for record job.currentRecord after the engine computed its chart into
// state.chart. The year and "effe.dat" for the whole span are checked before anything
// is printed (each fault told, nothing printed); a library that cannot be read is told
// once and its paragraphs are left out. Progress: 0 to 28 over the days, then 40, 50,
// 60, 70, 80 as each body's text begins. Prints on the report channel.
void WriteWholeLifeReport(SystemState& state, const ForecastProgress& progress);

}  // namespace zephon
