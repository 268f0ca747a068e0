// The printer: the installed printers by device name, the current one, and drawing on
// its pages through the same DrawingSurface as a window.
//
// - The drawing area is the printable area of the page; the default scale is twips.
// - The document starts with the first thing drawn and stays open across calls until
//   EndDoc. NewPage ends the page; the next page begins only when something is drawn on
//   it, so NewPage just before EndDoc adds no blank page.
// - Choosing another printer or orientation while a document is open ends it first.
// - With no printer installed nothing is printed: CurrentPrinter().Available() is false
//   and EnsurePrinterAvailable shows kNoPrinterMessage.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/drawing.h"

namespace zephon::platform {

inline constexpr std::string_view kNoPrinterMessage =
    "Nessuna stampante disponibile: impossibile stampare.";

class Printer : public DrawingSurface {
 public:
  Printer();
  ~Printer() override;

  bool Available() const { return device_ != nullptr; }
  // "" when no printer is available.
  std::string DeviceName() const;
  // Makes `device` current, ending an open document first; the drawing state stays.
  void Select(std::shared_ptr<PrinterDevice> device);

  Orientation GetOrientation() const { return orientation_; }
  void SetOrientation(Orientation orientation);
  // Takes effect from the next document.
  PrinterColorMode ColorMode() const { return colour_mode_; }
  void SetColorMode(PrinterColorMode mode) { colour_mode_ = mode; }

  // Paper size in twips, in the current orientation.
  double Width() const;
  double Height() const;

  void NewPage();
  void EndDoc();
  bool DocumentOpen() const { return job_ != nullptr; }
  // Page number of the page being drawn (1 on the first).
  int Page() const { return page_; }
  // The finished pages of the open document, or every page of the last one ended.
  const std::vector<Recording>& DocumentPages() const { return pages_; }
  // The file the last ended document was written into (the PDF printer); empty when it
  // went to paper.
  const std::filesystem::path& DocumentFile() const { return document_file_; }

  double AreaWidthTwips() const override;
  double AreaHeightTwips() const override;
  double TwipsPerPixel() const override;

 protected:
  SurfaceDevice* Device() override { return job_.get(); }
  TextExtent MeasureText(const Font& font, std::string_view text) const override;
  void BeforeDrawing() override;

 private:
  PageGeometry Geometry() const;
  std::shared_ptr<PrinterDevice> device_;
  std::unique_ptr<PrintJob> job_;
  Orientation orientation_ = Orientation::Portrait;
  PrinterColorMode colour_mode_ = PrinterColorMode::Colour;
  int page_breaks_pending_ = 0;
  int page_ = 0;
  std::vector<Recording> pages_;
  std::filesystem::path document_file_;
};

// The installed printers' device names, in the platform's order.
std::vector<std::string> PrinterNames();
// The current printer (the back end's first printer until another is chosen).
Printer& CurrentPrinter();
// Makes the printer with exactly this device name current; false when there is none.
bool SelectPrinter(std::string_view device_name);
// True when a printer is available; otherwise shows kNoPrinterMessage and returns false.
bool EnsurePrinterAvailable();
// After a printout has ended on `printer`: when the printer wrote it into a file, tells
// the operator the file's name and folder in a message.
void TellWhereThePrintoutWent(const Printer& printer);
// Ends the current printer's open document and lets it go (before the back end that
// made it goes away); the next CurrentPrinter starts again from the first printer.
void ReleaseCurrentPrinter();

}  // namespace zephon::platform
