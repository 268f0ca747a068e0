/*
 * Turns the agenda's day strings into printed sections by reading fixed positions in each string.
 * Categories and hair days reduce a day to a form and share one run finder that joins neighbours
 * of equal form; surgery days follow the Moon's sign over three samples a day and have their own
 * scan. No state passes from one section to the next, and a section prints its heading even when
 * no day qualifies.
 */
#include "reports/forecast/agenda_sections.h"

#include <array>
#include <optional>

#include "common/italian_names.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "reports/forecast/agenda_days.h"

namespace zephon {

namespace {

// A heading of one to four lines, printed exactly as they stand; unused lines are empty.
using Heading = std::array<std::string_view, 4>;

// The headings of the twelve categories.
constexpr std::array<Heading, kAgendaCategories + 1> kCategoryHeadings = {{
    {},
    {"GIORNI CRITICI PER LA SALUTE : IN QUESTI GIORNI USARE PRUDENZA ",
     "NELL' ESPOSIZIONE IN  GENERE : EVITARE COLPI DI FREDDO, SFORZI",
     "ECCESSIVI, ESAGERAZIONE NELL' ALIMENTAZIONE.  EVITARE  CADUTE,", "TAGLI, FERITE ECC. : "},
    {"GIORNI CRITICI PER POSSIBILI LITIGI. IN QUESTI GIORNI, TUTTAVIA,",
     "SONO ANCHE POSSIBILI INCIDENTI, OPERAZIONI O FERITE"},
    {"GIORNI FAVOREVOLI PER LA SALUTE : "},
    {"GIORNI FAVOREVOLI ALL' AMORE E AI CONTATTI SOCIALI IN GENERE "},
    {"GIORNI FAVOREVOLI AL LAVORO :"},
    {"GIORNI  FAVOREVOLI  AGLI  STUDI, AI CONCORSI, ALLA STESURA  DI ", "LETTERE IMPORTANTI ECC. :  "},
    {"GIORNI FAVOREVOLI AI VIAGGI :"},
    {"GIORNI FAVOREVOLI AGLI ACQUISTI IN GENERE : "},
    {"GIORNI FAVOREVOLI AGLI ACQUISTI DELLA O PER LA CASA : "},
    {"GIORNI FAVOREVOLI AL GIOCO :  "},
    {"GIORNI SCONSIGLIATI PER I VIAGGI : "},
    {"GIORNI PERICOLOSI PER FURTI O PERDITE DI DANARO : "},
}};

// The label a category's code must carry; the one-hit sign is never tested.
constexpr std::array<std::string_view, kAgendaCategories + 1> kAgendaCategoryLabels = {
    "", "SAL", "LIT", "SAL", "AMO", "LAV", "STU", "VIA", "ACQ", "CAS", "GIO", "VIA", "FUR"};

// The headings of the surgery sections by the Moon's sign.
constexpr std::array<Heading, 13> kSurgeryHeadings = {{
    {},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI ALLA BOCCA,ALLE ORECCHIE,", "AL VISO IN GENERE :"},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI ALLA GOLA :"},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI AI POLMONI:"},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI ALLO STOMACO  E AI SENI :"},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI ALLA SPINA DORSALE, AL CUORE, ", "AGLI OCCHI :"},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI ALL' INTESTINO E AGLI OCCHI :"},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI AI RENI :"},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI AGLI ORGANI GENITALI E ALL'ANO : "},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI ALLE GAMBE :"},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI ALLE OSSA E AI DENTI :"},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI ALLE VENE  E ALLE CAVIGLIE :"},
    {"GIORNI SFAVOREVOLI ALLE OPERAZIONI AI PIEDI  E AGLI OCCHI :"},
}};

constexpr std::string_view kHairAdvisedHeading = "GIORNI CONSIGLIATI PER TAGLI DI CAPELLI E UNGHIE :";
constexpr std::string_view kHairAdvisedAgainstHeading = "GIORNI SCONSIGLIATI PER TAGLI DI CAPELLI E UNGHIE :";

// Index k (1-3) names the Moon slot of 6, 12 and 18 h.
constexpr std::array<std::string_view, 4> kMoonHourTexts = {"", "alle ore 6 ", "alle ore 12 ", "alle ore 18 "};
constexpr int kLastHour = 3;

// Plain and Bold never share a run, so a bold day between two plain ones yields three lines; None
// days separate runs and print nothing.
enum class DayForm { None, Plain, Bold };

// "Marzo     ": the month's name with a capital, padded to ten characters; empty for
// no month.
std::string AgendaMonthName(int month) {
  std::string name(MonthName(month));
  // An empty name has no first character to capitalise, so it leaves before name[0] is written.
  if (name.empty()) return name;
  name[0] = UpperCase1252(name[0]);
  return PadOrCut(name, 10);
}

// "07  Marzo     ": the day of the month of a day string and its month's name.
std::string DayAndMonth(std::string_view day) {
  // The day stands at positions 1-2 and is copied with its leading zero; the month at 4-5 has to
  // become a number to find its name.
  const int month = static_cast<int>(ReadNumber(day.substr(4, 2)));
  return std::string(day.substr(1, 2)) + "  " + AgendaMonthName(month);
}

DayForm CategoryForm(std::string_view day, int category) {
  // Codes take four characters each from position 6: category 1 has its label at 6-8 and its mark
  // at 9, category 12 at 50-52 and 53. The position tells the two SAL and the two VIA categories
  // apart, as their labels are equal.
  const auto at = static_cast<std::size_t>(4 * category + 2);
  if (day.substr(at, 3) != kAgendaCategoryLabels[static_cast<std::size_t>(category)]) return DayForm::None;
  return day.substr(at + 3, 1) == "/" ? DayForm::Bold : DayForm::Plain;
}

// Calls `line` for each maximal run of days of one form other than None.
template <typename FormOf, typename Line>
void ForEachRun(AgendaDayStrings days, FormOf form_of, Line line) {
  const std::size_t count = days.size();
  for (std::size_t first = 0; first < count;) {
    // Forms Plain, Plain, Bold, None give one call for days 1-2, one for day 3 and none for day 4;
    // a stretch of None is still stepped over as a whole.
    const DayForm form = form_of(days[first]);
    std::size_t last = first;
    while (last + 1 < count && form_of(days[last + 1]) == form) ++last;
    if (form != DayForm::None) line(form, days[first], days[last], first == last);
    first = last + 1;
  }
}

void PrintHeading(const Heading& heading, const AgendaLineSink& print) {
  print("");
  for (std::string_view line : heading)
    if (!line.empty()) print(line);
  print("");
}

// The Moon's sign in slot k (1-3) of a day string.
int SampleSign(std::string_view day, int hour_index) {
  // The sign takes two characters at offsets 2, 6 and 10 from kAgendaMoonSlotsAt for slots 1, 2
  // and 3.
  return static_cast<int>(ReadNumber(day.substr(kAgendaMoonSlotsAt + 4 * static_cast<std::size_t>(hour_index) - 2, 2)));
}

// The one-day surgery line of day f for sign r.
std::string OneDaySurgeryLine(std::string_view day, int sign) {
  int in_sign = 0, last_outside = 0;
  // The conditional chooses which variable receives k, so each ends on the last slot of its kind,
  // or 0 when there is none. The caller passes a day with a slot in the sign, so in_sign is at
  // least 1. With all three slots inside, in_sign is 3, last_outside 0 and until 3, and the line
  // says only "alle ore 18 ".
  for (int k = 1; k <= kLastHour; ++k) (SampleSign(day, k) == sign ? in_sign : last_outside) = k;
  const int until = last_outside <= 1 ? kLastHour : last_outside - 1;
  std::string line = "   IL  " + DayAndMonth(day);
  if (in_sign == until) return line + std::string(kMoonHourTexts[static_cast<std::size_t>(in_sign)]);
  // The D joins the slot's text, so "alle ore 6 " becomes "Dalle ore 6 ".
  return line + " D" + std::string(kMoonHourTexts[static_cast<std::size_t>(in_sign)]) + " " +
         std::string(kMoonHourTexts[static_cast<std::size_t>(until)]);
}

// Finds a day f with a slot in the sign, looks ahead for the first slot outside it on a later day,
// prints, and jumps past the day where the run ended. An end on day f + 1 or a start on the last
// day takes the one-day form; other runs take a "dal" and an "AL" line.
void PrintSurgerySign(AgendaDayStrings days, int sign, const AgendaLineSink& print) {
  const std::size_t count = days.size();
  std::size_t f = 0;
  while (f < count) {
    int first_hour = 0;
    for (int k = 1; k <= kLastHour && first_hour == 0; ++k)
      if (SampleSign(days[f], k) == sign) first_hour = k;
    if (first_hour == 0) {
      ++f;
      continue;
    }
    // The first sample after day f outside the sign; none when the agenda ends first.
    std::optional<std::pair<std::size_t, int>> end;
    for (std::size_t m = f + 1; m < count && !end; ++m)
      for (int k = 1; k <= kLastHour && !end; ++k)
        if (SampleSign(days[m], k) != sign) end = {m, k};
    const bool starts_on_last_day = f + 1 == count;
    if ((end && end->first == f + 1) || starts_on_last_day) {
      print(OneDaySurgeryLine(days[f], sign));
    } else {
      // A run that lasts to the end of the agenda closes on its last day, at 18 h.
      const auto [e, end_hour] = end.value_or(std::pair{count - 1, kLastHour});
      print("   dal " + DayAndMonth(days[f]) + std::string(kMoonHourTexts[static_cast<std::size_t>(first_hour)]));
      // When an end was found, the hour is that of the first sample outside the sign: inside at 6
      // h and outside at 12 h prints 12 h.
      print("   AL  " + DayAndMonth(days[e]) + std::string(kMoonHourTexts[static_cast<std::size_t>(end_hour)]));
    }
    // The end day is skipped too: the Moon takes over three weeks to come back to a sign, so no
    // new run can start there. Without an end, count stops the loop.
    f = end ? end->first + 1 : count;
  }
}

}  // namespace

void PrintAgendaCategorySections(AgendaDayStrings days, const AgendaLineSink& print) {
  for (int category = 1; category <= kAgendaCategories; ++category) {
    PrintHeading(kCategoryHeadings[static_cast<std::size_t>(category)], print);
    ForEachRun(
        days, [category](std::string_view day) { return CategoryForm(day, category); },
        [&print](DayForm form, std::string_view first, std::string_view last, bool one_day) {
          const std::string lead = form == DayForm::Bold ? "++" : "";
          if (one_day) {
            // The plain and bold leads both come to seven characters, which keeps the dates in one
            // column.
            print(lead + (form == DayForm::Bold ? " il  " : "   IL  ") + DayAndMonth(first));
          } else {
            print(lead + (form == DayForm::Bold ? " dal " : "   dal ") + DayAndMonth(first) + "  " + " al " +
                  DayAndMonth(last));
          }
        });
  }
}

void PrintAgendaHairSections(AgendaDayStrings days, const AgendaLineSink& print) {
  // Only the letter at the start of the Moon slots, the phase at 6 h, is tested, so a phase that
  // changes later in the day shows from the next day on.
  for (const char phase : {'D', 'C'}) {
    const bool advised = phase == 'D';
    PrintHeading({advised ? kHairAdvisedHeading : kHairAdvisedAgainstHeading}, print);
    ForEachRun(
        days,
        [phase](std::string_view day) { return day[kAgendaMoonSlotsAt] == phase ? DayForm::Plain : DayForm::None; },
        [&print, advised](DayForm, std::string_view first, std::string_view last, bool one_day) {
          if (one_day) {
            print((advised ? "   IL " : "   IL  ") + DayAndMonth(first));
          } else {
            print("   dal " + DayAndMonth(first) + " al  " + DayAndMonth(last));
          }
        });
  }
}

// Each sign scans the whole agenda again, so a day on which the Moon changes sign can appear under
// both signs.
void PrintAgendaSurgerySections(AgendaDayStrings days, const AgendaLineSink& print) {
  for (int sign = 1; sign <= 12; ++sign) {
    PrintHeading(kSurgeryHeadings[static_cast<std::size_t>(sign)], print);
    PrintSurgerySign(days, sign, print);
  }
}

void FinishAgendaReport(const AgendaLineSink& print) {
  print("");
  print(kAgendaCreditLine);
}

}  // namespace zephon
