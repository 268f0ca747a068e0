// Developers' harness: the two-chart window under a display, with a fixed pair in a
// scratch folder. Run from the build folder:
//   bench/pair_window [folder [shot.png]]
// The pair is drawn as the dispatcher draws it: "C&A.G." switches the style and draws
// the pair again, a time button closes the window and draws it again (nothing
// recomputes the charts here), "&CONT." ends. The two "&LONG." buttons show a sample
// listing of each chart. With a picture file named, the window is saved into it as
// soon as it shows, and closed.
#include <filesystem>
#include <string>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "common/file_channels.h"
#include "platform/files.h"
#include "platform/qt/qt_backend.h"
#include "shell/report_viewer.h"
#include "wheel/pair_wheel.h"
#include "wheel_fixture.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace zephon;
  const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "zephon-pair-window";
  fs::create_directories(folder);
  fs::current_path(folder);
  const std::string shot = argc > 2 ? argv[2] : "";
  return platform::qt::RunQtApplication(argc, argv, [&shot] {
    SystemState state;
    state.job.programCode = 10;
    for (int entry = 1; entry <= 9; ++entry) state.preferences.aspectOrbs[static_cast<std::size_t>(entry)] = 6;
    testing::WriteJobFile({testing::FixedChartRecord(10), testing::SecondFixedChartRecord()});
    for (const char* name : {"LIST1", "LIST"}) {
      state.files.Open(kReportChannel, name, platform::OpenMode::Output);
      state.files.PrintLine(kReportChannel, std::string("Soggetto: ") + (name[4] ? "ROSSI MARIA" : "BIANCHI LUCA"));
      state.files.Close(kReportChannel);
    }
    ChartWindowHooks hooks;
    hooks.showListing = [&state](std::string_view file_name) { ShowReportFile(state, file_name); };
    const PairWheelDrawers drawers = MakePairWheelDrawers(state, hooks);
    do {
      state.chartWindow.redrawRequest = 0;
      const auto& draw =
          state.chartWindow.pairWheelStyle == 1 ? drawers.drawDoublePlainWheel : drawers.drawDoubleHouseBandWheel;
      state.job.currentRecord = 1;
      testing::LoadFixedChart(state.chart);
      draw(1);
      state.job.currentRecord = 2;
      testing::LoadSecondFixedChart(state.chart);
      if (!shot.empty())
        QTimer::singleShot(500, [&shot] {
          for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) {
              window->grab().save(QString::fromStdString(shot));
              window->close();
            }
        });
      draw(2);
    } while (state.chartWindow.redrawRequest == 1);
  });
}
