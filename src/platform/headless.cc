/*
 * Stands in for screen, operator and printers by working from queues and records. Dialogs take
 * their answers from the front of a script and throw when it does not fit; RunModal alternates
 * passes of queued actions and timers with the window's registered handler until the window closes
 * or nothing is left to run. Print jobs add their finished documents to one list shared by the
 * back end and its printers. HeadlessSession puts such a back end in place and later restores the
 * one before.
 */
#include "platform/headless.h"

#include <algorithm>

#include "platform/timer.h"

namespace zephon::platform {
namespace {

bool IsFixedPitch(const Font& font) {
  return font.name == "Courier New" || font.name == "Courier";
}

// Gives no surface and no control peers, so windows and controls run on the state in their own
// members; a null peer is the normal case here.
class HeadlessFormPeer final : public FormPeer {
 public:
  void Update(Aspect) override {}
  SurfaceDevice* Device() override { return nullptr; }
  std::unique_ptr<ControlPeer> CreateControlPeer(Control&) override { return nullptr; }
};

// Builds one document privately and hands it over in Finish, so a job dropped before that leaves
// no trace in the printed list. The constructor opens the first page, which lets Clear and Draw
// rely on there being a last page.
class HeadlessPrintJob final : public PrintJob {
 public:
  HeadlessPrintJob(std::shared_ptr<std::vector<PrintedDocument>> printed, std::string device_name,
                   Orientation orientation, PrinterColorMode colour_mode, std::filesystem::path output_file)
      : printed_(std::move(printed)), output_file_(std::move(output_file)) {
    document_.device_name = std::move(device_name);
    document_.orientation = orientation;
    document_.colour_mode = colour_mode;
    document_.pages.emplace_back();
  }
  void Clear(Color background) override { document_.pages.back().Clear(background); }
  void Draw(const Primitive& primitive) override { document_.pages.back().primitives.push_back(primitive); }
  void NewPage() override { document_.pages.emplace_back(); }
  // Moves the document out, so this has to be the last call that touches its pages.
  void Finish() override { printed_->push_back(std::move(document_)); }
  std::filesystem::path OutputFile() const override { return output_file_; }

 private:
  std::shared_ptr<std::vector<PrintedDocument>> printed_;
  PrintedDocument document_;
  std::filesystem::path output_file_;
};

// A4 with a quarter-inch margin all round, at 600 dots an inch.
class RecordingPrinter final : public PrinterDevice {
 public:
  // With a `file_folder`, each document is named as going to a new file there.
  RecordingPrinter(std::string name, std::shared_ptr<std::vector<PrintedDocument>> printed,
                   std::filesystem::path file_folder = {})
      : name_(std::move(name)), printed_(std::move(printed)), file_folder_(std::move(file_folder)) {}
  std::string DeviceName() const override { return name_; }
  PageGeometry Geometry(Orientation orientation) const override {
    PageGeometry page;
    // The swap comes first because the printable size below is derived from the paper size.
    if (orientation == Orientation::Landscape) std::swap(page.paper_width_tw, page.paper_height_tw);
    page.printable_left_tw = page.printable_top_tw = 360;
    page.printable_width_tw = page.paper_width_tw - 720;
    page.printable_height_tw = page.paper_height_tw - 720;
    return page;
  }
  double TwipsPerPixel() const override { return kTwipsPerInch / 600.0; }
  TextExtent MeasureText(const Font& font, std::string_view text) const override {
    return HeadlessTextExtent(font, text);
  }
  std::unique_ptr<PrintJob> StartDocument(Orientation orientation) override {
    return StartDocumentInColourMode(orientation, PrinterColorMode::Colour);
  }
  std::unique_ptr<PrintJob> StartDocumentInColourMode(Orientation orientation, PrinterColorMode mode) override {
    std::filesystem::path output_file;
    // The number is taken when a document starts, so a job that is never finished still uses one
    // up. Without a folder the path stays empty and nothing is counted.
    if (!file_folder_.empty()) output_file = file_folder_ / ("stampa-" + std::to_string(++documents_) + ".pdf");
    return std::make_unique<HeadlessPrintJob>(printed_, name_, orientation, mode, std::move(output_file));
  }

 private:
  std::string name_;
  std::shared_ptr<std::vector<PrintedDocument>> printed_;
  std::filesystem::path file_folder_;
  int documents_ = 0;
};

bool OffersAnswer(MessageButtons buttons, MessageAnswer answer) {
  switch (buttons) {
    case MessageButtons::Ok: return answer == MessageAnswer::Ok;
    case MessageButtons::OkCancel: return answer == MessageAnswer::Ok || answer == MessageAnswer::Cancel;
    case MessageButtons::YesNo: return answer == MessageAnswer::Yes || answer == MessageAnswer::No;
    // Decided by exclusion, unlike the other cases: an answer added to MessageAnswer would be
    // accepted here until it is excluded too.
    case MessageButtons::YesNoCancel: return answer != MessageAnswer::Ok && answer != MessageAnswer::Retry;
    case MessageButtons::RetryCancel: return answer == MessageAnswer::Retry || answer == MessageAnswer::Cancel;
  }
  return false;
}

bool IsClosed(const Form& form) { return !form.Visible() || !form.IsLoaded(); }

}  // namespace

// A timer runs exactly while its pointer is in the back end's set, so restarting a running one
// changes nothing. The destructor takes the pointer out, which keeps the set free of dead timers;
// the back end must therefore outlive its timer peers.
class HeadlessTimerPeer final : public TimerPeer {
 public:
  HeadlessTimerPeer(HeadlessBackend& backend, Timer& timer) : backend_(backend), timer_(timer) {}
  ~HeadlessTimerPeer() override { Stop(); }
  void Restart() override { backend_.running_timers_.insert(&timer_); }
  void Stop() override { backend_.running_timers_.erase(&timer_); }

 private:
  HeadlessBackend& backend_;
  Timer& timer_;
};

// Eight characters at 10 points in a plain proportional font: the em is 200 twips, so the width is
// 200 * 0.5 * 8 = 800 and the height 230. Each byte counts as one character, and empty text still
// has the full line height.
TextExtent HeadlessTextExtent(const Font& font, std::string_view text) {
  const double em_tw = font.size_pt * kTwipsPerPoint;
  const double advance = IsFixedPitch(font) ? 0.6 : (font.bold ? 0.55 : 0.5);
  return {em_tw * advance * static_cast<double>(text.size()), em_tw * 1.15};
}

HeadlessBackend::HeadlessBackend() : printed_(std::make_shared<std::vector<PrintedDocument>>()) {
  SetPrinters({"PDF"});
}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::ExpectMessage(std::string text, MessageAnswer answer) {
  messages_.push_back({std::move(text), answer});
}

void HeadlessBackend::ExpectInput(std::string prompt, std::string answer) {
  inputs_.push_back({std::move(prompt), std::move(answer)});
}

void HeadlessBackend::CheckAllAnswered() const {
  if (!messages_.empty()) throw UnexpectedDialog("message box never shown: \"" + messages_.front().text + "\"");
  if (!inputs_.empty()) throw UnexpectedDialog("input box never shown: \"" + inputs_.front().prompt + "\"");
}

MessageAnswer HeadlessBackend::ShowMessage(const MessageRequest& request) {
  const std::string title = request.title.empty() ? std::string(kApplicationTitle) : request.title;
  shown_messages_.push_back(title + ": " + request.text);
  shown_requests_.push_back(request);
  // A part of the text is enough to match, but only the front entry is tried, so the boxes must
  // come in the scripted order. The box is logged before this test, so a failing one appears in
  // ShownMessages too, and the entry it did not match stays queued.
  if (messages_.empty() || request.text.find(messages_.front().text) == std::string::npos) {
    std::string expected = messages_.empty() ? "nothing" : "\"" + messages_.front().text + "\"";
    throw UnexpectedDialog("unexpected message box \"" + shown_messages_.back() + "\" (expected " + expected + ")");
  }
  const MessageAnswer answer = messages_.front().answer;
  messages_.pop_front();
  if (!OffersAnswer(request.buttons, answer))
    throw UnexpectedDialog("message box \"" + shown_messages_.back() + "\" has no button for the scripted answer");
  return answer;
}

// The proposed default text is ignored: the result is the scripted answer as it stands, even where
// an operator would have accepted the default.
std::string HeadlessBackend::AskInput(std::string_view prompt, std::string_view title, std::string_view) {
  shown_messages_.push_back(std::string(title.empty() ? kApplicationTitle : title) + ": " + std::string(prompt));
  if (inputs_.empty() || prompt.find(inputs_.front().prompt) == std::string_view::npos)
    throw UnexpectedDialog("unexpected input box \"" + shown_messages_.back() + "\"");
  std::string answer = std::move(inputs_.front().answer);
  inputs_.pop_front();
  return answer;
}

void HeadlessBackend::ProgramEnding() { throw ProgramEnded(); }

void HeadlessBackend::OnModal(std::string name, std::function<void(Form&)> handler) {
  modal_handlers_[std::move(name)] = std::move(handler);
}

void HeadlessBackend::SetScreenSize(double width_tw, double height_tw) {
  screen_width_tw_ = width_tw;
  screen_height_tw_ = height_tw;
}

// Documents already recorded are kept, and a printer handed out earlier goes on recording into the
// same list.
void HeadlessBackend::SetPrinters(std::vector<std::string> device_names) {
  printers_.clear();
  for (auto& name : device_names) printers_.push_back(std::make_shared<RecordingPrinter>(std::move(name), printed_));
}

void HeadlessBackend::AddFilePrinter(std::string device_name, std::filesystem::path folder) {
  printers_.push_back(std::make_shared<RecordingPrinter>(std::move(device_name), printed_, std::move(folder)));
}

std::vector<std::shared_ptr<PrinterDevice>> HeadlessBackend::Printers() { return printers_; }

std::unique_ptr<FormPeer> HeadlessBackend::CreateFormPeer(Form&) { return std::make_unique<HeadlessFormPeer>(); }

std::unique_ptr<TimerPeer> HeadlessBackend::CreateTimerPeer(Timer& timer) {
  return std::make_unique<HeadlessTimerPeer>(*this, timer);
}

TextExtent HeadlessBackend::MeasureText(const Font& font, std::string_view text) const {
  return HeadlessTextExtent(font, text);
}

// A timer stopped or destroyed by an earlier handler of the same pass does not fire.
void HeadlessBackend::RunTimers() {
  // A copy, because a Tick may start or stop timers and so change the set being walked. The lookup
  // before each Tick uses only the pointer's value, so a timer destroyed meanwhile is not touched;
  // one started meanwhile waits for the next pass.
  const std::vector<Timer*> due(running_timers_.begin(), running_timers_.end());
  for (Timer* timer : due)
    if (running_timers_.count(timer)) timer->Tick();
}

void HeadlessBackend::DuringNextEvents(std::function<void()> action) { queued_actions_.push_back(std::move(action)); }

// Each action runs once; actions queued by an action wait for the next pass.
void HeadlessBackend::RunQueuedActions() {
  // The batch is taken out whole before it runs, so an action can queue others without disturbing
  // the loop. If one throws, the rest of the batch is lost.
  auto actions = std::move(queued_actions_);
  queued_actions_.clear();
  for (auto& action : actions) action();
}

void HeadlessBackend::DoEvents() {
  RunQueuedActions();
  RunTimers();
}

// Timers that keep a window open run at most this many passes after its handler.
constexpr int kTimerPassesPerModalWindow = 100;

void HeadlessBackend::RunModal(Form& form) {
  modal_log_.push_back(form.Name());
  modal_stack_.push_back(&form);
  // Takes the window off the stack on every way out, including the exceptions that handlers and
  // dialogs throw, so ModalWindow does not find a window that has ended.
  struct Leaving {
    std::vector<Form*>& stack;
    ~Leaving() { stack.pop_back(); }
  } leaving{modal_stack_};
  DoEvents();
  if (IsClosed(form)) return;
  // Looked up after the first pass, so a handler registered by a queued action counts. Later
  // registrations leave the iterator valid, as std::map guarantees, and the message at the end can
  // still use it.
  auto handler = modal_handlers_.find(form.Name());
  if (handler != modal_handlers_.end()) {
    auto run = handler->second;  // the handler may register others meanwhile
    run(form);
    if (IsClosed(form)) return;
  }
  // Stops early once no timer runs and no action waits. A timer already running when the window
  // opens, and closing it on its third tick, ticks once before the handler and then in passes 0
  // and 1, where the function returns.
  for (int pass = 0; pass < kTimerPassesPerModalWindow && (!running_timers_.empty() || !queued_actions_.empty());
       ++pass) {
    DoEvents();
    if (IsClosed(form)) return;
  }
  throw UnexpectedDialog("window " + form.Name() + " stayed open" +
                         (handler == modal_handlers_.end() ? " (no handler registered for it)" : ""));
}

// Searched from the newest end, so when two windows of that name are open, one above the other,
// the upper one is found.
Form* HeadlessBackend::ModalWindow(std::string_view name) const {
  const auto found = std::find_if(modal_stack_.rbegin(), modal_stack_.rend(),
                                  [name](const Form* form) { return form->Name() == name; });
  return found == modal_stack_.rend() ? nullptr : *found;
}

HeadlessSession::HeadlessSession()
    : backend_(std::make_shared<HeadlessBackend>()), previous_(InstallBackend(backend_)) {}

// Sessions may nest, provided they end in the reverse order of their start; each puts back what it
// found.
HeadlessSession::~HeadlessSession() { InstallBackend(previous_); }

}  // namespace zephon::platform
