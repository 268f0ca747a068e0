// The Qt 6 Widgets back end: real windows, message boxes, timers and printers. A
// QApplication must exist before it is installed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/backend.h"

class QEventLoop;

namespace zephon::platform::qt {

class QtBackend : public Backend {
 public:
  QtBackend();
  ~QtBackend() override;

  MessageAnswer ShowMessage(const MessageRequest& request) override;
  std::string AskInput(std::string_view prompt, std::string_view title,
                       std::string_view default_text) override;
  std::unique_ptr<FormPeer> CreateFormPeer(Form& form) override;
  void RunModal(Form& form) override;
  void DoEvents() override;
  std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) override;
  double ScreenWidthTwips() const override;
  double ScreenHeightTwips() const override;
  TextExtent MeasureText(const Font& font, std::string_view text) const override;
  std::vector<std::shared_ptr<PrinterDevice>> Printers() override;
  // A document still open is printed; the process leaves without running the
  // destructors of windows Qt still shows.
  void ProgramEnding() override;
  void Beep() override;

  // Called by a window's peer when the window is hidden or unloaded: its modal loop,
  // if any, returns.
  void WindowClosed(Form& form);

 private:
  std::map<Form*, QEventLoop*> modal_loops_;
};

// Creates the QApplication, installs the Qt back end, runs `program` and returns the
// exit status. Errors escaping `program` are shown in a message box. Without a display
// to show windows on, it prints "Nessun display disponibile: avviare il programma in
// una sessione grafica." on the error stream and the status is 1.
int RunQtApplication(int argc, char** argv, const std::function<void()>& program);

}  // namespace zephon::platform::qt
