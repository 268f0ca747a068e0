/*
 * Checks how coordinates in a form's or printer's scale become twips, and what drawing calls leave
 * behind. Calls such as Line, Arc and Print add primitives to the list behind Drawing(), which the
 * tests read back directly or as SVG. The scale, pen position, colour and line width are state of
 * the drawing surface, so the order of the calls decides what is recorded. Printer pages work the
 * same way, but they reach the session's printed documents only through EndDoc.
 */
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/printer.h"
#include "platform/svg.h"
#include "temp_folder.h"

namespace zephon::platform {
namespace {

class Canvas : public Form {
 public:
  // The window's border and title take 120 twips of the width and 450 of the height.
  Canvas() : Form("Canvas") { Move(0, 0, 4800, 3600); }  // drawing area 4680 x 3150 twips
};

// The expected sizes follow from the twips in a unit: 15 for a pixel, 20 for a point and 1440 for
// an inch. So 4680 twips are 312 pixels, 234 points or 3.25 inches.
struct ScaleCase {
  ScaleMode mode;
  double width, height;
};

TEST(ScaleTest, ModesMeasureTheDrawingArea) {
  HeadlessSession session;
  Canvas canvas;
  const ScaleCase cases[] = {
      {ScaleMode::Twips, 4680, 3150},
      {ScaleMode::Pixels, 312, 210},
      {ScaleMode::Points, 234, 157.5},
      {ScaleMode::Millimeters, 4680 / kTwipsPerMillimetre, 3150 / kTwipsPerMillimetre},
      {ScaleMode::Inches, 3.25, 2.1875},
  };
  for (const ScaleCase& row : cases) {
    canvas.SetScaleMode(row.mode);
    EXPECT_NEAR(canvas.ScaleWidth(), row.width, 1e-9) << "mode " << static_cast<int>(row.mode);
    EXPECT_NEAR(canvas.ScaleHeight(), row.height, 1e-9) << "mode " << static_cast<int>(row.mode);
    EXPECT_EQ(canvas.ScaleLeft(), 0);
  }
}

struct PointCase {
  double x, y;
  double x_tw, y_tw;
};

// The area is 200 units across, so one unit is 23.4 twips, and x = 50 lies 150 units from the left
// edge: 150 * 23.4 = 3510. Downwards the extent is -200, and y = 50 gives (50 - 100) * 3150 / -200
// = 787.5.
TEST(ScaleTest, UserScaleWithYUpwards) {
  HeadlessSession session;
  Canvas canvas;
  canvas.Scale(-100, 100, 100, -100);
  EXPECT_EQ(canvas.GetScaleMode(), ScaleMode::User);
  EXPECT_DOUBLE_EQ(canvas.ScaleHeight(), -200);
  const PointCase cases[] = {{0, 0, 2340, 1575}, {-100, 100, 0, 0}, {100, -100, 4680, 3150}, {50, 50, 3510, 787.5}};
  for (const PointCase& row : cases) {
    EXPECT_NEAR(canvas.ToTwipsX(row.x), row.x_tw, 1e-9) << row.x;
    EXPECT_NEAR(canvas.ToTwipsY(row.y), row.y_tw, 1e-9) << row.y;
    EXPECT_NEAR(canvas.FromTwipsX(row.x_tw), row.x, 1e-9);
    EXPECT_NEAR(canvas.FromTwipsY(row.y_tw), row.y, 1e-9);
  }
  // Setting one value keeps the other three.
  canvas.SetScaleWidth(400);
  EXPECT_DOUBLE_EQ(canvas.ScaleLeft(), -100);
  EXPECT_DOUBLE_EQ(canvas.ScaleHeight(), -200);
  // Choosing a fixed mode drops the user scale, including the width of 400 just set.
  canvas.SetScaleMode(ScaleMode::Twips);
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 4680);
}

TEST(ScaleTest, ConvertingBetweenModes) {
  HeadlessSession session;
  Canvas canvas;
  EXPECT_DOUBLE_EQ(canvas.ScaleX(10, ScaleMode::Pixels, ScaleMode::Twips), 150);
  EXPECT_NEAR(canvas.ScaleY(1440, ScaleMode::Twips, ScaleMode::Millimeters), 25.4, 1e-12);
  canvas.Scale(0, 0, 468, 315);
  // The area of 4680 twips is 468 units wide here, so a unit is 10 twips. User conversions
  // therefore depend on the current scale, unlike those between fixed modes.
  EXPECT_DOUBLE_EQ(canvas.ScaleX(10, ScaleMode::User, ScaleMode::Twips), 100);
}

TEST(DrawingTest, PrimitivesAreRecordedInTwipsAndInTheCallersScale) {
  HeadlessSession session;
  Canvas canvas;
  canvas.Scale(-100, 100, 100, -100);
  canvas.SetForeColor(Rgb(255, 0, 0));
  canvas.Line(0, 0, 100, 0);
  // The colour given here holds for this arc alone. The line before it has none and takes the fore
  // colour, where red is the low byte: Rgb(255, 0, 0) is 255.
  canvas.Arc(0, 0, 50, 0, 3.1415926543, Rgb(0, 0, 255));
  canvas.SetDrawWidth(2);
  canvas.Circle(10, 10, 20);
  const auto& drawn = canvas.Drawing().primitives;
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].kind, PrimitiveKind::Line);
  EXPECT_EQ(drawn[0].colour, 255u);
  // x = 100 is the right edge of the scale, hence the full 4680 twips. The primitive keeps the
  // caller's 100 beside it, so both can be read later without the scale of that moment.
  EXPECT_DOUBLE_EQ(drawn[0].x2_tw, 4680);
  EXPECT_DOUBLE_EQ(drawn[0].user_x2, 100);
  EXPECT_EQ(drawn[1].colour, Rgb(0, 0, 255));
  EXPECT_FALSE(drawn[1].full_ellipse);
  EXPECT_DOUBLE_EQ(drawn[1].radius_x_tw, 50 * 23.4);  // the horizontal scale
  EXPECT_DOUBLE_EQ(drawn[1].end_rad, 3.1415926543);
  EXPECT_TRUE(drawn[2].full_ellipse);
  EXPECT_EQ(drawn[2].width_px, 2);
  // A circle leaves the pen at its centre. Cls then moves it to the origin of the scale, which is
  // -100 here and not 0.
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), 10);
  canvas.Cls();
  EXPECT_TRUE(canvas.Drawing().primitives.empty());
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), -100);
}

TEST(DrawingTest, PrintedTextMovesToTheNextLineAsSeen) {
  HeadlessSession session;
  Canvas canvas;
  canvas.SetFontName("Courier New");
  canvas.SetFontSize(10);  // 200 twips an em: 120 across a character, 230 a line
  EXPECT_DOUBLE_EQ(canvas.TextWidth("ABCDE"), 600);
  EXPECT_DOUBLE_EQ(canvas.TextHeight("ABCDE"), 230);
  canvas.SetScaleMode(ScaleMode::Pixels);
  EXPECT_DOUBLE_EQ(canvas.TextWidth("ABCDE"), 40);

  canvas.Scale(0, 100, 468, 0);  // y upwards, 10 twips a unit across and 31.5 down
  canvas.SetCurrentX(50);
  canvas.SetCurrentY(90);
  // PrintContinued leaves the pen after the text: two characters of 120 twips are 24 units of 10
  // twips. Print starts there and then goes to the left edge, one line lower as seen, so y falls
  // from 90 by 230 / 31.5 units, to about 82.7.
  canvas.PrintContinued("AB");
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), 50 + 24);
  canvas.Print("C");
  EXPECT_DOUBLE_EQ(canvas.CurrentX(), 0);
  EXPECT_NEAR(canvas.CurrentY(), 90 - 230 / 31.5, 1e-9);
  const Primitive& text = canvas.Drawing().primitives.back();
  EXPECT_EQ(text.text, "C");
  EXPECT_DOUBLE_EQ(text.x1_tw, 740);  // top left at the pen: 74 units of 10 twips
  EXPECT_NEAR(text.y1_tw, 315, 1e-9);
}

TEST(DrawingTest, ANegativeArcAngleDrawsTheRadiusToo) {
  HeadlessSession session;
  Canvas canvas;
  // The minus sign only asks for the line from the centre to the start of the arc; the angle used
  // is a quarter turn. Angles run anticlockwise as seen while y grows downwards, so the line ends
  // at 1000 - 500 = 500. The positive end angle adds no line.
  canvas.Arc(1000, 1000, 500, -1.5707963268, 3.1415926543);
  const auto& drawn = canvas.Drawing().primitives;
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].kind, PrimitiveKind::Line);
  EXPECT_NEAR(drawn[1].x2_tw, 1000, 1e-6);
  EXPECT_NEAR(drawn[1].y2_tw, 500, 1e-6);  // straight up as seen
}

TEST(DrawingTest, AZeroScaleExtentIsRefused) {
  HeadlessSession session;
  Canvas canvas;
  canvas.Scale(0, 0, 100, 100);
  // A width of zero would leave no finite number of twips to the unit. The call keeps the old 100
  // instead, so ToTwipsX(5) is 5 * 46.8 = 234.
  canvas.SetScaleWidth(0);
  EXPECT_DOUBLE_EQ(canvas.ScaleWidth(), 100);
  EXPECT_TRUE(std::isfinite(canvas.ToTwipsX(5)));
}

TEST(DrawingTest, SvgShowsWhatWasDrawn) {
  HeadlessSession session;
  Canvas canvas;
  canvas.Line(0, 0, 1500, 1500, Rgb(255, 0, 0));
  canvas.SetCurrentX(150);
  canvas.SetCurrentY(150);
  canvas.Print("Citt\xE0 <1>");
  // The SVG is measured in pixels, so 1500 twips become 100.00. Text changes from Windows-1252 to
  // UTF-8, and its angle brackets are escaped so that they are not read as markup.
  const std::string svg = RenderSvg(canvas.Drawing(), canvas.AreaWidthTwips(), canvas.AreaHeightTwips());
  EXPECT_NE(svg.find("<line x1=\"0.00\" y1=\"0.00\" x2=\"100.00\" y2=\"100.00\" stroke=\"#ff0000\""), std::string::npos);
  EXPECT_NE(svg.find("Citt\xC3\xA0 &lt;1&gt;</text>"), std::string::npos);
}

class PrinterTest : public zephon::testing::TempFolderTest {
 protected:
  // The test framework builds a new fixture for each test, so each one has its own session.
  HeadlessSession session;
};

TEST_F(PrinterTest, NewPageBeforeEndDocAddsNoBlankPage) {
  Printer& printer = CurrentPrinter();
  ASSERT_TRUE(printer.Available());
  printer.Print("pagina 1");
  printer.NewPage();
  printer.Print("pagina 2");  // a second call on the open document
  // This starts a third page on which nothing is printed, and EndDoc leaves it out. The two
  // finished pages can still be read from the printer after the document is closed.
  printer.NewPage();
  printer.EndDoc();
  ASSERT_EQ(session->PrintedDocuments().size(), 1u);
  const auto& pages = session->PrintedDocuments()[0].pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1].primitives.at(0).text, "pagina 2");
  EXPECT_EQ(printer.DocumentPages().size(), 2u);
  EXPECT_FALSE(printer.DocumentOpen());
}

TEST_F(PrinterTest, ChoosingByNameAndOrientation) {
  session->SetPrinters({"HP LaserJet", "PDF"});
  EXPECT_EQ(PrinterNames(), (std::vector<std::string>{"HP LaserJet", "PDF"}));
  EXPECT_EQ(CurrentPrinter().DeviceName(), "HP LaserJet");
  EXPECT_TRUE(SelectPrinter("PDF"));
  // An unknown name returns false and leaves the earlier choice in force, as the device name below
  // shows.
  EXPECT_FALSE(SelectPrinter("Epson"));
  Printer& printer = CurrentPrinter();
  EXPECT_EQ(printer.DeviceName(), "PDF");
  printer.SetOrientation(Orientation::Landscape);
  printer.SetColorMode(PrinterColorMode::Monochrome);
  EXPECT_GT(printer.Width(), printer.Height());
  // The printable width is 720 twips less than that of the sheet.
  EXPECT_DOUBLE_EQ(printer.ScaleWidth(), printer.Width() - 720);
  printer.Line(0, 0, 1000, 1000);
  printer.EndDoc();
  EXPECT_EQ(session->PrintedDocuments().at(0).orientation, Orientation::Landscape);
  EXPECT_EQ(session->PrintedDocuments().at(0).device_name, "PDF");
  EXPECT_EQ(session->PrintedDocuments().at(0).colour_mode, PrinterColorMode::Monochrome);
}

TEST_F(PrinterTest, PageMeasuredInMillimetresThenRescaled) {
  Printer& printer = CurrentPrinter();
  printer.SetOrientation(Orientation::Landscape);
  printer.SetScaleMode(ScaleMode::Millimeters);
  const double width_mm = printer.ScaleWidth();
  EXPECT_NEAR(width_mm, (16838 - 720) / kTwipsPerMillimetre, 1e-9);
  // Enlarging the extent by 2.4 makes each unit smaller: one unit is now 1 / 2.4 mm, about 0.417
  // mm. A line to ScaleWidth and ScaleHeight must still end at the corner of the same area.
  printer.SetScaleWidth(printer.ScaleWidth() * 2.4);
  printer.SetScaleHeight(printer.ScaleHeight() * 2.4);
  printer.SetDrawWidth(4);
  printer.Line(0, 0, printer.ScaleWidth(), printer.ScaleHeight());
  // This refers into the page being drawn, so it is used before EndDoc closes the document.
  const Primitive& line = printer.Drawing().primitives.at(0);
  EXPECT_NEAR(line.x2_tw, printer.AreaWidthTwips(), 1e-6);
  EXPECT_NEAR(line.y2_tw, printer.AreaHeightTwips(), 1e-6);
  EXPECT_EQ(line.width_px, 4);
  EXPECT_NEAR(printer.ScaleX(1, ScaleMode::User, ScaleMode::Millimeters), 1 / 2.4, 1e-12);
  printer.EndDoc();
}

TEST_F(PrinterTest, NoPrinterAtAllGivesAMessageAndNoCrash) {
  session->SetPrinters({});
  session->ExpectMessage(std::string(kNoPrinterMessage));
  EXPECT_FALSE(EnsurePrinterAvailable());
  // Without a printer the calls do nothing, so callers that skip the check above get neither an
  // exception nor a document.
  CurrentPrinter().Print("niente");
  CurrentPrinter().NewPage();
  CurrentPrinter().EndDoc();
  EXPECT_TRUE(session->PrintedDocuments().empty());
}

}  // namespace
}  // namespace zephon::platform
