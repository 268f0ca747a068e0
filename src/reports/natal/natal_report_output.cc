/*
 * Runs the printing side of a natal report: each request for a library paragraph is checked
 * against those already printed, then sent to the report channel. Libraries that cannot be read
 * collect in missing_ during printing, and TellMissingLibraries shows them once the report is
 * done.
 */
#include "reports/natal/natal_report_output.h"

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/numeric.h"
#include "common/program_table.h"
#include "platform/dialogs.h"

namespace zephon {

// The callback captures this, so the object must stay where it was built.
NatalReportOutput::NatalReportOutput(SystemState& state, ParagraphPrinterOptions options)
    : state_(state),
      options_(std::move(options)),
      libraries_([this](std::string_view file_name) { missing_.emplace_back(file_name); }),
      printer_(state.files, kReportChannel, libraries_, options_) {}

bool NatalReportOutput::FirstPrinting(std::string_view name, int number) {
  return libraries_.FirstPrinting(std::string(name) + options_.file_suffix, number);
}

void NatalReportOutput::Print(std::string_view name, int number) {
  if (FirstPrinting(name, number)) printer_.Print(name, number);
}

void NatalReportOutput::PrintRewriting(std::string_view name, int number,
                                       std::function<void(int line_in_paragraph, std::string& line)> line_hook) {
  if (!FirstPrinting(name, number)) return;
  // The hook goes into a copy of the options and a temporary printer, so later Print calls run
  // without it. StopLine asks printer_ and knows nothing of this paragraph.
  ParagraphPrinterOptions options = options_;
  options.line_hook = std::move(line_hook);
  ParagraphPrinter(state_.files, kReportChannel, libraries_, std::move(options)).Print(name, number);
}

void NatalReportOutput::PrintLine(std::string_view line) { state_.files.PrintLine(kReportChannel, line); }

void NatalReportOutput::TellMissingLibraries() const {
  if (!missing_.empty())
    platform::MsgBox(MissingLibraryMessage(missing_), platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

std::string ReadReportRecord(SystemState& state) {
  std::optional<std::string> record = ReadChartRecord(state.files, state.job.currentRecord);
  // An unreadable record leaves programCode as it was.
  if (!record) return std::string(kChartRecordLength, ' ');
  state.job.programCode = FixToInt(FieldNumber(*record, chart_record::kProgramCode)).value_or(kNoProgram);
  return *record;
}

}  // namespace zephon
