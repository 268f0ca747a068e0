// The Qt back end, on the offscreen platform: the demo window shown for real, keys sent
// to its widgets, modal windows and timers in Qt's event loop, printing to PDF.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "demo_form.h"
#include "platform/printer.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_printers.h"
#include "platform/qt/qt_render.h"
#include "temp_folder.h"

namespace zephon::platform::qt {
namespace {

using ::testing::ElementsAre;
using testing::DemoForm;
using testing::ProgressForm;
namespace fs = std::filesystem;

class QtBackendTest : public zephon::testing::TempFolderTest {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "qt_backend_test";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
  void SetUp() override {
    TempFolderTest::SetUp();
    previous_ = InstallBackend(std::make_shared<QtBackend>());
  }
  void TearDown() override {
    InstallBackend(previous_);
    QCoreApplication::processEvents();
    TempFolderTest::TearDown();
  }
  static QtFormWindow& WindowOf(Form& form) { return *dynamic_cast<QtFormPeer&>(*form.Peer()).Window(); }
  template <typename W>
  static W& WidgetOf(Form& form, const char* name) {
    return *WindowOf(form).findChild<W*>(name);
  }

 private:
  std::shared_ptr<Backend> previous_;
};

int CountColour(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == colour;
  return count;
}

TEST_F(QtBackendTest, TheDemoWindowShowsItsControlsAndDrawing) {
  DemoForm form;
  form.Show();
  QCoreApplication::processEvents();
  QtFormWindow& window = WindowOf(form);
  EXPECT_EQ(window.width(), (4800 - 120) / 15);
  EXPECT_EQ(window.windowTitle(), "PROVA");
  const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  shot.save(QString::fromStdString((folder() / "demo.png").string()));
  const int blue = CountColour(shot, qRgb(0, 0, 255));
  EXPECT_GT(blue, 4680 / 15 - 20) << "the line and the arc should be drawn in blue";
  EXPECT_EQ(shot.pixel(16, 2200 / 15), qRgb(0, 0, 255));  // on the line
  EXPECT_EQ(RenderRecording(form.Drawing(), form.AreaWidthTwips(), form.AreaHeightTwips()).pixel(16, 2200 / 15),
            qRgb(0, 0, 255));
  EXPECT_EQ(WidgetOf<QPushButton>(form, "Command1").text(), "&OK");
  EXPECT_GT(form.Label1.Width(), 0);  // sized to its caption by the real font
}

TEST_F(QtBackendTest, KeysTypedIntoTheWidgetsGiveTheSameEventsAsHeadless) {
  DemoForm form;
  form.Show();
  QCoreApplication::processEvents();
  form.events.clear();
  auto& box = WidgetOf<QLineEdit>(form, "Text1(0)");
  QTest::keyClicks(&box, "ab");
  QTest::keyClick(&box, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_THAT(form.events, ElementsAre("Text1(0).KeyPress 97", "Text1(0).Change a", "Text1(0).KeyPress 98",
                                       "Text1(0).Change ab", "Text1(0).KeyPress 13", "Text1(0).LostFocus",
                                       "Text1(1).GotFocus"));
  EXPECT_EQ(box.text(), "ab");
  form.Text1[1].SetText("Citt\xE0");
  EXPECT_EQ(WidgetOf<QLineEdit>(form, "Text1(1)").text(), QString::fromUtf8("Citt\xC3\xA0"));
}

TEST_F(QtBackendTest, KeyPreviewAndAHandlerThatUnloadsTheWindow) {
  DemoForm form;
  form.Show();
  form.SetKeyPreview(true);
  QCoreApplication::processEvents();
  form.events.clear();
  QTest::keyClick(&WidgetOf<QLineEdit>(form, "Text1(0)"), Qt::Key_Escape);
  EXPECT_THAT(form.events, ElementsAre("Form_KeyPress 27"));
  EXPECT_FALSE(form.IsLoaded());
}

class ListForm : public Form {
 public:
  ListForm() : Form("ListForm") {
    List1.OnClick([this] { clicks.push_back(List1.Text()); });
    Combo1.OnClick([this] { clicks.push_back(Combo1.Text()); });
  }
  ListBox List1{*this, "List1"};
  ComboBox Combo1{*this, "Combo1"};
  std::vector<std::string> clicks;
};

TEST_F(QtBackendTest, ListsFollowTheOperatorAndTilesArePainted) {
  ListForm form;
  form.Move(0, 0, 4800, 3600);
  form.List1.Move(0, 0, 1500, 1500);
  form.Combo1.Move(2000, 0, 1500, 315);
  for (const char* item : {"Roma", "Milano", "Napoli"}) {
    form.List1.AddItem(item);
    form.Combo1.AddItem(item);
  }
  form.List1.RemoveItem(0);
  form.Show();
  QCoreApplication::processEvents();
  auto& list = WidgetOf<QListWidget>(form, "List1");
  ASSERT_EQ(list.count(), 2);
  list.setCurrentRow(1);  // as a click on the second line does
  auto& combo = WidgetOf<QComboBox>(form, "Combo1");
  emit combo.activated(2);
  EXPECT_THAT(form.clicks, ElementsAre("Napoli", "Napoli"));
  form.List1.SetListIndex(0);
  EXPECT_EQ(list.currentRow(), 0);

  Picture tile;
  tile.width_px = tile.height_px = 2;
  tile.pixels.assign(4, Rgb(255, 0, 0));
  const auto shared_tile = std::make_shared<const Picture>(tile);
  for (int x = 0; x < 10; ++x) form.PaintPicture(shared_tile, 4000 + x * 30, 3000);
  const QImage shot = WindowOf(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shot.pixel(4000 / 15 + 19, 3000 / 15 + 1), qRgb(255, 0, 0));
}

TEST_F(QtBackendTest, NestedModalWindowsAndAOneShotTimer) {
  DemoForm outer;
  ProgressForm inner;
  inner.between_steps = [] { QTest::qWait(2); };  // long enough for the timer to fall due again
  outer.Command1.OnClick([&] {
    inner.ShowModal();
    outer.Hide();
  });
  QTimer::singleShot(0, [&] { outer.Command1.ClickByUser(); });
  outer.ShowModal();
  EXPECT_EQ(inner.runs, 1);
  EXPECT_EQ(inner.ProgressBar1.Value(), 100);
  EXPECT_FALSE(outer.Visible());
}

TEST_F(QtBackendTest, PrintingToPdfWritesOneFilePerDocument) {
  ASSERT_TRUE(SelectPrinter(kPdfPrinterName));
  Printer& printer = CurrentPrinter();
  printer.SetFontName("Courier New");
  printer.SetFontSize(10);
  printer.Print("Prova di stampa");
  printer.Line(0, 1000, 5000, 1000);
  printer.Arc(2500, 3000, 1000, 0, 3.1415926543);
  printer.NewPage();
  printer.EndDoc();
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder() / kPdfFolder)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  const std::string pdf = zephon::testing::ReadBytes(files[0]);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "one page, no blank page after NewPage";
  EXPECT_GT(pdf.size(), 1000u);
}

}  // namespace
}  // namespace zephon::platform::qt
