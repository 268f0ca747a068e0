// The year agenda's output sections, printed from its day strings (agenda_days.h):
// the twelve categories, the days for cutting hair and nails, the days unfavourable to
// surgery by the Moon's sign, and the closing credit line. A line that begins with
// "++" prints in bold.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace zephon {

inline constexpr std::string_view kAgendaCreditLine = "BX & KTV SOFT ";

// Where the sections print: one call per line.
using AgendaLineSink = std::function<void(std::string_view line)>;

// Days 1 to N of the agenda, in date order.
using AgendaDayStrings = std::span<const std::string>;

// Each category k: an empty line, its heading, an empty line, then one line per run of
// consecutive days of the same form (one hit plain, two or more bold):
//   "   IL  07  Marzo     "                            one plain day
//   "   dal 03  Gennaio      al 04  Gennaio   "        plain run
//   "++ il  07  Marzo     "                            one bold day
//   "++ dal 05  Gennaio      al 06  Gennaio   "        bold run
void PrintAgendaCategorySections(AgendaDayStrings days, const AgendaLineSink& print);

// The days whose Moon at 6 h wanes (advised) and waxes (advised against), as runs:
//   "   IL 07  Marzo     " (advised), "   IL  04  Marzo     " (advised against),
//   "   dal 01  Marzo      al  03  Marzo     " (both).
void PrintAgendaHairSections(AgendaDayStrings days, const AgendaLineSink& print);

// For each sign r of the Moon, the times it stands in r, from the 6, 12 and 18 h slots:
//   "   dal 10  Marzo     alle ore 12 " and "   AL  12  Marzo     alle ore 12 "
//   "   IL  12  Aprile    alle ore 18 "  or  "   IL  12  Aprile     Dalle ore 6  alle ore 12 "
// A run still in its sign at 18 h of the agenda's last day closes on that day at 18 h.
void PrintAgendaSurgerySections(AgendaDayStrings days, const AgendaLineSink& print);

// An empty line and the credit line.
void FinishAgendaReport(const AgendaLineSink& print);

}  // namespace zephon
