/*
 * Offers the system's printers and a PDF writer behind one interface, and paints documents on
 * either. A caller asks a device for its page geometry and dot size, then starts a document; both
 * kinds hand back a PaintedJob, which scales primitives from twips to the device's dots. Geometry
 * and document are built from the same page settings, so positions worked out beforehand fit the
 * page.
 */
#include "platform/qt/qt_printers.h"

#include <optional>

#include <QDateTime>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/dialogs.h"
#include "platform/qt/qt_render.h"

namespace zephon::platform::qt {
namespace {

// Points become twips at 20 to the point. The 18-point margins of A4Layout thus put the printable
// area 360 twips from the left and top edges of the paper.
PageGeometry GeometryOf(const QPageLayout& layout) {
  const QRectF paper = layout.fullRectPoints();
  const QRectF printable = layout.paintRectPoints();
  PageGeometry page;
  page.paper_width_tw = paper.width() * kTwipsPerPoint;
  page.paper_height_tw = paper.height() * kTwipsPerPoint;
  page.printable_left_tw = printable.left() * kTwipsPerPoint;
  page.printable_top_tw = printable.top() * kTwipsPerPoint;
  page.printable_width_tw = printable.width() * kTwipsPerPoint;
  page.printable_height_tw = printable.height() * kTwipsPerPoint;
  return page;
}

QPageLayout::Orientation ToQt(Orientation orientation) {
  return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A document painted on a QPrinter or QPdfWriter, whose origin is the top left of the
// printable area.
class PaintedJob final : public PrintJob {
 public:
  // `output_file`: the file a writer paints into; empty for a printer.
  PaintedJob(std::unique_ptr<QPagedPaintDevice> device, double pixels_per_twip,
             std::filesystem::path output_file = {})
      : device_(std::move(device)), pixels_per_twip_(pixels_per_twip), output_file_(std::move(output_file)) {
    // If painting cannot begin the job still exists, but its painter stays inactive: Draw then
    // does nothing and OutputFile is empty.
    if (!painter_.begin(device_.get())) {
      MsgBox("Impossibile avviare la stampa.", MessageButtons::Ok, MessageIcon::Exclamation);
      output_file_.clear();  // nothing goes into it
    }
  }
  // A job dropped without Finish is still completed. Finish may run twice, since it looks for an
  // active painter first.
  ~PaintedJob() override { Finish(); }
  // Paper has no background to paint.
  void Clear(Color) override {}
  void Draw(const Primitive& primitive) override {
    if (painter_.isActive()) PaintPrimitive(painter_, primitive, pixels_per_twip_);
  }
  void NewPage() override { device_->newPage(); }
  void Finish() override {
    // Ending the painter is what completes the document.
    if (painter_.isActive()) painter_.end();
  }
  std::filesystem::path OutputFile() const override { return output_file_; }

 private:
  std::unique_ptr<QPagedPaintDevice> device_;
  double pixels_per_twip_;
  std::filesystem::path output_file_;
  // Declared after device_ so that it is destroyed before the device it paints on.
  QPainter painter_;
};

// The margins are in points: 18 are a quarter of an inch.
QPageLayout A4Layout(Orientation orientation) {
  return QPageLayout(QPageSize(QPageSize::A4), ToQt(orientation), QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

// An inch of 1440 twips gets 600 dots. TwipsPerPixel, the writer and the job's scale all use this
// figure and must agree.
constexpr int kPdfResolutionDpi = 600;

class PdfPrinter final : public PrinterDevice {
 public:
  std::string DeviceName() const override { return kPdfPrinterName; }
  PageGeometry Geometry(Orientation orientation) const override { return GeometryOf(A4Layout(orientation)); }
  double TwipsPerPixel() const override { return kTwipsPerInch / kPdfResolutionDpi; }
  // Measured apart from the resolution, at one twip a pixel, as for the system printers.
  TextExtent MeasureText(const Font& font, std::string_view text) const override {
    return MeasureTextTwips(font, text);
  }
  std::unique_ptr<PrintJob> StartDocument(Orientation orientation) override {
    // The name is chosen anew for each document, so an earlier file is not overwritten.
    const std::filesystem::path path = NextPdfPath();
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(path.string()));
    writer->setResolution(kPdfResolutionDpi);
    writer->setPageLayout(A4Layout(orientation));
    writer->setCreator(ToQString(kApplicationTitle));
    return std::make_unique<PaintedJob>(std::move(writer), kPdfResolutionDpi / kTwipsPerInch, path);
  }
};

// Opens a QPrinter only to ask for a page layout or resolution or to start a document. The answers
// are kept for the life of the object, so later changes to the printer's settings do not show in
// them.
class SystemPrinter final : public PrinterDevice {
 public:
  explicit SystemPrinter(const QPrinterInfo& info) : info_(info) {}
  std::string DeviceName() const override { return FromQString(info_.printerName()); }
  // Asked for every coordinate drawn: the printer's answers are kept.
  PageGeometry Geometry(Orientation orientation) const override {
    // A reference into the cache, so the assignment below fills the slot: 0 portrait, 1 landscape.
    auto& known = geometry_[orientation == Orientation::Landscape ? 1 : 0];
    if (!known) {
      QPrinter printer(info_, QPrinter::HighResolution);
      printer.setPageOrientation(ToQt(orientation));
      known = GeometryOf(printer.pageLayout());
    }
    return *known;
  }
  double TwipsPerPixel() const override {
    // One value serves both orientations, as turning the page does not change the size of a dot.
    if (!twips_per_dot_) twips_per_dot_ = kTwipsPerInch / QPrinter(info_, QPrinter::HighResolution).resolution();
    return *twips_per_dot_;
  }
  TextExtent MeasureText(const Font& font, std::string_view text) const override {
    return MeasureTextTwips(font, text);
  }
  std::unique_ptr<PrintJob> StartDocument(Orientation orientation) override {
    return StartDocumentInColourMode(orientation, PrinterColorMode::Colour);
  }
  std::unique_ptr<PrintJob> StartDocumentInColourMode(Orientation orientation, PrinterColorMode mode) override {
    auto printer = std::make_unique<QPrinter>(info_, QPrinter::HighResolution);
    // Orientation, colour and name are set before PaintedJob begins painting; Qt does not take
    // such changes during a job.
    printer->setPageOrientation(ToQt(orientation));
    printer->setColorMode(mode == PrinterColorMode::Colour ? QPrinter::Color : QPrinter::GrayScale);
    printer->setDocName(ToQString(kApplicationTitle));
    // Read before the printer is moved into the job, after which the pointer is null.
    const double pixels_per_twip = printer->resolution() / kTwipsPerInch;
    return std::make_unique<PaintedJob>(std::move(printer), pixels_per_twip);
  }

 private:
  QPrinterInfo info_;
  mutable std::optional<PageGeometry> geometry_[2];
  mutable std::optional<double> twips_per_dot_;
};

}  // namespace

std::filesystem::path NextPdfPath() {
  namespace fs = std::filesystem;
  std::error_code error;  // a folder that cannot be made shows when the file cannot be opened
  // With an error code given, a failure here does not throw.
  fs::create_directories(kPdfFolder, error);
  const std::string stem =
      "stampa-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss").toStdString();
  fs::path path = fs::path(kPdfFolder) / (stem + ".pdf");
  // Only looks for a free name and creates nothing: if the plain name and "-2" exist, the result
  // ends in "-3".
  for (int n = 2; fs::exists(path); ++n) path = fs::path(kPdfFolder) / (stem + "-" + std::to_string(n) + ".pdf");
  return path;
}

// The PDF printer comes last and is added unconditionally, so the list is never empty. Each call
// makes new devices, with nothing cached yet.
std::vector<std::shared_ptr<PrinterDevice>> InstalledPrinters() {
  std::vector<std::shared_ptr<PrinterDevice>> printers;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
    printers.push_back(std::make_shared<SystemPrinter>(info));
  printers.push_back(std::make_shared<PdfPrinter>());
  return printers;
}

}  // namespace zephon::platform::qt
