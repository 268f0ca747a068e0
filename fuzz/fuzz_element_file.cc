// The element file "dati.sys" under a fixed natal chart of 1990 in Rome and a return.
#include <cstdint>
#include <string>

#include "common/chart_record.h"
#include "engine/orbital_elements.h"
#include "fuzz_support.h"
#include "job_contract.h"

namespace {

// A natal record of 15/08/1990 14.05 in Rome.
std::string RomeRecord() {
  using namespace zephon;
  // Starts as blanks at the full record length, so a field not put below stays blank.
  std::string record(kChartRecordLength, ' ');
  const auto put = [&record](ChartRecordField field, std::string_view text) { SetField(record, field, text); };
  namespace c = chart_record;
  put(c::kName, "Mario Rossi");
  put(c::kDay, "15");
  put(c::kMonth, "8");
  put(c::kYear, "1990");
  put(c::kHour, "14");
  put(c::kMinutes, "5");
  put(c::kZone, "-1");
  // East is negative, as in the zone: Rome's 12°29' E is 49 min 56 s of time, written -0.4956.
  put(c::kLongitude, "-0.4956");
  put(c::kLatitude, "41.54");
  return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::AnswerEveryDialog();
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(kElementFileName, bytes);
  ElementFileFault fault;
  // A refused file is a valid outcome, provided the fault names a line from 1 to
  // kElementFileLines.
  if (!ParseElementFile(bytes, &fault)) fuzz::Require(fault.line >= 1 && fault.line <= kElementFileLines, "un rifiuto senza riga");
  SystemState state;
  // Runs after a refusal too, so the chart is also computed with a damaged file in the folder.
  fuzz::ComputeAndCheck(state, 0, RomeRecord());
  return 0;
}
