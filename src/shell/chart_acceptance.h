// CONTINUA of the input window: the chart on the window is checked, offered the
// historical Italian zone corrections and queued in "fileci"; then the window is made
// ready for the next chart, or, after the last one, the job runs and the window closes.
#pragma once

#include <string_view>

#include "archives/subject_line.h"
#include "common/chart_record.h"
#include "shell/chart_record_writer.h"
#include "shell/shell_context.h"

namespace zephon {

class Form4;

inline constexpr std::string_view kEmptyFieldRefusal =
    "bisogna riempire tutti i campi per poter continuare";
inline constexpr std::string_view kNoPeriodChosenRefusal =
    "bisogna scegliere il periodo di sei anni per poter continuare";

// What CONTINUA says, with the focus on the box, of a time or a coordinate outside its
// range; nothing else on the window changes.
std::string_view RangeRefusal(TimeOrPlaceValue what);

// Form4.command7.Click.
void AcceptChart(ShellContext& shell, Form4& window);

// The boxes' texts as the record writer takes them (the two longitudes as taken at the
// start of the acceptance).
ChartEntry EntryFromWindow(const Form4& window, const ShellRunState& run);

// The birth data on the window, as the archives and "ultimo" take them.
SubjectBoxes SubjectOfWindow(const Form4& window);

// Binds CONTINUA (and the archive buttons, when built) of a fresh input window.
void WireInputWindow(ShellContext& shell, Form4& window);

// Shows a fresh input window modally for the counts in state.counts, as the menu and
// the research window's keyboard entry do; returns when its job is done or left.
void RunInputWindow(ShellContext& shell);

}  // namespace zephon
