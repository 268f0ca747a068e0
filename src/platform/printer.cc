/*
 * Prints through a job that opens on the first drawing and closes in EndDoc, while keeping a
 * recording of each page. NewPage only counts a break, and BeforeDrawing carries it out once
 * something is drawn. Select and SetOrientation end the open document first, as a job is started
 * for one device and orientation. The free functions share one current Printer, kept in a static
 * slot and rebuilt when the back end's generation changes.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon::platform {

// Printers draw at 600 dots an inch unless their device says otherwise.
constexpr double kDefaultTwipsPerDot = kTwipsPerInch / 600.0;

Printer::Printer() = default;

Printer::~Printer() {
  if (job_) job_->Finish();
}

std::string Printer::DeviceName() const { return device_ ? device_->DeviceName() : std::string(); }

void Printer::Select(std::shared_ptr<PrinterDevice> device) {
  EndDoc();
  device_ = std::move(device);
}

void Printer::SetOrientation(Orientation orientation) {
  // Setting the same orientation again must not end the open document.
  if (orientation == orientation_) return;
  EndDoc();
  orientation_ = orientation;
}

PageGeometry Printer::Geometry() const {
  if (device_) return device_->Geometry(orientation_);
  PageGeometry page;
  if (orientation_ == Orientation::Landscape) {
    // The default page is turned here; a device is given the orientation and returns its own
    // geometry.
    std::swap(page.paper_width_tw, page.paper_height_tw);
    std::swap(page.printable_width_tw, page.printable_height_tw);
  }
  return page;
}

double Printer::Width() const { return Geometry().paper_width_tw; }
double Printer::Height() const { return Geometry().paper_height_tw; }
double Printer::AreaWidthTwips() const { return Geometry().printable_width_tw; }
double Printer::AreaHeightTwips() const { return Geometry().printable_height_tw; }
double Printer::TwipsPerPixel() const { return device_ ? device_->TwipsPerPixel() : kDefaultTwipsPerDot; }

TextExtent Printer::MeasureText(const Font& font, std::string_view text) const {
  return device_ ? device_->MeasureText(font, text) : CurrentBackend().MeasureText(font, text);
}

// The document opens with the first thing drawn; a page asked for by NewPage begins
// only now, when it gets something.
void Printer::BeforeDrawing() {
  if (!device_) return;
  if (!job_) {
    job_ = device_->StartDocumentInColourMode(orientation_, colour_mode_);
    // The last document's pages stay readable until this point, when the next one starts.
    pages_.clear();
    page_ = 1;
    page_breaks_pending_ = 0;
    ClearAll();
    return;
  }
  // Two NewPage calls in a row run this twice: page_ goes from 1 to 3 and page 2 gets no drawing.
  while (page_breaks_pending_ > 0) {
    pages_.push_back(Drawing());
    job_->NewPage();
    ++page_;
    --page_breaks_pending_;
    ClearAll();
  }
}

void Printer::NewPage() {
  // With no document open there is no page to end, so only the position goes back to the top left.
  if (job_) ++page_breaks_pending_;
  SetCurrentX(ScaleLeft());
  SetCurrentY(ScaleTop());
}

void Printer::EndDoc() {
  if (job_) {
    // BeforeDrawing records a page only when a later one begins, so the last page is added here.
    pages_.push_back(Drawing());
    // Taken while the job still exists, since reset destroys it.
    document_file_ = job_->OutputFile();
    job_->Finish();
    job_.reset();
  }
  // Drops breaks that no drawing followed, so they cannot reach the next document.
  page_breaks_pending_ = 0;
  page_ = 0;
  MutableDrawing().Clear(kWhite);
  SetCurrentX(ScaleLeft());
  SetCurrentY(ScaleTop());
}

namespace {

struct CurrentPrinterSlot {
  int generation = -1;
  std::unique_ptr<Printer> printer;
};

CurrentPrinterSlot& Slot() {
  static CurrentPrinterSlot slot;
  return slot;
}

}  // namespace

std::vector<std::string> PrinterNames() {
  std::vector<std::string> names;
  for (const auto& device : CurrentBackend().Printers()) names.push_back(device->DeviceName());
  return names;
}

// Each back end has its own printers: a new back end starts with its first printer.
Printer& CurrentPrinter() {
  CurrentPrinterSlot& slot = Slot();
  if (slot.generation != BackendGeneration() || !slot.printer) {
    // The old Printer is destroyed here and its destructor finishes an open job. References from
    // earlier CurrentPrinter calls are then no longer valid, so fetch it anew instead of storing
    // it.
    slot.printer = std::make_unique<Printer>();
    slot.generation = BackendGeneration();
    auto printers = CurrentBackend().Printers();
    if (!printers.empty()) slot.printer->Select(printers.front());
  }
  return *slot.printer;
}

bool SelectPrinter(std::string_view device_name) {
  for (const auto& device : CurrentBackend().Printers()) {
    if (device->DeviceName() == device_name) {
      CurrentPrinter().Select(device);
      return true;
    }
  }
  return false;
}

void ReleaseCurrentPrinter() {
  // Reads the slot directly, because CurrentPrinter would create a printer when there is none.
  if (Slot().printer) Slot().printer->EndDoc();
  Slot().printer.reset();
}

bool EnsurePrinterAvailable() {
  if (CurrentPrinter().Available()) return true;
  MsgBox(kNoPrinterMessage, MessageButtons::Ok, MessageIcon::Exclamation);
  return false;
}

void TellWhereThePrintoutWent(const Printer& printer) {
  const std::filesystem::path& file = printer.DocumentFile();
  // EndDoc sets this path, so before it the path is still that of the previous document.
  if (file.empty()) return;
  MsgBox("La stampa \xE8 nel file \"" + NameInProgramText(file.filename().string()).text + "\" della cartella \"" +
         FolderText(file.parent_path()) + "\".");
}

}  // namespace zephon::platform
