// The headless back end: windows without a screen, for tests.
//
// - Message and input boxes are answered from a script set up beforehand
//   (ExpectMessage, ExpectInput), in order. A box the script does not expect, or whose
//   buttons do not include the scripted answer, throws UnexpectedDialog with its text,
//   so the test fails and shows it.
// - A window shown modally runs the handler registered for it (OnModal, by window name),
//   which types, clicks and closes as the operator would. Before and after the handler,
//   and while the window stays open, pending timers run. A window still open once its
//   handler and timers are done throws UnexpectedDialog ("window stayed open").
// - Timers run in DoEvents and in modal windows, once per pass, each when enabled; time
//   does not pass in between, so runs are repeatable. Actions queued with
//   DuringNextEvents run there too, before the timers.
// - EndProgram throws ProgramEnded after its end hooks.
// - Text is measured with fixed metrics: one character is 0.6 em wide in a fixed-pitch
//   font ("Courier New"), 0.5 em in any other (0.55 bold); a line is 1.15 em high.
// - Printers are recording printers named by the test (one, "PDF", by default); each
//   ended document is kept.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/form.h"

namespace zephon::platform {

class UnexpectedDialog : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ProgramEnded : public std::runtime_error {
 public:
  ProgramEnded() : std::runtime_error("programma terminato") {}
};

// Fixed text metrics of the headless back end and of the recording printers.
TextExtent HeadlessTextExtent(const Font& font, std::string_view text);

struct PrintedDocument {
  std::string device_name;
  Orientation orientation = Orientation::Portrait;
  PrinterColorMode colour_mode = PrinterColorMode::Colour;
  std::vector<Recording> pages;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  // Scripting the dialogs. `text` must be contained in the box's text.
  void ExpectMessage(std::string text, MessageAnswer answer = MessageAnswer::Ok);
  void ExpectInput(std::string prompt, std::string answer);
  // Every box shown so far, in order, as "title: text".
  const std::vector<std::string>& ShownMessages() const { return shown_messages_; }
  // Every message box shown so far as it was asked for: text, title, buttons, icon.
  const std::vector<MessageRequest>& ShownRequests() const { return shown_requests_; }
  // Throws UnexpectedDialog when scripted boxes were never shown.
  void CheckAllAnswered() const;
  // How many times the warning sound was asked for.
  int BeepCount() const { return beeps_; }

  // Handler for window `name` shown modally; it replaces any earlier one.
  void OnModal(std::string name, std::function<void(Form&)> handler);
  template <typename W>
  void OnModal(std::string name, std::function<void(W&)> handler) {
    OnModal(std::move(name), [handler](Form& form) { handler(dynamic_cast<W&>(form)); });
  }
  // An action run at the next DoEvents (or pass of a modal window), as if the operator
  // did it while a long job gives way: pressing "&ESCI" in the middle of a job.
  void DuringNextEvents(std::function<void()> action);
  // Names of the windows shown modally so far, in order.
  const std::vector<std::string>& ModalLog() const { return modal_log_; }
  // The innermost window of that name now shown modally, or null: what a test watches
  // while a long job runs in it.
  Form* ModalWindow(std::string_view name) const;

  void SetScreenSize(double width_tw, double height_tw);
  // Replaces the installed printers (none: no printer at all).
  void SetPrinters(std::vector<std::string> device_names);
  // Adds a printer that, like the PDF printer, sends each document to a file of its own
  // in `folder` ("stampa-1.pdf", "stampa-2.pdf" ...): the document is recorded, the
  // file named as its output, and nothing is written.
  void AddFilePrinter(std::string device_name, std::filesystem::path folder);
  const std::vector<PrintedDocument>& PrintedDocuments() const { return *printed_; }

  // Backend.
  MessageAnswer ShowMessage(const MessageRequest& request) override;
  std::string AskInput(std::string_view prompt, std::string_view title,
                       std::string_view default_text) override;
  void ProgramEnding() override;
  void Beep() override { ++beeps_; }
  std::unique_ptr<FormPeer> CreateFormPeer(Form& form) override;
  void RunModal(Form& form) override;
  void DoEvents() override;
  std::unique_ptr<TimerPeer> CreateTimerPeer(Timer& timer) override;
  double ScreenWidthTwips() const override { return screen_width_tw_; }
  double ScreenHeightTwips() const override { return screen_height_tw_; }
  TextExtent MeasureText(const Font& font, std::string_view text) const override;
  std::vector<std::shared_ptr<PrinterDevice>> Printers() override;

 private:
  struct ExpectedMessage {
    std::string text;
    MessageAnswer answer;
  };
  struct ExpectedInput {
    std::string prompt;
    std::string answer;
  };
  void RunTimers();
  void RunQueuedActions();

  std::deque<ExpectedMessage> messages_;
  std::deque<ExpectedInput> inputs_;
  std::deque<std::function<void()>> queued_actions_;
  std::vector<std::string> shown_messages_;
  std::vector<MessageRequest> shown_requests_;
  std::map<std::string, std::function<void(Form&)>> modal_handlers_;
  std::vector<std::string> modal_log_;
  std::vector<Form*> modal_stack_;
  int beeps_ = 0;
  std::set<Timer*> running_timers_;
  double screen_width_tw_ = 1024 * kTwipsPerScreenPixel;
  double screen_height_tw_ = 768 * kTwipsPerScreenPixel;
  std::vector<std::shared_ptr<PrinterDevice>> printers_;
  // Shared with the printers, which may outlive the back end.
  std::shared_ptr<std::vector<PrintedDocument>> printed_;

  friend class HeadlessTimerPeer;
};

// Installs a fresh headless back end for the life of a test and restores the previous
// one afterwards. Declare it before the windows of the test, so they go first.
class HeadlessSession {
 public:
  HeadlessSession();
  ~HeadlessSession();
  HeadlessBackend& operator*() const { return *backend_; }
  HeadlessBackend* operator->() const { return backend_.get(); }

 private:
  std::shared_ptr<HeadlessBackend> backend_;
  std::shared_ptr<Backend> previous_;
};

}  // namespace zephon::platform
