/*
 * Keeps the names of two chosen printers in fixed-length records and turns a stored name back into
 * an installed printer. Reading, writing and the start-up defaults share one file channel, and
 * each opens and closes it around its own work. Since a stored name may have been cut, both
 * lookups search for it inside the full names: the one for printing ignores case and falls back to
 * the last printer, the one for the list does neither.
 */
#include "common/printer_choice.h"

#include "common/file_channels.h"
#include "common/text_case.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"

namespace zephon {
namespace {

void OpenPrinterChoice(platform::FileChannels& files) {
  files.Open(kPrinterChoiceChannel, kPrinterChoiceFileName, platform::OpenMode::Random,
             kPrinterChoiceLength);
}

// The "FAX" test ignores case, while "Rendering Subsystem" must match exactly.
bool IsDefaultCandidate(std::string_view name) {
  return UpperCase1252(name).find("FAX") == std::string::npos && name != "Rendering Subsystem";
}

}  // namespace

std::optional<std::string> ReadPrinterChoice(platform::FileChannels& files, int record) {
  OpenPrinterChoice(files);
  std::optional<std::string> stored = files.Get(kPrinterChoiceChannel, record);
  files.Close(kPrinterChoiceChannel);
  return stored;
}

void WritePrinterChoice(platform::FileChannels& files, int record, std::string_view device_name) {
  OpenPrinterChoice(files);
  files.Put(kPrinterChoiceChannel, record, PadOrCut(TrimBlanks(device_name), kPrinterChoiceLength));
  files.Close(kPrinterChoiceChannel);
}

void InitPrinterSettingsFile(platform::FileChannels& files,
                             const std::vector<std::string>& installed_printers) {
  OpenPrinterChoice(files);
  const bool empty = files.Lof(kPrinterChoiceChannel) == 0;
  // Closed before the loop because WritePrinterChoice opens the same channel itself.
  files.Close(kPrinterChoiceChannel);
  if (!empty) return;
  for (const std::string& name : installed_printers) {
    if (!IsDefaultCandidate(name)) continue;
    WritePrinterChoice(files, kChartPrinterRecord, name);
    WritePrinterChoice(files, kTextPrinterRecord, name);
    return;
  }
}

std::optional<std::size_t> PrinterForPrintout(const std::vector<std::string>& installed_printers,
                                              std::string_view stored) {
  if (installed_printers.empty()) return std::nullopt;
  const std::string wanted = UpperCase1252(TrimBlanks(stored));
  for (std::size_t i = 0; i < installed_printers.size(); ++i) {
    // Containment, not equality: "Ufficio Stampante Piano Terra" is stored as "Ufficio Stampante
    // Pi" and still matches. A blank record gives an empty `wanted`, which is found in the first
    // name, so index 0 is returned rather than the last.
    if (UpperCase1252(TrimBlanks(installed_printers[i])).find(wanted) != std::string::npos) return i;
  }
  return installed_printers.size() - 1;
}

platform::Printer* SelectStoredPrinter(platform::FileChannels& files, int record) {
  const std::string stored = ReadPrinterChoice(files, record).value_or("");
  const std::vector<std::string> names = platform::PrinterNames();
  const std::optional<std::size_t> chosen = PrinterForPrintout(names, stored);
  // `chosen` is tested first, so `names` is never indexed without a value; a failed selection
  // gives the same message as no printer.
  if (!chosen || !platform::SelectPrinter(names[*chosen])) {
    platform::MsgBox(platform::kNoPrinterMessage, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    return nullptr;
  }
  return &platform::CurrentPrinter();
}

std::optional<std::size_t> PrinterListEntry(const std::vector<std::string>& entries,
                                            std::string_view stored) {
  const std::string wanted = TrimBlanks(stored);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (TrimBlanks(entries[i]).find(wanted) != std::string::npos) return i;
  }
  return std::nullopt;
}

}  // namespace zephon
