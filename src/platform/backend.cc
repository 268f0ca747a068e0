#include "platform/backend.h"

#include "platform/headless.h"

namespace zephon::platform {
namespace {

// Lets the dialogs reach the installed back end.
class DialogsOfBackend final : public DialogBackend {
 public:
  explicit DialogsOfBackend(std::shared_ptr<Backend> backend) : backend_(std::move(backend)) {}
  MessageAnswer ShowMessage(const MessageRequest& request) override { return backend_->ShowMessage(request); }
  std::string AskInput(std::string_view prompt, std::string_view title, std::string_view default_text) override {
    return backend_->AskInput(prompt, title, default_text);
  }
  void ProgramEnding() override { backend_->ProgramEnding(); }
  void Beep() override { backend_->Beep(); }

 private:
  std::shared_ptr<Backend> backend_;
};

std::shared_ptr<Backend>& Installed() {
  static std::shared_ptr<Backend> backend;
  return backend;
}

int generation = 0;

}  // namespace

std::shared_ptr<Backend> InstallBackend(std::shared_ptr<Backend> backend) {
  std::shared_ptr<Backend> previous = std::move(Installed());
  Installed() = std::move(backend);
  ++generation;
  SetDialogBackend(Installed() ? std::make_unique<DialogsOfBackend>(Installed()) : nullptr);
  return previous;
}

// Without an installed back end (tools, tests of procedures that touch a window in
// passing) windows live headless; dialogs keep their own default.
Backend& CurrentBackend() {
  if (!Installed()) {
    Installed() = std::make_shared<HeadlessBackend>();
    ++generation;
  }
  return *Installed();
}

int BackendGeneration() {
  CurrentBackend();
  return generation;
}

void DoEvents() { CurrentBackend().DoEvents(); }
double ScreenWidthTwips() { return CurrentBackend().ScreenWidthTwips(); }
double ScreenHeightTwips() { return CurrentBackend().ScreenHeightTwips(); }

}  // namespace zephon::platform
