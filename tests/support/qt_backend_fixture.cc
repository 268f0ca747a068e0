/*
 * Swaps a Qt back end in for the length of each test and puts the former one back, with a timer to
 * answer message boxes and a helper to collect the printed PDF.
 */
#include "qt_backend_fixture.h"

#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_printers.h"

namespace zephon::testing {

void QtBackendTest::SetUpTestSuite() {
  // Static because QApplication keeps referring to argc and argv for as long as it lives, which is
  // beyond this call.
  static int argc = 1;
  static char name[] = "zephon_tests";
  static char* argv[] = {name, nullptr};
  // Qt allows one application object in a process, so later suites reuse the one already there.
  if (!QApplication::instance()) new QApplication(argc, argv);
}

void QtBackendTest::SetUp() {
  TempFolderTest::SetUp();
  previous_ = platform::InstallBackend(std::make_shared<platform::qt::QtBackend>());
}

void QtBackendTest::TearDown() {
  messageWatch_.reset();
  platform::InstallBackend(previous_);
  TempFolderTest::TearDown();
}

void QtBackendTest::AnswerMessageBoxes() {
  messageWatch_ = std::make_unique<QTimer>();
  // A modal box runs its own event loop, in which this timer still fires, so the click arrives
  // while the test is waiting for the box to close. Boxes without a default button are left open.
  QObject::connect(messageWatch_.get(), &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->defaultButton()) return;
    answeredMessages.push_back(box->text().toStdString());
    box->defaultButton()->click();
  });
  messageWatch_->start(10);
}

std::string KeepPrintedPdf(const std::filesystem::path& folder, const std::filesystem::path& kept) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder / platform::qt::kPdfFolder))
    files.push_back(entry.path());
  EXPECT_EQ(files.size(), 1u);
  // EXPECT_EQ does not stop the function, and files[0] below needs an entry.
  if (files.size() != 1) return {};
  std::filesystem::copy_file(files[0], kept, std::filesystem::copy_options::overwrite_existing);
  return ReadBytes(files[0]);
}

}  // namespace zephon::testing
