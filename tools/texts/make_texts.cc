// The text-library generator. Run by scripts/make-texts:
//   zephon_make_texts TEXTS_FOLDER OUT_FOLDER  every library whose source exists
//   zephon_make_texts --list [-v] LIBRARY      the library's slots (-v: with meanings)
//   zephon_make_texts --list                   every library: family, name, asked, never asked
//   zephon_make_texts --echoes [-v] [-p] LIBRARY_FOLDER REPORT_FILE...
//                                              the echoes in reports composed from the
//                                              libraries of LIBRARY_FOLDER (-v: each one;
//                                              -p: rare pairs, not shared runs)
// Exits 0 when done, 1 when a source is refused (nothing is written then), 2 on a
// wrong call.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "library_maker.h"
#include "report_echoes.h"
#include "slot_map.h"
#include "worksheet.h"

namespace zephon::texts {
namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kWrongCall = 2;

// Returns the exit code so that a caller can print the usage and leave in one statement.
int Usage() {
  std::fputs(
      "usage: zephon_make_texts TEXTS_FOLDER OUT_FOLDER\n"
      "       zephon_make_texts --list [-v] [LIBRARY]\n"
      "       zephon_make_texts --echoes [-v] [-p] LIBRARY_FOLDER REPORT_FILE...\n",
      stderr);
  return kWrongCall;
}

void PrintLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
}

// Takes -v before or after the name; a second name is a wrong call. Without a name it lists the
// libraries, and -v changes nothing.
int List(const std::vector<std::string_view>& arguments) {
  bool with_meanings = false;
  std::string_view name;
  for (std::string_view argument : arguments) {
    if (argument == "-v") {
      with_meanings = true;
    } else if (name.empty()) {
      name = argument;
    } else {
      return Usage();
    }
  }
  if (name.empty()) {
    PrintLines(LibraryListLines());
    return kDone;
  }
  const FoundLibrary found = FindLibrary(name);
  if (found.library == nullptr) {
    // A string_view need not end in a zero byte, so its length goes along as the precision, which
    // printf takes as an int.
    std::fprintf(stderr, "no text library is named %.*s\n", static_cast<int>(name.size()), name.data());
    return kWrongCall;
  }
  PrintLines(WorksheetLines(*found.library, with_meanings));
  return kDone;
}

// MakeTexts does the work; this turns its result into output and an exit code. Faults go to
// stderr, one to a line, and the written paths to stdout.
int Make(const std::string& texts_folder, const std::string& out_folder) {
  const MadeTexts made = MakeTexts(texts_folder, out_folder);
  for (const std::string& fault : made.faults) std::fprintf(stderr, "%s\n", fault.c_str());
  if (!made.faults.empty()) {
    std::fprintf(stderr, "%zu faults; nothing written\n", made.faults.size());
    return kRefused;
  }
  for (const auto& path : made.written) std::printf("wrote %s\n", path.string().c_str());
  std::printf("%zu libraries written\n", made.written.size());
  return kDone;
}

struct FamilyEchoes {
  int paragraphs = 0;
  int echoes = 0;
};

void PrintEchoRate(const std::string& name, const FamilyEchoes& counted) {
  // 3 echoes in 40 paragraphs print as 7.5; the 100.0 makes the division a floating one, and no
  // paragraphs give 0.0 instead of a division by zero.
  std::printf("%-18s %7d %7d %7.1f\n", name.c_str(), counted.paragraphs, counted.echoes,
              counted.paragraphs > 0 ? 100.0 * counted.echoes / counted.paragraphs : 0.0);
}

// Each family's printed paragraphs and echoes (an echo counts in the family of its
// first text), then every pair of texts that echoed, the most frequent first.
int Echoes(const std::vector<std::string_view>& arguments) {
  bool each = false;
  EchoMeasure measure = EchoMeasure::kSharedRuns;
  auto first_file = arguments.begin();
  // Options end at the first argument without a dash, so -v or -p after the folder is taken for a
  // report file.
  for (; first_file != arguments.end() && first_file->starts_with('-'); ++first_file) {
    if (*first_file == "-v") {
      each = true;
    } else if (*first_file == "-p") {
      measure = EchoMeasure::kRarePairs;
    } else {
      return Usage();
    }
  }
  const std::vector<std::string_view> files(first_file, arguments.end());
  // The folder and at least one report are needed.
  if (files.size() < 2) return Usage();
  const LibraryTexts libraries{std::filesystem::path(files.front())};
  std::map<std::string, FamilyEchoes> by_family;
  // Keyed by the two text indices in the order FindEchoes gives them; holds how often the pair
  // echoed and the words of its first echo.
  std::map<std::pair<int, int>, std::pair<int, std::string>> by_pair;
  int reports = 0;
  for (auto name = files.begin() + 1; name != files.end(); ++name) {
    std::ifstream in{std::string(*name), std::ios::binary};
    if (!in) {
      std::fprintf(stderr, "cannot read %.*s\n", static_cast<int>(name->size()), name->data());
      // One unreadable file ends the run before the tables; with -v, echoes of earlier files are
      // already printed.
      return kWrongCall;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const std::vector<std::string>& report : SplitReports(bytes)) {
      const ReportEchoes found = FindEchoes(libraries, report, measure);
      // Counts on across files, since one file may hold several reports: if the first holds 3, the
      // second file starts at report 4.
      ++reports;
      for (int text : found.printed) ++by_family[libraries.texts()[text].family->folder].paragraphs;
      for (const Echo& echo : found.echoes) {
        ++by_family[libraries.texts()[echo.first].family->folder].echoes;
        auto& [count, words] = by_pair[{echo.first, echo.second}];
        // operator[] makes a new pair with count 0, so the words are kept at the first echo and
        // later ones only raise the count.
        if (count++ == 0) words = echo.words;
        if (each)
          std::printf("report %d: %s / %s: \"%s\"\n", reports, libraries.texts()[echo.first].place.c_str(),
                      libraries.texts()[echo.second].place.c_str(), echo.words.c_str());
      }
    }
  }
  std::printf("%d reports\n%-18s %7s %7s %7s\n", reports, "family", "printed", "echoes", "per 100");
  FamilyEchoes all;
  for (const auto& [family, counted] : by_family) {
    PrintEchoRate(family, counted);
    all.paragraphs += counted.paragraphs;
    all.echoes += counted.echoes;
  }
  PrintEchoRate("all", all);
  // A map cannot be sorted by its values, so the pairs are copied out.
  std::vector<std::pair<std::pair<int, int>, std::pair<int, std::string>>> pairs(by_pair.begin(), by_pair.end());
  // Stable, so pairs with equal counts stay in the map's order of text indices.
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
  for (const auto& [pair, seen] : pairs)
    std::printf("%5d  %s / %s: \"%s\"\n", seen.first, libraries.texts()[pair.first].place.c_str(),
                libraries.texts()[pair.second].place.c_str(), seen.second.c_str());
  return kDone;
}

}  // namespace
}  // namespace zephon::texts

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  // The mode is recognised in first place only; the rest of the call goes to it without that word.
  if (!arguments.empty() && arguments.front() == "--list")
    return zephon::texts::List(std::vector<std::string_view>(arguments.begin() + 1, arguments.end()));
  if (!arguments.empty() && arguments.front() == "--echoes")
    return zephon::texts::Echoes(std::vector<std::string_view>(arguments.begin() + 1, arguments.end()));
  // Without a mode word the call must be exactly the two folders.
  if (arguments.size() != 2) return zephon::texts::Usage();
  return zephon::texts::Make(std::string(arguments[0]), std::string(arguments[1]));
}
