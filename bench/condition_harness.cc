// Developers' harness and benchmark of the condition search: condition_harness SEARCHES.
//
// Run in a folder holding the data files, "prefetr2.ini" and a "fileci" of program-32
// records. SEARCHES is a file of one search a line: START END P1 K1 T1 [OP P2 K2 T2],
// the dates as typed ("1,1,1900"), P, K, T the boxes' codes (list position + 1) or "-"
// for a box whose choice is cleared, OP one of XOR, OR, AND. The dispatcher empties
// "grafo", computes each record's chart and opens the condition-search window on the
// headless back end; there, for every search, the dates are typed and the boxes chosen
// as the operator would (row 1, the joiner, "(-----)" without OP, row 2; a disabled box
// is left alone), then "E&LABOR." is pressed; at the end "&FILE". Message boxes are
// answered OK (Yes to a question).
//
// Writes "conditio_list.txt": per record "RECORD n", "NATAL" and "CUSPS" (the natal
// points 1-12 and the cusps of houses 1-12 as the search reads them, 17 significant
// digits), "LINE text" for each line the window's opening put in the list; per search
// "SEARCH k", "LINE text" per line it added and "MSG text" per message box; last
// "SAVE", the messages of "&FILE" and "FILE name" (the file it left; "FILE -" none).
// Prints "N searches, X ms per search". Files the folder holds at the start count as
// the program's own, which "&FILE" never replaces.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/chart_exchange_set.h"
#include "common/file_channels.h"
#include "common/preference_record.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/default_services.h"
#include "shell/dispatch_job.h"
#include "transits/conditio_search.h"
#include "transits/conditio_window.h"

namespace zephon {
namespace {

std::FILE* output = nullptr;

class HarnessBackend : public platform::HeadlessBackend {
 public:
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    std::fprintf(output, "MSG %s\n", request.text.c_str());
    return platform::FirstButtonAnswer(request.buttons);
  }
};

struct SearchLine {
  std::string start, end;
  std::vector<std::string> first;   // P1 K1 T1
  std::string join;                 // "" without OP
  std::vector<std::string> second;  // P2 K2 T2
};

std::vector<SearchLine> ReadSearches(const char* path) {
  std::vector<SearchLine> searches;
  std::ifstream in(path);
  for (std::string text; std::getline(in, text);) {
    std::istringstream words(text);
    SearchLine search;
    if (!(words >> search.start >> search.end)) continue;
    search.first.resize(3);
    words >> search.first[0] >> search.first[1] >> search.first[2];
    if (words >> search.join) {
      search.second.resize(3);
      words >> search.second[0] >> search.second[1] >> search.second[2];
    }
    searches.push_back(search);
  }
  return searches;
}

// A box chosen as the operator would: "-" clears it; a disabled box is left alone.
void Choose(platform::ComboBox& box, const std::string& code) {
  if (!box.IsUsable()) return;
  if (code == "-") {
    box.SetListIndex(-1);
  } else {
    box.SelectByUser(std::stoi(code) - 1);
  }
}

std::string Precise(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

void WriteChart(SystemState& state) {
  const ExchangeSetResult read = ReadFirstExchangeChart(state.files, FirstChartReading::ConditioReading);
  if (!read.ok()) return;
  const ConditioChart chart = ConditioChartOfSet(read.set);
  std::string natal = "NATAL", cusps = "CUSPS";
  for (std::size_t k = 1; k <= 12; ++k) {
    natal += " " + Precise(chart.reportPoints[k]);
    cusps += " " + Precise(chart.cuspsByHouse[k]);
  }
  std::fprintf(output, "%s\n%s\n", natal.c_str(), cusps.c_str());
}

// The files of the folder with their sizes and times, to see which one "&FILE" left.
std::map<std::string, std::filesystem::file_time_type> FolderFiles() {
  std::map<std::string, std::filesystem::file_time_type> files;
  for (const auto& entry : std::filesystem::directory_iterator("."))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = entry.last_write_time();
  return files;
}

}  // namespace
}  // namespace zephon

int main(int argc, char** argv) {
  using namespace zephon;
  if (argc != 2) {
    std::fprintf(stderr, "uso: condition_harness RICERCHE\n");
    return 1;
  }
  if (!platform::FileExists(kJobFileName)) {
    std::fprintf(stderr, "Manca il file \"fileci\" nella cartella corrente.\n");
    return 1;
  }
  const std::vector<SearchLine> searches = ReadSearches(argv[1]);
  output = std::fopen("conditio_list.txt", "wb");
  auto backend = std::make_shared<HarnessBackend>();
  platform::InstallBackend(backend);
  SystemState state;
  LoadPreferences(state.files, state.preferences);
  state.protectedFiles.AddFilesOf(".");
  ShellContext shell{state, MakeDefaultServices(state), {}};
  const auto compute = shell.services.computeChart;
  shell.services.computeChart = [&] {
    std::fprintf(output, "RECORD %d\n", state.job.currentRecord);
    const bool computed = compute();
    if (computed) WriteChart(state);
    return computed;
  };
  int searches_run = 0;
  double total_ms = 0;
  backend->OnModal<Form15>("Form15", [&](Form15& window) {
    for (const std::string& line : window.List1.Items()) std::fprintf(output, "LINE %s\n", line.c_str());
    for (std::size_t k = 0; k < searches.size(); ++k) {
      const SearchLine& search = searches[k];
      std::fprintf(output, "SEARCH %zu\n", k + 1);
      window.Text1.SetText(search.start);
      window.Text2.SetText(search.end);
      for (int box = 0; box < 3; ++box) Choose(window.Combo1[box], search.first[static_cast<std::size_t>(box)]);
      const std::map<std::string, int> joins = {{"XOR", 1}, {"OR", 2}, {"AND", 3}};
      const auto join = joins.find(search.join);
      window.Combo2.SelectByUser(join == joins.end() ? 0 : join->second);
      for (std::size_t box = 0; box < search.second.size(); ++box)
        Choose(window.Combo1[static_cast<int>(box) + 3], search.second[box]);
      const int before = window.List1.ListCount();
      const auto start = std::chrono::steady_clock::now();
      window.Command4.ClickByUser();
      total_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      ++searches_run;
      for (int i = before; i < window.List1.ListCount(); ++i)
        std::fprintf(output, "LINE %s\n", window.List1.List(i).c_str());
    }
    std::fprintf(output, "SAVE\n");
    const auto files_before = FolderFiles();
    window.Command5.ClickByUser();
    std::string saved = "-";
    for (const auto& [name, time] : FolderFiles()) {
      const auto found = files_before.find(name);
      if (found == files_before.end() || found->second != time) saved = name;
    }
    std::fprintf(output, "FILE %s\n", saved.c_str());
    window.Command2.ClickByUser();
  });
  OpenReportFile(state.files);
  DispatchJob(shell);
  state.files.CloseAll();
  std::fclose(output);
  std::printf("%d searches, %.1f ms per search\n", searches_run, searches_run == 0 ? 0.0 : total_ms / searches_run);
  return 0;
}
