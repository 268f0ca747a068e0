// Developers' harness and benchmark of the report programs, without windows. Run as
//   report_harness CODE [SEED]
// in a folder holding the data files, "PREFEREN.INI", the text libraries and a
// "fileci": loads the preferences as start-up does, writes CODE into columns 1-3 of
// every record of "fileci" and runs the job through the dispatcher with the program's
// own routines. The viewer step keeps each step's "LIST" instead of showing it, so at
// the end "LIST" holds, in job order, each step's listing(s) followed by its report.
// With SEED a report that seeds the variant generator seeds it with SEED, not the clock.
// Messages go to the error stream. Prints "N reports, X ms per report".
#include <chrono>
#include <cstdio>
#include <string>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/preference_record.h"
#include "common/program_table.h"
#include "platform/files.h"
#include "shell/chart_record_writer.h"
#include "shell/default_services.h"
#include "shell/dispatch_job.h"

namespace {

using namespace zephon;

std::optional<int> WholeNumber(const char* text) {
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (text[used] == '\0') return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// The programs whose every step ends with its report in the viewer.
bool EndsInViewer(int code) {
  switch (TraitsOf(code).dispatch) {
    case DispatchKind::Report:
    case DispatchKind::CoupleReport:
    case DispatchKind::Forecast: return true;
    default: return false;
  }
}

// Writes a file of the channel table whole, on its own channel.
void WriteFile(platform::FileChannels& files, int channel, std::string_view name, std::string_view bytes) {
  files.Close(channel);
  files.Open(channel, name, platform::OpenMode::Output);
  files.Print(channel, bytes);
  files.Close(channel);
}

bool RewriteProgramCodes(platform::FileChannels& files, int code) {
  std::optional<std::string> job = platform::ReadWholeFile(kJobFileName);
  if (!job || job->size() < static_cast<std::size_t>(kChartRecordLength)) return false;
  for (std::size_t start = 0; start + kChartRecordLength <= job->size(); start += kChartRecordLength) {
    std::string record = job->substr(start, kChartRecordLength);
    SetField(record, chart_record::kProgramCode, ProgramCodeText(code));
    job->replace(start, kChartRecordLength, record);
  }
  WriteFile(files, kJobChannel, kJobFileName, *job);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<int> code = argc >= 2 ? WholeNumber(argv[1]) : std::nullopt;
  const std::optional<int> seed = argc >= 3 ? WholeNumber(argv[2]) : std::nullopt;
  if (!code || argc > 3 || (argc == 3 && !seed)) {
    std::fprintf(stderr, "Uso: report_harness CODICE [SEME]\n");
    return 2;
  }
  SystemState state;
  ShellContext shell{state, MakeDefaultServices(state), {}};
  if (!EndsInViewer(*code) || !ProgramAvailable(*code, shell.services)) {
    std::fprintf(stderr, "Il programma %d non e' disponibile o non termina con un resoconto.\n", *code);
    return 1;
  }
  if (!RewriteProgramCodes(state.files, *code)) {
    std::fprintf(stderr, "Manca il file \"fileci\" nella cartella corrente, o non ha schede.\n");
    return 1;
  }
  if (!platform::FileExists(kPreferenceFileName))
    std::fprintf(stderr, "Il file %s manca: si usano le preferenze di fabbrica del programma.\n",
                 std::string(kPreferenceFileName).c_str());
  LoadPreferences(state.files, state.preferences);
  if (seed) state.variants.SetClock([value = *seed] { return value; });

  std::string kept;
  int reports = 0;
  shell.services.showReport = [&] {
    state.files.Close(kReportChannel);
    kept += platform::ReadWholeFile(kReportFileName).value_or("");
    ++reports;
  };
  state.files.Open(kReportChannel, kReportFileName, platform::OpenMode::Output);
  const auto start = std::chrono::steady_clock::now();
  DispatchJob(shell);
  const double elapsed_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  state.files.CloseAll();
  WriteFile(state.files, kReportChannel, kReportFileName, kept);
  std::printf("%d reports, %.1f ms per report\n", reports, reports > 0 ? elapsed_ms / reports : 0.0);
  return 0;
}
