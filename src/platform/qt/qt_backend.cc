#include "platform/qt/qt_backend.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "platform/form.h"
#include "platform/printer.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_guard.h"
#include "platform/qt/qt_printers.h"
#include "platform/qt/qt_render.h"
#include "platform/timer.h"

namespace zephon::platform::qt {
namespace {

struct ButtonChoice {
  const char* caption;
  QMessageBox::ButtonRole role;
  MessageAnswer answer;
};

std::vector<ButtonChoice> ButtonsOf(MessageButtons buttons) {
  const ButtonChoice ok{"OK", QMessageBox::AcceptRole, MessageAnswer::Ok};
  const ButtonChoice cancel{"Annulla", QMessageBox::RejectRole, MessageAnswer::Cancel};
  const ButtonChoice yes{"S\xC3\xAC", QMessageBox::YesRole, MessageAnswer::Yes};
  const ButtonChoice no{"No", QMessageBox::NoRole, MessageAnswer::No};
  const ButtonChoice retry{"Riprova", QMessageBox::AcceptRole, MessageAnswer::Retry};
  switch (buttons) {
    case MessageButtons::Ok: return {ok};
    case MessageButtons::OkCancel: return {ok, cancel};
    case MessageButtons::YesNo: return {yes, no};
    case MessageButtons::YesNoCancel: return {yes, no, cancel};
    case MessageButtons::RetryCancel: return {retry, cancel};
  }
  return {ok};
}

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

QString TitleOf(std::string_view title) { return ToQString(title.empty() ? kApplicationTitle : title); }

// Closing the box without a button counts as its Cancel (or its only button).
MessageAnswer EscapeAnswer(const std::vector<ButtonChoice>& choices) {
  for (const auto& choice : choices)
    if (choice.answer == MessageAnswer::Cancel) return MessageAnswer::Cancel;
  return choices.size() == 2 && choices[1].answer == MessageAnswer::No ? MessageAnswer::No : choices.front().answer;
}

// The timer's handler may unload its window and so end this peer while the QTimer is
// still delivering its signal: the QTimer is let go later, by Qt.
class QtTimerPeer final : public TimerPeer {
 public:
  explicit QtTimerPeer(Timer& timer) : model_(timer), timer_(new QTimer) {
    // The QTimer waits while the handler runs (it may give way for long, or open a
    // modal window), and starts again afterwards unless the handler stopped it.
    QObject::connect(timer_, &QTimer::timeout, timer_, [this, alive = std::weak_ptr<bool>(alive_)] {
      timer_->stop();
      GuardedCall([this] { model_.Tick(); });
      if (!alive.expired() && model_.IsRunning() && !timer_->isActive()) timer_->start(model_.Interval());
    });
  }
  ~QtTimerPeer() override {
    timer_->stop();
    timer_->disconnect();
    timer_->deleteLater();
  }
  void Restart() override { timer_->start(model_.Interval()); }
  void Stop() override { timer_->stop(); }

 private:
  Timer& model_;
  QTimer* timer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

// Windows come and go between modal loops; the program ends by itself, never because
// no window happens to be open for a moment.
QtBackend::QtBackend() { QGuiApplication::setQuitOnLastWindowClosed(false); }
QtBackend::~QtBackend() = default;

MessageAnswer QtBackend::ShowMessage(const MessageRequest& request) {
  QMessageBox box(IconOf(request.icon), TitleOf(request.title),
                  ToQString(request.text) + QString::fromUtf8(request.named_characters), QMessageBox::NoButton,
                  QApplication::activeWindow());
  const auto choices = ButtonsOf(request.buttons);
  std::vector<QPushButton*> buttons;
  for (const auto& choice : choices) buttons.push_back(box.addButton(QString::fromUtf8(choice.caption), choice.role));
  const int default_index = std::clamp(request.default_button, 1, static_cast<int>(buttons.size())) - 1;
  box.setDefaultButton(buttons[static_cast<std::size_t>(default_index)]);
  box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return choices[i].answer;
  return EscapeAnswer(choices);
}

void QtBackend::Beep() { QApplication::beep(); }

std::string QtBackend::AskInput(std::string_view prompt, std::string_view title, std::string_view default_text) {
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(TitleOf(title));
  dialog.setLabelText(ToQString(prompt));
  dialog.setTextValue(ToQString(default_text));
  dialog.setOkButtonText("OK");
  dialog.setCancelButtonText("Annulla");
  if (dialog.exec() != QDialog::Accepted) return {};
  return FromQString(dialog.textValue());
}

std::unique_ptr<FormPeer> QtBackend::CreateFormPeer(Form& form) { return std::make_unique<QtFormPeer>(*this, form); }

void QtBackend::RunModal(Form& form) {
  QEventLoop loop;
  modal_loops_[&form] = &loop;
  while (form.Visible() && form.IsLoaded()) loop.exec();
  modal_loops_.erase(&form);
}

void QtBackend::WindowClosed(Form& form) {
  auto found = modal_loops_.find(&form);
  if (found != modal_loops_.end()) found->second->quit();
}

void QtBackend::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

std::unique_ptr<TimerPeer> QtBackend::CreateTimerPeer(Timer& timer) {
  return std::make_unique<QtTimerPeer>(timer);
}

double QtBackend::ScreenWidthTwips() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return (screen ? screen->geometry().width() : 1024) * kTwipsPerScreenPixel;
}

double QtBackend::ScreenHeightTwips() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return (screen ? screen->geometry().height() : 768) * kTwipsPerScreenPixel;
}

// Measured with the font as the screen shows it, so that a label sized to its caption
// holds it exactly.
TextExtent QtBackend::MeasureText(const Font& font, std::string_view text) const {
  const QFontMetricsF metrics(ScreenFont(font));
  return {metrics.horizontalAdvance(ToQString(text)) * kTwipsPerScreenPixel, metrics.height() * kTwipsPerScreenPixel};
}

std::vector<std::shared_ptr<PrinterDevice>> QtBackend::Printers() { return InstalledPrinters(); }

void QtBackend::ProgramEnding() {
  ReleaseCurrentPrinter();
  std::fflush(nullptr);
  std::_Exit(0);
}

namespace {

constexpr const char* kNoDisplayLine =
    "Nessun display disponibile: avviare il programma in una sessione grafica.";

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Whether the windows would go to an X or Wayland display and none is named.
bool NoDisplayNamed() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::string name = platform ? platform : "";
  const bool to_a_display = name.empty() || name.rfind("xcb", 0) == 0 || name.rfind("wayland", 0) == 0;
  return to_a_display && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
}

// While the application starts, a display that cannot be opened is Qt's fatal error,
// after complaints of its platform plugin: the operator reads one line in the
// program's words instead. Other messages go on as usual.
QtMessageHandler handler_before_start = nullptr;

void HandleStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", kNoDisplayLine);
    std::_Exit(1);
  }
  if (context.category && std::string_view(context.category).starts_with("qt.qpa")) return;
  if (handler_before_start) handler_before_start(type, context, message);
}

}  // namespace

int RunQtApplication(int argc, char** argv, const std::function<void()>& program) {
  if (NoDisplayNamed()) {
    std::fprintf(stderr, "%s\n", kNoDisplayLine);
    return 1;
  }
  handler_before_start = qInstallMessageHandler(HandleStartMessage);
  QApplication application(argc, argv);
  qInstallMessageHandler(handler_before_start);
  QApplication::setApplicationName(ToQString(kApplicationTitle));
  auto previous = InstallBackend(std::make_shared<QtBackend>());
  GuardedCall(program);
  ReleaseCurrentPrinter();
  InstallBackend(previous);
  return 0;
}

}  // namespace zephon::platform::qt
