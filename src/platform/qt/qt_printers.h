// The printers of the Qt back end: the printers installed in the system (CUPS), then
// the PDF printer, which writes each document as a new PDF file in the "stampe" folder
// of the program folder (the current folder).
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/backend.h"

namespace zephon::platform::qt {

inline constexpr const char* kPdfPrinterName = "Stampa su PDF";
inline constexpr const char* kPdfFolder = "stampe";

std::vector<std::shared_ptr<PrinterDevice>> InstalledPrinters();

// The PDF file the next document goes to: "stampe/stampa-YYYYMMDD-HHMMSS.pdf", with
// "-2", "-3" ... added when that name is taken.
std::filesystem::path NextPdfPath();

}  // namespace zephon::platform::qt
