// Developers' harness: the chart window under a display, with a fixed chart in a
// scratch folder. Run from the build folder:
//   bench/chart_window [folder [band]]
// The window shows the program's time buttons; "C&A.G." switches the style, "&LONG."
// opens a sample listing in the viewer, a time button or "&CONT." closes the window
// (a time shift draws the same chart again: nothing recomputes it here). With "band"
// the first drawing is in the house-band style.
#include <filesystem>
#include <string>

#include "common/file_channels.h"
#include "platform/files.h"
#include "platform/qt/qt_backend.h"
#include "shell/report_viewer.h"
#include "wheel/chart_window.h"
#include "wheel/single_wheel.h"
#include "wheel_fixture.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace zephon;
  const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "zephon-chart-window";
  fs::create_directories(folder);
  fs::current_path(folder);
  const bool house_band_first = argc > 2 && std::string(argv[2]) == "band";
  return platform::qt::RunQtApplication(argc, argv, [house_band_first] {
    SystemState state;
    testing::PrepareFixedChart(state);
    testing::WriteJobFile({testing::FixedChartRecord(4, 'S')});
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    for (const char* line : {"Soggetto: ROSSI MARIA", "Sole       : 18 Tor 36", "Luna       :  3 Sco 24"})
      state.files.PrintLine(kReportChannel, line);
    ChartWindowHooks hooks;
    hooks.showListing = [&state](std::string_view file_name) { ShowReportFile(state, file_name); };
    do {
      state.chartWindow.redrawRequest = 0;
      Form3 window(state, hooks);
      if (house_band_first) {
        state.chartWindow.singleWheelStyle = 1;
        DrawHouseBandWheel(state, window);
      } else {
        DrawPlainWheel(state, window);
      }
      window.ShowModal();
    } while (state.chartWindow.redrawRequest == 1);
  });
}
