// The year agenda (ProgAgenda, "I TUOI PROSSIMI GIORNI SI E NO"): for the 365 or 366
// days from the record's second date, the good and bad days of twelve areas of life,
// the days for cutting hair and nails and the days unfavourable to surgery, from the
// day's Moon, Venus and Mars against the natal chart read back from "grafo".
//
// Report layout, after what the engine printed for the chart:
//   "BX & KTV SOFT ", an empty line, the centred title, an empty line, the centred
//   period line "DAL 5/6/2010 AL 4/6/2011", an empty line, the centred
//   "P R E M E S S A", an empty line, the 34 lines of the preamble, an empty line;
//   the sections of agenda_sections.h; an empty line and "BX & KTV SOFT ".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/julian_day.h"
#include "common/system_state.h"
#include "reports/forecast/forecast_checks.h"

namespace zephon {

inline constexpr std::string_view kAgendaTitle = "I TUOI PROSSIMI GIORNI SI E NO";
inline constexpr std::string_view kAgendaPreambleTitle = "P R E M E S S A";
inline constexpr int kAgendaPreambleLines = 34;

// The preamble, Windows-1252, justified to 65 characters but for each paragraph's
// last line; paragraphs of 12, 6, 5, 4 and 7 lines.
extern const std::array<std::string_view, kAgendaPreambleLines> kAgendaPreamble;

// The text preceded by 33 - L / 2 blanks (L its length), rounded to the nearest whole
// number, a half to the even one: a 30-character title gets 18, a 15-character one 26.
std::string CentredAgendaLine(std::string_view text);

// The agenda's last day number: the start S plus 364, or plus 365 when the start month
// is after February and (year + 1) / 4 is whole (2100 counts as leap; a start in
// January or February of a leap year does not reach its 29 February of next year).
long AgendaLastDay(const CalendarDate& start);

// "DAL 5/6/2010 AL 4/6/2011".
std::string AgendaPeriodLine(const CalendarDate& from, const CalendarDate& to);

// The agenda for record job.currentRecord after the engine computed its chart and
// appended its block to "grafo". The start date, "grafo" (read and deleted) and
// "effe.dat" for the whole period are checked before anything is printed; each fault
// is told and nothing is printed. Progress: 100 n / D on day n. Prints on the report
// channel.
void WriteAgendaReport(SystemState& state, const ForecastProgress& progress);

}  // namespace zephon
