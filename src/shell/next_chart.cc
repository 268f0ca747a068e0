/*
 * Readies the input window for the chart numbered job.currentRecord and finds the dates of a
 * subject's lunar returns. PrepareNextChart picks the chart kind from the counts, and the natal
 * branch also handles the returns inside a group. For lunar-return groups,
 * FindLunarReturnsOfSubject must first fill the window's table while the natal chart is current;
 * later calls step lunarHitIndex through it and show each date in Label7. Solar-return groups keep
 * their running year in the Label7 caption itself. The natal Moon that the search needs comes from
 * the ephemeris file or, failing that, from the theories.
 */
#include "shell/next_chart.h"

#include <cmath>
#include <initializer_list>

#include "archives/archive_files.h"
#include "common/ephemeris_day.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/program_table.h"
#include "engine/delta_t.h"
#include "engine/lunar_theory.h"
#include "engine/solar_theory.h"
#include "engine/time_counts.h"
#include "input/chart_prompts.h"
#include "input/input_window.h"
#include "platform/dialogs.h"
#include "shell/chart_record_writer.h"
#include "shell/lunar_return_search.h"

namespace zephon {
namespace {

// A number without blanks, right-aligned in `width` characters.
std::string NumberRightAligned(int value, std::size_t width) { return RightAligned(PlainNumberText(value), width); }

void HidePeriod(Form4& w) {
  w.ShowReturnPlaceGroup(false);
  for (platform::Control* control : std::initializer_list<platform::Control*>{&w.Label9, &w.Text8[0], &w.Text8[1], &w.Text8[2]})
    control->SetVisible(false);
}

// The return of a group: its date (a lunar return) or its year in Label7.
void CaptionGroupReturn(ShellContext& shell, Form4& w) {
  auto& job = shell.state.job;
  // ShowGroupChart sets the ordinal to 0 at the natal chart, so the first return of each group is
  // number 1 here.
  ++job.chartOrdinal;
  if (TakesLunarReturnGroups(TraitsOf(job.programCode))) {
    const auto entry = static_cast<std::size_t>(w.lunarHitIndex);
    w.Label7.SetCaption(LunarReturnPlaceCaption(w.lunarHitDay[entry], w.lunarHitMonth[entry], w.lunarHitYear[entry]));
    return;
  }
  // Only the first return works its year out from the boxes; a later one reads it back from the
  // caption and adds 1. The last five characters of a caption ending in "PER IL 2009" read as
  // 2009, so the next return is for 2010. The year must stay at the end of that caption.
  const int year = job.chartOrdinal == 1
                       ? FirstGroupReturnYear(ReadNumber(w.Text2[0].Text()), ReadNumber(w.Text2[1].Text()),
                                              ReadNumber(w.Text8[0].Text()), ReadNumber(w.Text8[1].Text()),
                                              static_cast<int>(ReadNumber(w.Text8[2].Text())))
                       : static_cast<int>(ReadNumber(LastCharacters(w.Label7.Caption(), 5))) + 1;
  w.Label7.SetCaption(SolarReturnPlaceCaption(year));
}

// Natal sequence of a group program, after the title.
void ShowGroupChart(ShellContext& shell, Form4& w, bool group_start) {
  w.Label9.SetVisible(true);
  w.Text8[0].SetVisible(false);
  // Without a month in the period, day and month are emptied and read as 0, so
  // FirstGroupReturnYear finds every birthday later than the start and goes one year back.
  if (!TraitsOf(shell.state.job.programCode).period.month) {
    w.Text8[0].SetText("");
    w.Text8[1].SetText("");
    w.Text8[1].SetVisible(false);
  } else {
    w.Text8[1].SetVisible(true);
  }
  w.Text8[2].SetVisible(true);
  // The natal chart of a group only resets the count and shows the prompt. The birth place is
  // copied and a return captioned from the second chart on.
  if (group_start) {
    shell.state.job.chartOrdinal = 0;
    w.Label7.SetCaption(kReturnPlacePrompt);
    return;
  }
  w.ShowReturnPlaceGroup(true);
  // The return place starts as a copy of the birth place, Text6 being the zone. This has to follow
  // ClearReturnPlaceFields, which the caller has already run.
  w.Text5.SetText(w.Text4.Text());
  w.Text15.SetText(w.Text6.Text());
  w.Text16.SetText(w.Text7.Text());
  w.Text17.SetText(w.Text9.Text());
  CaptionGroupReturn(shell, w);
}

// In a group program, whether chart n starts a subject's group (is its natal chart).
bool StartsGroup(int n, int charts_per_subject) { return (n - 1) % charts_per_subject == 0; }

// In a lunar-return group the table is walked backwards. With g = 4, charts 2, 3 and 4 take
// entries 3, 2 and 1, and chart 6, the next subject's first return, starts at 3 again because (6 +
// 2) % 4 is 0.
void PrepareNatalChart(ShellContext& shell, Form4& w) {
  const auto& job = shell.state.job;
  const int n = job.currentRecord;
  const int g = job.chartsPerSubject;
  const int code = job.programCode;
  const ProgramTraits& program = TraitsOf(code);
  // A group of one chart is treated as no group, which also keeps the divisor g - 1 below from
  // being 0.
  const bool group = TakesChartGroups(program) && g > 1;
  const bool group_start = !group || StartsGroup(n, g);
  if (!group) {
    w.ClearInputFields();
  } else if (group_start) {
    w.UnlockBirthFields();
    w.ClearInputFields();
  } else {
    w.ClearReturnPlaceFields();
    w.LockBirthFields();
    // The period counts from day 1, so a birthday on the 2nd or later of the start month puts the
    // first return a year back. ShowGroupChart empties this box again when the program asks for no
    // month.
    w.Text8[0].SetText("1");
  }
  // The subject's lunar-return days were found when its natal chart was accepted.
  if (TakesLunarReturnGroups(program) && group) w.lunarHitIndex = (n + 2) % g == 0 ? 3 : w.lunarHitIndex - 1;
  const int title_number = group ? static_cast<int>(Fix((n + g - 2.0) / (g - 1.0))) : n;
  w.SetChartTitle(ChartTitle(ChartKind::Natal, title_number, code));
  // Everything about the period is hidden first; the branches below then show again just what this
  // chart needs.
  HidePeriod(w);
  if (group) {
    ShowGroupChart(shell, w, group_start);
  } else if (!TakesChartGroups(program) && AsksPeriod(program) && !program.period.period_list) {
    // Every subject needs its own period, not only the first; a period chosen from the
    // list stays chosen for the next subject.
    w.ShowNatalPeriodPrompt();
  }
}

void PrepareReturnChart(ShellContext& shell, Form4& w, ChartKind kind) {
  const int n = shell.state.job.currentRecord;
  shell.state.input.housesRequired = 1;
  w.ClearInputFields();
  w.SetChartTitle(ChartTitle(kind, n, shell.state.job.programCode));
  w.ShowReturnPlaceGroup(true);
  w.Label9.SetVisible(true);
  w.Text8[2].SetVisible(true);
  const bool lunar = kind == ChartKind::LunarReturn;
  w.Label9.SetCaption(lunar ? kLunarReturnPeriodPrompt : kSolarReturnYearPrompt);
  // A solar return is fixed by its year alone, while a lunar return also needs the day and month
  // boxes.
  w.Text8[0].SetVisible(lunar);
  w.Text8[1].SetVisible(lunar);
}

std::optional<double> MoonFromEphemeris(SystemState& state, const DatedTime& greenwich) {
  EphemerisReader ephemeris(state.files);
  const CalendarDate date{static_cast<int>(greenwich.date.day), static_cast<int>(greenwich.date.month),
                          static_cast<int>(greenwich.date.year)};
  // The part of the hour is handed over as minutes: 14.5 hours with hour 14 gives 30.
  const double minutes = (greenwich.timeOfDay_h - greenwich.hour) * 60.0;
  const std::optional<double> moon = ReferenceMoonLongitude(ephemeris, date, greenwich.hour, minutes);
  ephemeris.Close();
  return moon;
}

// Days from 1900 January 0.5 to the Greenwich moment, and the Moon of the theories,
// which run at Terrestrial Time as in the chart engine.
double MoonFromTheory(const DatedTime& greenwich) {
  // The half day moves the count from midnight to noon: at 12 h Greenwich, 12 / 24 cancels the 0.5
  // and a whole number of days goes into the time-scale conversion.
  const double day_count = TerrestrialDayCount(DayNumberFromDate(static_cast<long>(greenwich.date.day),
                                                                 static_cast<long>(greenwich.date.month),
                                                                 static_cast<long>(greenwich.date.year)) -
                                               kEphemerisDayZero - 0.5 + greenwich.timeOfDay_h / 24.0);
  const double t = day_count / 36525.0;
  // The order is fixed by the data: the mean elements supply the node for the Sun, and both
  // results go into the Moon's longitude.
  const MoonMeanElements mean = ComputeMoonMeanElements(day_count, t);
  const SunResult sun = ComputeSunLongitude(t, mean.node_deg);
  return ReduceModulo(ComputeMoonLongitude(mean, sun, t), 360.0);
}

}  // namespace

int FirstGroupReturnYear(double birth_day, double birth_month, double start_day, double start_month, int start_year) {
  // A birthday equal to the start day is not after it. For a start on 1 May 2010, a birthday of 20
  // May gives 2009 and one of 1 May gives 2010.
  const bool birthday_after_start = birth_month > start_month || (birth_month == start_month && birth_day > start_day);
  return birthday_after_start ? start_year - 1 : start_year;
}

std::string SolarReturnPlaceCaption(int year) { return "LOCALITA' DELLA RIVOLUZIONE PER IL " + NumberText(year); }

// Padding keeps the date ten characters long at the end of the caption, as in " 5/ 3/2011", while
// day, month and year fit their widths.
std::string LunarReturnPlaceCaption(int day, int month, int year) {
  return "LOCALITA' DELLA RIV. PER IL " + NumberRightAligned(day, 2) + "/" + NumberRightAligned(month, 2) + "/" +
         NumberRightAligned(year, 4);
}

double NatalMoonAtBirth(SystemState& state, const EngineDate& local, double hour, double minutes, double zone) {
  const DatedTime greenwich = GreenwichTime(local, hour, minutes, zone);
  if (const std::optional<double> moon = MoonFromEphemeris(state, greenwich)) return *moon;
  return MoonFromTheory(greenwich);
}

double NatalMoonOfWindow(ShellContext& shell, const Form4& w) {
  const EngineDate local{ReadNumber(w.Text2[0].Text()), ReadNumber(w.Text2[1].Text()),
                         ReadNumber(w.Text2[2].Text())};
  return NatalMoonAtBirth(shell.state, local, ReadNumber(w.Text3[0].Text()), ReadNumber(w.Text3[1].Text()),
                          ReadNumber(w.Text6.Text()));
}

bool FindLunarReturnsOfSubject(ShellContext& shell, Form4& w) {
  const auto& job = shell.state.job;
  if (!TakesLunarReturnGroups(TraitsOf(job.programCode)) || !StartsGroup(job.currentRecord, job.chartsPerSubject)) return true;
  // The reference Moon is taken before the reader below is opened, since MoonFromEphemeris opens
  // and closes a reader of its own on the same file channels.
  const double reference = NatalMoonOfWindow(shell, w);
  // The window keeps the table: entries a search does not reach keep their days.
  LunarHitTable table;
  for (std::size_t i = 0; i < table.hits.size(); ++i)
    table.hits[i] = {w.lunarHitDay[i], w.lunarHitMonth[i], w.lunarHitYear[i]};
  EphemerisReader ephemeris(shell.state.files);
  const LunarSearchOutcome outcome =
      SearchLunarReturnDays(ephemeris, static_cast<int>(ReadNumber(w.Text8[1].Text())),
                            static_cast<int>(ReadNumber(w.Text8[2].Text())), reference, table);
  ephemeris.Close();
  // The table goes back to the window whether or not the search was complete; only the return
  // value tells the caller to hold the chart.
  for (std::size_t i = 0; i < table.hits.size(); ++i) {
    w.lunarHitDay[i] = table.hits[i].day;
    w.lunarHitMonth[i] = table.hits[i].month;
    w.lunarHitYear[i] = table.hits[i].year;
  }
  if (outcome.complete) return true;
  platform::MsgBox(outcome.message + ": scegliere un altro mese.");
  w.Text8[1].SetFocus();
  return false;
}

// With two natal charts, one solar and one lunar return, records 1 and 2 are natal, 3 is solar and
// 4 lunar. Record 5 exceeds the total and leaves the window as it is.
void PrepareNextChart(ShellContext& shell, Form4& w) {
  const auto& job = shell.state.job;
  const auto& counts = shell.state.counts;
  const int n = job.currentRecord;
  if (n > counts.totalCharts) return;
  if (n <= counts.natalCount) {
    PrepareNatalChart(shell, w);
    return;
  }
  PrepareReturnChart(shell, w,
                     n <= counts.natalCount + counts.solarReturnCount ? ChartKind::SolarReturn : ChartKind::LunarReturn);
}

}  // namespace zephon
