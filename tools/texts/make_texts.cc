// The text-library generator. Run by scripts/make-texts:
//   zephon_make_texts TEXTS_FOLDER OUT_FOLDER  every library whose source exists
//   zephon_make_texts --list [-v] LIBRARY      the library's slots (-v: with meanings)
//   zephon_make_texts --list                   every library: family, name, asked, never asked
// Exits 0 when done, 1 when a source is refused (nothing is written then), 2 on a
// wrong call.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "library_maker.h"
#include "slot_map.h"
#include "worksheet.h"

namespace zephon::texts {
namespace {

constexpr int kDone = 0;
constexpr int kRefused = 1;
constexpr int kWrongCall = 2;

int Usage() {
  std::fputs(
      "usage: zephon_make_texts TEXTS_FOLDER OUT_FOLDER\n"
      "       zephon_make_texts --list [-v] [LIBRARY]\n",
      stderr);
  return kWrongCall;
}

void PrintLines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
}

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
    std::fprintf(stderr, "no text library is named %.*s\n", static_cast<int>(name.size()), name.data());
    return kWrongCall;
  }
  PrintLines(WorksheetLines(*found.library, with_meanings));
  return kDone;
}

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

}  // namespace
}  // namespace zephon::texts

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (!arguments.empty() && arguments.front() == "--list")
    return zephon::texts::List(std::vector<std::string_view>(arguments.begin() + 1, arguments.end()));
  if (arguments.size() != 2) return zephon::texts::Usage();
  return zephon::texts::Make(std::string(arguments[0]), std::string(arguments[1]));
}
