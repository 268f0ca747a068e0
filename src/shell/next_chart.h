// Readying the input window for the next chart once a chart has been queued: natal
// charts first, then solar returns, then lunar returns; the group forecasts take each
// subject's natal chart and then its returns with the birth data locked.
#pragma once

#include <optional>
#include <string>

#include "engine/time_counts.h"
#include "shell/shell_context.h"

namespace zephon {

class Form4;

void PrepareNextChart(ShellContext& shell, Form4& window);

// The year of the first solar return of a group (twelve/twenty-four months, score):
// the start year, or the year before when the birthday falls after the start day and
// month (the score leaves both empty, 0, so its first return is always the year
// before). Each later return of the group is one year on.
int FirstGroupReturnYear(double birth_day, double birth_month, double start_day, double start_month, int start_year);

// "LOCALITA' DELLA RIVOLUZIONE PER IL 2009": the caption over a group's solar return,
// whose last four characters the record writer takes as the return's year.
std::string SolarReturnPlaceCaption(int year);
// "LOCALITA' DELLA RIV. PER IL  5/ 3/2011": the same over a one-month forecast's lunar
// return, from which the record writer takes the return's date.
std::string LunarReturnPlaceCaption(int day, int month, int year);

// The subject's natal Moon at the local birth moment (zone in hours.minutes, east
// negative), taken to Greenwich time: from "effe.dat" when it holds the day, else from
// the engine's lunar theory.
double NatalMoonAtBirth(SystemState& state, const EngineDate& local, double hour, double minutes, double zone);
// The same for the birth moment on the window.
double NatalMoonOfWindow(ShellContext& shell, const Form4& window);

// The one-month forecast's subject, as its natal chart (job.currentRecord, the group's
// first) is accepted: the lunar-return days of the typed month go into the window's
// table for the returns that follow. False, after telling the operator with the focus on
// the month box, when the month cannot give them (a day of the walk that "effe.dat"
// lacks, named; fewer than three returns): the chart is then not queued and what was
// queued before stays. True at once for any other chart.
bool FindLunarReturnsOfSubject(ShellContext& shell, Form4& window);

}  // namespace zephon
