// The contract of the research imports under fuzzing: a file is either refused with a
// message naming it, leaving no record and totalCharts 0, or the job file holds exactly
// one 175-character record of program 23 per subject counted.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/system_state.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "research/research_import.h"

namespace zephon::fuzz {

inline void RequireImportContract(const SystemState& state, const std::optional<std::string>& refusal,
                                  std::string_view path) {
  const std::int64_t job_bytes = platform::FileLength(kJobFileName);
  if (refusal) {
    Require(refusal->starts_with("Il file " + std::string(path) + " "), "un rifiuto che non nomina il file");
    Require(state.counts.totalCharts == 0, "un rifiuto con totalCharts diverso da 0");
    Require(job_bytes == 0, "un rifiuto che lascia record in \"fileci\"");
    return;
  }
  Require(state.counts.totalCharts >= 0, "totalCharts negativo");
  Require(job_bytes == std::int64_t{kChartRecordLength} * state.counts.totalCharts,
          "\"fileci\" non contiene 175 caratteri per tema");
  const std::string job = platform::ReadWholeFile(kJobFileName).value_or("");
  const std::string program = ResearchProgramField();
  for (std::size_t at = 0; at < job.size(); at += kChartRecordLength)
    Require(job.compare(at, program.size(), program) == 0, "un record senza il codice del programma di ricerca");
}

}  // namespace zephon::fuzz
