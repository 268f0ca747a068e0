// Developers' harness and benchmark of the research run. Run in a folder holding the
// data files, "fileci" and the research database that "ricerca.ini" names:
//
//   research_harness          stores every whole record of "fileci" as E&LABORA does
//   research_harness FILE     first imports FILE (".dbf" or ".raw", any case) as E&LABORA
//                             does with that option, then runs
//
// Every message goes to stderr (UTF-8); stdout gets "N soggetti, M righe in T s, X soggetti/s",
// the time that of the run alone, from its start to its last row.
// Exits with 1 when the run cannot start (an import's refusal included), else 0.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/system_state.h"
#include "common/text_case.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "research/dbf_import.h"
#include "research/raw_import.h"
#include "research/research_run.h"

namespace {

void Tell(const std::string& message) {
  std::fprintf(stderr, "%s\n", zephon::platform::Utf8FromWindows1252(message).c_str());
}

// The import of E&LABORA for the file's ending; the refusal, if any.
std::optional<std::string> Import(zephon::SystemState& state, const std::string& path) {
  const std::string ending = path.size() >= 4 ? zephon::UpperCase1252(path.substr(path.size() - 4)) : "";
  if (ending == ".DBF") return zephon::ImportDbfBirthFile(state, path);
  if (ending == ".RAW") return zephon::ImportRawBirthFile(state, path);
  return "Il file " + path + " non finisce in .dbf o .raw";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zephon;
  if (argc > 2) {
    Tell("uso: research_harness [FILE.dbf | FILE.raw]");
    return 1;
  }
  SystemState state;
  if (argc == 2) {
    if (const std::optional<std::string> refusal = Import(state, argv[1])) {
      Tell(*refusal);
      return 1;
    }
  } else {
    state.counts.totalCharts = static_cast<int>(platform::FileLength(kJobFileName) / kChartRecordLength);
  }

  const auto start = std::chrono::steady_clock::now();
  ResearchRun run(state);
  if (const std::optional<std::string> refusal = run.Start()) {
    Tell(*refusal);
    return 1;
  }
  while (run.Step()) {
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (const std::optional<std::string> report = run.Report()) Tell(*report);
  state.files.CloseAll();
  std::printf("%d soggetti, %d righe in %.3f s, %.0f soggetti/s\n", run.subjectsRun(), run.rowsStored(), seconds,
              seconds > 0 ? run.subjectsRun() / seconds : 0.0);
  return 0;
}
