// Developers' harness and benchmark of program 5, the world map. Run with no arguments
// in a folder holding "dati1.sys" and "fileci": for each record n the map of its birth
// runs headless in its progress window, the boxes filled from the record (name,
// birthplace, day, month, year, hour, minutes and zone, trailing blanks removed), and
// "PLANISF.PLT" is renamed "PLANISF_<n>.PLT". Message boxes are printed on stderr and
// answered OK. Prints "N maps, X ms per map, slowest Y ms".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "common/text_case.h"
#include "common/chart_record.h"
#include "common/file_channels.h"
#include "platform/files.h"
#include "plotter/world_map.h"
#include "printing_backend.h"
#include "shell/map_progress_window.h"

namespace {

using namespace zephon;

SubjectBoxes BoxesOfRecord(std::string_view record) {
  namespace f = chart_record;
  const auto text = [record](ChartRecordField field) { return TrimTrailingBlanks(FieldText(record, field)); };
  SubjectBoxes boxes;
  boxes.name = text(f::kName);
  boxes.place = text(f::kBirthplace);
  boxes.day = text(f::kDay);
  boxes.month = text(f::kMonth);
  boxes.year = text(f::kYear);
  boxes.hour = text(f::kHour);
  boxes.minutes = text(f::kMinutes);
  boxes.zone = text(f::kZone);
  return boxes;
}

}  // namespace

int main() {
  if (!platform::FileExists(kJobFileName)) {
    std::fprintf(stderr, "Manca il file \"fileci\" nella cartella corrente.\n");
    return 1;
  }
  platform::InstallBackend(std::make_shared<bench::PrintingBackend>());
  SystemState state;
  int percent = 0;
  int maps = 0;
  double total_ms = 0, slowest_ms = 0;
  for (int n = 1;; ++n) {
    const std::optional<std::string> record = ReadChartRecord(state.files, n);
    if (!record) break;
    const SubjectBoxes boxes = BoxesOfRecord(*record);
    const auto start = std::chrono::steady_clock::now();
    Form18 window(percent, [&](ProgressDisplay& progress) { PlotPlanetaryLinesMap(state, progress, boxes); });
    window.ShowModal();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    total_ms += ms;
    slowest_ms = std::max(slowest_ms, ms);
    ++maps;
    std::error_code error;
    std::filesystem::rename(std::string(kWorldMapFileName), "PLANISF_" + std::to_string(n) + ".PLT", error);
  }
  std::printf("%d maps, %.1f ms per map, slowest %.1f ms\n", maps, maps > 0 ? total_ms / maps : 0.0, slowest_ms);
  return 0;
}
