#include "research/french_legal_time.h"

#include "common/file_channels.h"
#include "platform/files.h"

namespace zephon {
namespace {

std::string TableProblem(std::string_view what) {
  return "Il file " + std::string(kFrenchLegalTimeFileName) + " " + std::string(what) +
         ": senza l'ora legale francese i fusi orari dell'importazione sarebbero sbagliati";
}

}  // namespace

std::variant<FrenchLegalTime, std::string> ReadFrenchLegalTime(platform::FileChannels& files) {
  files.Close(kSummerTimeChannel);
  if (!platform::FileExists(kFrenchLegalTimeFileName)) return TableProblem("manca");
  files.Open(kSummerTimeChannel, kFrenchLegalTimeFileName, platform::OpenMode::Input);
  FrenchLegalTime table;
  for (;;) {
    LegalTimeWindow window;
    const WindowRead read = ReadLegalTimeWindow(files, kSummerTimeChannel, true, window);
    if (read == WindowRead::EndOfFile) break;
    if (read == WindowRead::Damaged) {
      files.Close(kSummerTimeChannel);
      return TableProblem("\xE8 danneggiato alla voce " + std::to_string(table.windows.size() + 1));
    }
    table.windows.push_back(window);
  }
  files.Close(kSummerTimeChannel);
  return table;
}

std::optional<double> FrenchLegalZone(const FrenchLegalTime& table, double day, double month, double year,
                                      double time_hm) {
  for (const LegalTimeWindow& window : table.windows)
    if (window.year == year && IsInsideWindow(window, day, month, time_hm)) return window.zone_hm;
  return std::nullopt;
}

}  // namespace zephon
