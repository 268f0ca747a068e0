// "printer.ini": the printers the operator chose, records of 20 characters opened for
// random access. Record 1 names the printer for charts, record 2 the printer for
// text: a device name left-aligned, blank-filled or cut to 20 characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephon::platform {
class FileChannels;
class Printer;
}

namespace zephon {

inline constexpr int kPrinterChoiceLength = 20;
inline constexpr int kChartPrinterRecord = 1;
inline constexpr int kTextPrinterRecord = 2;

// The stored record as it stands (20 characters); nothing when the file lacks it.
std::optional<std::string> ReadPrinterChoice(platform::FileChannels& files, int record);
// Stores `device_name` without its surrounding blanks, fitted to 20 characters.
void WritePrinterChoice(platform::FileChannels& files, int record, std::string_view device_name);

// Start-up: when "printer.ini" is empty, stores as both records the first installed
// printer whose name in capitals holds no "FAX" and which is not the "Rendering
// Subsystem"; otherwise changes nothing.
void InitPrinterSettingsFile(platform::FileChannels& files,
                             const std::vector<std::string>& installed_printers);

// How a printout finds its printer: the first whose trimmed name in capitals contains
// the trimmed stored text in capitals; the last installed printer when none does.
// Nothing only when no printer is installed.
std::optional<std::size_t> PrinterForPrintout(const std::vector<std::string>& installed_printers,
                                              std::string_view stored);

// Makes current the printer that `record` names, as PrinterForPrintout finds it; with
// no printer installed the operator is told so and nothing is returned.
platform::Printer* SelectStoredPrinter(platform::FileChannels& files, int record);

// How the preferences window selects a stored printer in its list: the first entry
// whose trimmed text contains the trimmed stored text, capitals and small letters
// differing; nothing when none does.
std::optional<std::size_t> PrinterListEntry(const std::vector<std::string>& entries,
                                            std::string_view stored);

}  // namespace zephon
