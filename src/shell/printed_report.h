// The printed report: a framed title page naming the program, the subject (or the two
// partners of a couple) and a forecast's period, then the report's lines on numbered
// body pages, all as one document on the printer chosen for text.
#pragma once

#include "common/system_state.h"
#include "shell/report_listing.h"

namespace zephon {

namespace platform {
class Printer;
}

// Prints `lines` for state.job.programCode. `title_record` is the job record whose
// chart the lines show (see ComposeTitlePage). Without any printer, or when the
// printer fails, the operator is told so and nothing more happens.
void PrintReport(SystemState& state, const ReportLines& lines, int title_record);

// Makes the text printer of "printer.ini" current and returns it; nothing (after
// telling the operator) when no printer is installed.
platform::Printer* ChooseTextPrinter(platform::FileChannels& files);

}  // namespace zephon
