// Developers' harness and benchmark of the chart engine. Run with no arguments in a
// folder holding "fileci" and the data files: computes every record as the dispatcher
// would (program code from columns 1-3, currentRecord set to it, listing on) without
// emptying "LIST" and "grafo" between records, so the folder ends with one "LIST" of
// every listing and one "grafo" of every block. Prints "N charts in T s, X charts/s".
#include <chrono>
#include <cstdio>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/numeric.h"
#include "common/show_messages.h"
#include "common/system_state.h"
#include "engine/compute_chart.h"
#include "platform/files.h"

namespace {

using zephon::FieldNumber;
namespace field = zephon::chart_record;

// The forecast programs read the ordinal of the chart in its group: a record without a
// second place's zone and latitude opens a group with the subject's natal chart.
int NextOrdinal(const std::string& record, int previous) {
  const bool opens_group = FieldNumber(record, field::kSecondZone) == 0 && FieldNumber(record, field::kSecondLatitude) == 0;
  return opens_group ? 1 : previous + 1;
}

}  // namespace

int main() {
  using namespace zephon;
  if (!platform::FileExists(kJobFileName)) {
    std::fprintf(stderr, "Manca il file \"fileci\" nella cartella corrente.\n");
    return 1;
  }
  SystemState state;
  const int records = static_cast<int>(platform::FileLength(kJobFileName) / kChartRecordLength);
  platform::DeleteFile("grafo");
  state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);

  int computed = 0;
  int ordinal = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int n = 1; n <= records; ++n) {
    const std::optional<std::string> record = ReadChartRecord(state.files, n);
    if (!record) break;
    const int program = FixToInt(FieldNumber(*record, field::kProgramCode)).value_or(0);
    if (program == 0) continue;
    ordinal = NextOrdinal(*record, ordinal);
    state.job.programCode = program;
    state.job.currentRecord = n;
    state.job.chartOrdinal = ordinal;
    state.job.suppressListing = 0;
    if (TellOperator(ComputeChart(state))) ++computed;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.files.CloseAll();
  std::printf("%d charts in %.3f s, %.0f charts/s\n", computed, seconds, seconds > 0 ? computed / seconds : 0.0);
  return 0;
}
