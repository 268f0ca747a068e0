// The program's own windows under the Qt back end, on the offscreen platform: real keys
// and mouse clicks sent to their widgets as the windowing system sends them. The
// message boxes are answered by the test.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/file_channels.h"
#include "common/program_table.h"
#include "common/system_state.h"
#include "input/input_window.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_form.h"
#include "temp_folder.h"
#include "wheel/chart_window.h"
#include "wheel/single_wheel.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

namespace qt = platform::qt;

// The Qt back end whose message boxes the test answers: each question is kept and
// answered with `answer`.
class AnsweringQtBackend : public qt::QtBackend {
 public:
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    questions.push_back(request.text);
    return answer;
  }
  std::vector<std::string> questions;
  platform::MessageAnswer answer = platform::MessageAnswer::Cancel;
};

class QtWindowsTest : public testing::TempFolderTest {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "shell_qt_tests";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
  }
  void SetUp() override {
    TempFolderTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / "LEGALI.ITA", "LEGALI.ITA");
    previous_ = platform::InstallBackend(backend);
  }
  void TearDown() override {
    state.files.CloseAll();
    platform::InstallBackend(previous_);
    QCoreApplication::processEvents();
    TempFolderTest::TearDown();
  }

  static qt::QtFormWindow& WindowOf(platform::Form& form) {
    return *dynamic_cast<qt::QtFormPeer&>(*form.Peer()).Window();
  }
  template <typename W>
  static W& WidgetOf(platform::Form& form, const char* name) {
    W* widget = WindowOf(form).findChild<W*>(name);
    if (!widget) throw std::runtime_error(std::string("no widget ") + name);
    return *widget;
  }
  // The form on screen, with the focus on `focused` as the operator would put it.
  static void ShowWithFocusOn(platform::Form& form, platform::Control& focused) {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&WindowOf(form)));
    focused.FocusByUser();
    QCoreApplication::processEvents();
  }

  std::shared_ptr<AnsweringQtBackend> backend = std::make_shared<AnsweringQtBackend>();
  SystemState state;

 private:
  std::shared_ptr<platform::Backend> previous_;
};

Form4& OpenInputWindow(SystemState& state, std::unique_ptr<Form4>& window) {
  state.job.programCode = ProgramCode(MenuProgram::ProgVideo);
  state.counts = {1, 0, 0, 1};
  window = std::make_unique<Form4>(state);
  return *window;
}

// Fault guarded: one Escape and "Annulla" in the input window or the chart window
// brought the "USCITA" question back at once, the key going on from the focused button
// to the window. One Escape asks once, wherever the focus is.
TEST_F(QtWindowsTest, EscapeOnceAsksOnce) {
  const std::string question = "Sei sicuro di volere uscire";
  std::unique_ptr<Form4> input;
  Form4& w = OpenInputWindow(state, input);
  for (const char* focused : {"Command9", "Text1"}) {
    backend->questions.clear();
    ShowWithFocusOn(w, *w.FindControl(focused));
    QTest::keyClick(&WidgetOf<QWidget>(w, focused), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(backend->questions, std::vector<std::string>{question}) << "input window, focus on " << focused;
  }
  input.reset();

  testing::PrepareFixedChart(state);
  testing::WriteJobFile({testing::FixedChartRecord(ProgramCode(MenuProgram::ProgVideo))});
  Form3 chart(state);
  DrawPlainWheel(state, chart);
  backend->questions.clear();
  ShowWithFocusOn(chart, chart.Command1);
  QTest::keyClick(&WidgetOf<QPushButton>(chart, "Command1"), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_EQ(backend->questions, std::vector<std::string>{question}) << "chart window";
}

}  // namespace
}  // namespace zephon
