// Developers' harness and benchmark of the transit graph: transit_harness YEAR [MONTH].
//
// Run in a folder holding the data files, "PREFETRA.INI" and a "fileci" of program-6
// records. The dispatcher computes each record's chart and opens the transit window on
// the headless back end, which answers YEAR and presses "&CONTINUA" until the window
// closes; with MONTH every page is first zoomed to that month by "&INGRANDISCE". Every
// message box is answered with its first button.
//
// Writes "transit_graph.txt": per record "RECORD n", then "NATAL" and the twelve natal
// longitudes the graph used (17 significant digits); per page "PAGE k" (its month view
// "ZOOM k"), then per drawn row "ROW r|caption|ticks", each tick the day index and D
// (direct) or R (retrograde), read back from the page's drawing; each message box as
// "MSG text". Prints "N graphs, X ms per graph".
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/preference_record.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/default_services.h"
#include "shell/dispatch_job.h"
#include "transits/transit_page_drawing.h"
#include "transits/transit_rows.h"
#include "transits/transit_window.h"

namespace zephon {
namespace {

std::FILE* output = nullptr;

class HarnessBackend : public platform::HeadlessBackend {
 public:
  HarnessBackend(std::string year, std::string month) : year_(std::move(year)), month_(std::move(month)) {}
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    std::fprintf(output, "MSG %s\n", request.text.c_str());
    return platform::FirstButtonAnswer(request.buttons);
  }
  std::string AskInput(std::string_view prompt, std::string_view, std::string_view) override {
    return prompt.find("ANNO") != std::string_view::npos ? year_ : month_;
  }

 private:
  std::string year_, month_;
};

// The row of each caption.
std::map<std::string, int> RowsByCaption() {
  std::map<std::string, int> rows;
  for (int k = 1; k <= kTransitRows; ++k) rows[TransitRowCaption(DecodeTransitRow(k))] = k;
  return rows;
}

// The rows of the page on show with the ticks drawn on them.
void WritePage(const char* head, int number, const Form11& window, const TransitGraphState& graph) {
  static const std::map<std::string, int> rows = RowsByCaption();
  std::fprintf(output, "%s %d\n", head, number);
  TransitGraphState view = graph;
  view.zoomView = graph.lastPageZoom;
  view.zoomMonth = graph.lastPageMonth;
  view.workYear = graph.lastPageYear;
  const int days = ComputeTransitPeriod(view).dayCount;
  const double length = window.Width() - 4500;
  window.Label5.ForEach([&](const platform::Label& label) {
    if (!label.Visible()) return;
    std::string ticks;
    for (const platform::Primitive& p : window.Drawing().primitives) {
      const bool direct = p.colour == kDirectTickColour, retrograde = p.colour == kRetrogradeTickColour;
      if ((!direct && !retrograde) || std::fabs(p.y1_tw - label.Top()) > 0.5) continue;
      const double x = p.kind == platform::PrimitiveKind::Box ? (p.x1_tw + p.x2_tw) / 2 : p.x1_tw;
      const long day = std::lround((x - 4000) * days / length);
      ticks += (ticks.empty() ? "" : " ") + std::to_string(day) + (direct ? "D" : "R");
    }
    const auto row = rows.find(label.Caption());
    std::fprintf(output, "ROW %d|%s|%s\n", row == rows.end() ? 0 : row->second, label.Caption().c_str(), ticks.c_str());
  });
}

std::string Precise(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

}  // namespace
}  // namespace zephon

int main(int argc, char** argv) {
  using namespace zephon;
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "uso: transit_harness ANNO [MESE]\n");
    return 1;
  }
  if (!platform::FileExists(kJobFileName)) {
    std::fprintf(stderr, "Manca il file \"fileci\" nella cartella corrente.\n");
    return 1;
  }
  const std::string month = argc == 3 ? argv[2] : "";
  output = std::fopen("transit_graph.txt", "wb");
  auto backend = std::make_shared<HarnessBackend>(argv[1], month);
  platform::InstallBackend(backend);
  SystemState state;
  LoadPreferences(state.files, state.preferences);
  ShellContext shell{state, MakeDefaultServices(state), {}};
  const auto compute = shell.services.computeChart;
  shell.services.computeChart = [&] {
    std::fprintf(output, "RECORD %d\n", state.job.currentRecord);
    return compute();
  };
  int graphs = 0;
  double total_ms = 0;
  shell.services.showTransitWindow = [&] {
    const auto start = std::chrono::steady_clock::now();
    ShowTransitWindow(state);
    total_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ++graphs;
  };
  backend->OnModal<Form11>("Form11", [&](Form11& window) {
    const TransitGraphState& graph = state.transitGraph;
    std::string natal = "NATAL";
    for (int n = 1; n <= kNatalPoints; ++n) natal += " " + Precise(graph.natalPoints[static_cast<std::size_t>(n)]);
    std::fprintf(output, "%s\n", natal.c_str());
    for (int page = 1; window.IsLoaded(); ++page) {
      WritePage("PAGE", page, window, graph);
      if (!month.empty()) {
        window.Command1.ClickByUser();
        WritePage("ZOOM", page, window, graph);
      }
      window.Command2.ClickByUser();
    }
  });
  OpenReportFile(state.files);
  DispatchJob(shell);
  state.files.CloseAll();
  std::fclose(output);
  std::printf("%d graphs, %.1f ms per graph\n", graphs, graphs == 0 ? 0.0 : total_ms / graphs);
  return 0;
}
