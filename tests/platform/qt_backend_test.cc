// The Qt back end, on the offscreen platform: the demo window shown for real, keys sent
// to its widgets, modal windows and timers in Qt's event loop, printing to PDF.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QAbstractItemView>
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

// Each test runs in its own temporary folder with the Qt back end installed, while one
// QApplication serves them all.
class QtBackendTest : public zephon::testing::TempFolderTest {
 protected:
  static void SetUpTestSuite() {
    // Static because QApplication keeps references to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "qt_backend_test";
    static char* argv[] = {name, nullptr};
    // Qt allows one application object per process, so an existing one is reused, and this one is
    // never deleted.
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
  void SetUp() override {
    TempFolderTest::SetUp();
    // The back end that was in place is kept, so TearDown can put it back.
    previous_ = InstallBackend(std::make_shared<QtBackend>());
  }
  void TearDown() override {
    InstallBackend(previous_);
    // Delivers what is still queued while the temporary folder exists.
    QCoreApplication::processEvents();
    TempFolderTest::TearDown();
  }
  // The form must have been shown, so that it has a peer; the cast to a reference throws if the
  // peer belongs to another back end.
  static QtFormWindow& WindowOf(Form& form) { return *dynamic_cast<QtFormPeer&>(*form.Peer()).Window(); }
  template <typename W>
  static W& WidgetOf(Form& form, const char* name) {
    // Finds the widget by its object name, which is the control's name with its index, as in
    // "Text1(0)". An unknown name or a wrong widget type gives null here, so callers must pass a
    // control the form has.
    return *WindowOf(form).findChild<W*>(name);
  }

 private:
  std::shared_ptr<Backend> previous_;
};

// Counts exact matches only, so a pixel blended at the edge of a line is left out.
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
  // At 15 twips to the pixel, 4800 less 120 twips gives 312 pixels.
  EXPECT_EQ(window.width(), (4800 - 120) / 15);
  EXPECT_EQ(window.windowTitle(), "PROVA");
  // A fixed format without transparency, so pixels compare directly with qRgb values.
  const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  shot.save(QString::fromStdString((folder() / "demo.png").string()));
  const int blue = CountColour(shot, qRgb(0, 0, 255));
  // The line alone nearly spans the 312 pixels; 20 are allowed for, so more than 292 must be blue.
  EXPECT_GT(blue, 4680 / 15 - 20) << "the line and the arc should be drawn in blue";
  EXPECT_EQ(shot.pixel(16, 2200 / 15), qRgb(0, 0, 255));  // on the line
  // The recorded drawing, rendered without a widget, must put the same blue at the same point:
  // 2200 / 15 is row 146 in whole pixels.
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
  // The single byte E0 of the program's text must reach the widget as the same letter, given below
  // in UTF-8.
  form.Text1[1].SetText("Citt\xE0");
  EXPECT_EQ(WidgetOf<QLineEdit>(form, "Text1(1)").text(), QString::fromUtf8("Citt\xC3\xA0"));
}

TEST_F(QtBackendTest, LettersTypedThatTheFilesCannotHoldAreKeptNamed) {
  DemoForm form;
  form.Show();
  QCoreApplication::processEvents();
  auto& box = WidgetOf<QLineEdit>(form, "Text1(0)");
  box.setFocus();
  box.insert(QString::fromUtf8("\xCE\x91\xCE\xBB\xCE\xB1 12\xE2\x80\xB2"));
  emit box.textEdited(box.text());
  QCoreApplication::processEvents();
  // The three Greek letters have no Windows-1252 byte and become question marks, while the prime
  // has a plain form, the apostrophe. The two kinds are reported apart, in UTF-8.
  EXPECT_EQ(form.Text1[0].Text(), "??? 12'");
  EXPECT_EQ(form.Text1[0].LostCharacters(), "\xCE\x91 \xCE\xBB \xCE\xB1");
  EXPECT_EQ(form.Text1[0].FoldedSigns(), "\xE2\x80\xB2");
  form.Text1[0].SetText("Roma");
  // Text assigned by code replaces what was typed, so the note of lost letters goes with it.
  EXPECT_EQ(form.Text1[0].LostCharacters(), "");
}

TEST_F(QtBackendTest, KeyPreviewAndAHandlerThatUnloadsTheWindow) {
  DemoForm form;
  form.Show();
  form.SetKeyPreview(true);
  QCoreApplication::processEvents();
  form.events.clear();
  // The window unloads while the key event for its own box is still being handled, so the back end
  // must not rely on the box afterwards.
  QTest::keyClick(&WidgetOf<QLineEdit>(form, "Text1(0)"), Qt::Key_Escape);
  EXPECT_THAT(form.events, ElementsAre("Form_KeyPress 27"));
  EXPECT_FALSE(form.IsLoaded());
}

// Logs the text of the chosen item, so a click that arrives with the wrong row shows up.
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
  // Done before the window is shown, so the widget must be filled from the list as it stands then:
  // Milano, Napoli. The combo box keeps all three items.
  form.List1.RemoveItem(0);
  form.Show();
  QCoreApplication::processEvents();
  auto& list = WidgetOf<QListWidget>(form, "List1");
  ASSERT_EQ(list.count(), 2);
  list.setCurrentRow(1);  // as a click on the second line does
  auto& combo = WidgetOf<QComboBox>(form, "Combo1");
  // Qt sends this signal when the operator chooses, not when code does, so the test emits it.
  // Index 2 is "Napoli" here, as row 1 is in the shortened list.
  emit combo.activated(2);
  EXPECT_THAT(form.clicks, ElementsAre("Napoli", "Napoli"));
  // The other direction: a choice made by code must move the widget's row.
  form.List1.SetListIndex(0);
  EXPECT_EQ(list.currentRow(), 0);
  // Inserted at the top, so Milano moves down to row 1 and must keep its normal weight.
  form.List1.AddItem("Torino", 0, ItemWeight::Bold);
  EXPECT_TRUE(list.item(0)->font().bold());
  EXPECT_FALSE(list.item(1)->font().bold());

  Picture tile;
  tile.width_px = tile.height_px = 2;
  tile.pixels.assign(4, Rgb(255, 0, 0));
  const auto shared_tile = std::make_shared<const Picture>(tile);
  // Each tile is 2 pixels, or 30 twips, wide, so ten in steps of 30 make an unbroken strip of 20
  // pixels.
  for (int x = 0; x < 10; ++x) form.PaintPicture(shared_tile, 4000 + x * 30, 3000);
  const QImage shot = WindowOf(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
  // 4000 / 15 is 266 in whole numbers, so this looks at column 285, inside the last tile (twips
  // 4270 to 4300), and at row 201, its second row.
  EXPECT_EQ(shot.pixel(4000 / 15 + 19, 3000 / 15 + 1), qRgb(255, 0, 0));
}

// One control of every kind the model lets have a click handler, each recording it.
class ClickForm : public Form {
 public:
  explicit ClickForm(const fs::path& folder) : Form("ClickForm"), folder_(folder) {
    for (Control* control : std::initializer_list<Control*>{&Command1, &Label1, &Text1, &List1, &Combo1, &Option1,
                                                            &Check1, &Frame1, &Image1, &ProgressBar1, &Dir1, &File1})
      control->OnClick([this, control] { clicks.push_back(control->Name()); });
    Label1.OnDblClick([this] { clicks.push_back("Label1 twice"); });
    fs::create_directory(folder_ / "sotto");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the list reads the folder.
    std::ofstream(folder_ / "datinasc") << "x";
  }
  CommandButton Command1{*this, "Command1"};
  Label Label1{*this, "Label1"};
  TextBox Text1{*this, "Text1"};
  ListBox List1{*this, "List1"};
  ComboBox Combo1{*this, "Combo1"};
  OptionButton Option1{*this, "Option1"};
  CheckBox Check1{*this, "Check1"};
  Frame Frame1{*this, "Frame1"};
  Image Image1{*this, "Image1"};
  ProgressBar ProgressBar1{*this, "ProgressBar1"};
  DirListBox Dir1{*this, "Dir1"};
  FileListBox File1{*this, "File1"};
  std::vector<std::string> clicks;

 protected:
  void Form_Load() override {
    Move(0, 0, 9000, 6000);
    Command1.SetCaption("OK");
    Label1.SetCaption("S");
    Option1.SetCaption("uno");
    Check1.SetCaption("due");
    Frame1.SetCaption("gruppo");
    for (const char* item : {"Roma", "Milano"}) {
      List1.AddItem(item);
      Combo1.AddItem(item);
    }
    Picture picture;
    picture.width_px = picture.height_px = 20;
    picture.pixels.assign(400, Rgb(0, 128, 0));
    Image1.SetPicture(std::move(picture));
    Dir1.SetPath(folder_.string());
    File1.SetPattern("datinasc");
    File1.SetPath(folder_.string());
    Control* column[] = {&Command1, &Label1, &Text1, &Option1, &Check1, &Frame1, &Image1, &ProgressBar1};
    // Rows start 600 twips apart and are 400 high, so none overlap and the centre of each belongs
    // to one control. The last ends at 4900, within the form's 6000.
    for (int row = 0; row < 8; ++row) column[row]->Move(300, 300 + row * 600, 1500, 400);
    List1.Move(3000, 300, 2000, 1200);
    Combo1.Move(3000, 1800, 2000, 315);
    Dir1.Move(6000, 300, 2500, 1200);
    File1.Move(6000, 1800, 2500, 1200);
  }

 private:
  fs::path folder_;
};

// Fault guarded: a click on a label never reached the model under the Qt back end, so
// the summer-time "S" of the input window could not be removed. Every kind of control
// that can have a Click handler gets real mouse clicks, sent to the window as the
// windowing system sends them.
TEST_F(QtBackendTest, RealMouseClicksReachEveryKindOfControl) {
  ClickForm form(folder());
  form.Show();
  QtFormWindow& window = WindowOf(form);
  // Clicks go to the native window, so it has to be on screen before the first one.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto click_at = [&](QWidget& widget, QPoint at, bool twice = false) {
    // Events are sent to the window, not the widget, so the point is converted to the window's
    // coordinates and Qt itself finds the widget under it.
    const QPoint in_window = widget.mapTo(&window, at);
    if (twice)
      QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, in_window);
    else
      QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, in_window);
    QCoreApplication::processEvents();
  };
  const auto click = [&](const char* name) {
    QWidget& widget = WidgetOf<QWidget>(form, name);
    click_at(widget, widget.rect().center());
  };
  const auto click_row = [&](const char* name, int row) {
    auto& list = WidgetOf<QListWidget>(form, name);
    // Row rectangles are measured in the viewport, the scrolled inner widget, so the click has to
    // be mapped from there and not from the list.
    click_at(*list.viewport(), list.visualItemRect(list.item(row)).center());
  };
  for (const char* name : {"Command1", "Label1", "Text1", "Option1", "Check1", "Frame1", "Image1", "ProgressBar1"}) {
    form.clicks.clear();
    click(name);
    EXPECT_THAT(form.clicks, ElementsAre(name)) << name;
  }
  for (const char* name : {"List1", "Dir1", "File1"}) {
    form.clicks.clear();
    click_row(name, 0);
    EXPECT_THAT(form.clicks, ElementsAre(name)) << name;
  }
  form.clicks.clear();
  auto& combo = WidgetOf<QComboBox>(form, "Combo1");
  click("Combo1");
  QAbstractItemView& popup = *combo.view();
  ASSERT_TRUE(QTest::qWaitFor([&] { return popup.isVisible(); }));
  // The list takes no release sooner than a double-click interval after it opened; the
  // timer that lets it is delivered by the event loop, late on a busy machine.
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  QCoreApplication::processEvents();
  // The open list is a window of its own, so this click goes to its viewport directly. Row 1 is
  // "Milano".
  QTest::mouseClick(popup.viewport(), Qt::LeftButton, {}, popup.visualRect(popup.model()->index(1, 0)).center());
  QCoreApplication::processEvents();
  EXPECT_THAT(form.clicks, ElementsAre("Combo1"));
  EXPECT_EQ(form.Combo1.Text(), "Milano");

  form.clicks.clear();
  click_at(WidgetOf<QWidget>(form, "Label1"), {5, 5}, true);
  // A double click counts as one Click followed by one DblClick, not as two clicks.
  EXPECT_THAT(form.clicks, ElementsAre("Label1", "Label1 twice"));
  form.clicks.clear();
  form.Label1.SetEnabled(false);
  click("Label1");
  EXPECT_TRUE(form.clicks.empty()) << "a disabled control takes no click";
}

TEST_F(QtBackendTest, NestedModalWindowsAndAOneShotTimer) {
  DemoForm outer;
  ProgressForm inner;
  // The wait runs the event loop in the middle of the job, so the timer gets its chance to fire
  // again; the count of one run below shows that it does not start the job twice.
  inner.between_steps = [] { QTest::qWait(2); };  // long enough for the timer to fall due again
  outer.Command1.OnClick([&] {
    inner.ShowModal();
    outer.Hide();
  });
  // ShowModal blocks, so the click is queued first; a timer of 0 ms fires once the modal loop is
  // running.
  QTimer::singleShot(0, [&] { outer.Command1.ClickByUser(); });
  outer.ShowModal();
  EXPECT_EQ(inner.runs, 1);
  EXPECT_EQ(inner.ProgressBar1.Value(), 100);
  EXPECT_FALSE(outer.Visible());
}

TEST_F(QtBackendTest, PrintingToPdfWritesOneFilePerDocument) {
  // The printer is chosen before CurrentPrinter is asked for, so all that follows goes to the PDF
  // one.
  ASSERT_TRUE(SelectPrinter(kPdfPrinterName));
  Printer& printer = CurrentPrinter();
  printer.SetFontName("Courier New");
  printer.SetFontSize(10);
  printer.Print("Prova di stampa");
  printer.Line(0, 1000, 5000, 1000);
  printer.Arc(2500, 3000, 1000, 0, 3.1415926543);
  // Nothing is drawn after this, so EndDoc must close the document without adding the page just
  // begun.
  printer.NewPage();
  printer.EndDoc();
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder() / kPdfFolder)) files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  const std::string pdf = zephon::testing::ReadBytes(files[0]);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "one page, no blank page after NewPage";
  // A rough lower limit, to catch a file with a header and little else.
  EXPECT_GT(pdf.size(), 1000u);
}

}  // namespace
}  // namespace zephon::platform::qt
