// Tests on the Qt back end (offscreen): the application made once, the back end
// installed for each test in a fresh temporary folder; and the PDF the "Stampa su PDF"
// printer leaves there.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QTimer>

#include "platform/backend.h"
#include "temp_folder.h"

namespace zephon::testing {

class QtBackendTest : public TempFolderTest {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // From now on every message box is answered with its default button as soon as it
  // shows, and its text (UTF-8) kept in answeredMessages.
  void AnswerMessageBoxes();
  std::vector<std::string> answeredMessages;

 private:
  std::shared_ptr<platform::Backend> previous_;
  std::unique_ptr<QTimer> messageWatch_;
};

// The contents of the one PDF the PDF printer left in `folder`, copied to `kept` to be
// looked at; fails the test when there is not exactly one.
std::string KeepPrintedPdf(const std::filesystem::path& folder, const std::filesystem::path& kept);

}  // namespace zephon::testing
