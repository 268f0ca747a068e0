// Readying the input window for the next chart once a chart has been queued: natal
// charts first, then solar returns, then lunar returns; the group forecasts take each
// subject's natal chart and then its returns with the birth data locked.
#pragma once

#include <optional>

#include "shell/shell_context.h"

namespace zephon {

class Form4;

// Returns false when the job cannot go on (the one-month forecast found no lunar
// returns for its period); the operator has been told why.
bool PrepareNextChart(ShellContext& shell, Form4& window);

// The subject's natal Moon at the birth moment on the window, in Greenwich time: from
// "effe.dat" when it holds the day, else from the engine's lunar theory.
double NatalMoonOfWindow(ShellContext& shell, const Form4& window);

// The lunar-return days of the typed month (one-month forecast); false, after telling
// the operator, when fewer than three were found or the walk left "effe.dat".
bool SearchLunarReturnDaysOfWindow(ShellContext& shell, Form4& window);

}  // namespace zephon
