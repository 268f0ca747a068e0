/*
 * Puts a window on the screen and keeps what it shows in step with the form model. Changes flow
 * from the model through QtFormPeer::Update to the widget; strokes go through Draw onto a pixmap
 * that paintEvent copies out. Keys, mouse moves and the close box travel the other way, each
 * inside GuardedCall. The painter on the pixmap stays open between strokes, so whatever reads,
 * fills or replaces the pixmap ends it first. A window may outlive its form, hence the checks of
 * form_.
 */
#include "platform/qt/qt_form.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "platform/control.h"
#include "platform/keys.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_guard.h"
#include "platform/qt/qt_render.h"

namespace zephon::platform::qt {

// Rounds to the nearest pixel: at 15 twips a pixel, 100 twips are 6.67 and become 7.
int ToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerScreenPixel)); }

// Named keys are settled first; the rest go by the text Qt gives them. Tab yields 0, so it never
// arrives as a character.
int CharacterCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
  }
  const std::string text = FromQString(event.text());
  // The cast keeps codes above 127 positive: é is 233, not -23. Empty text, as for an arrow, gives
  // 0.
  return text.size() == 1 ? static_cast<unsigned char>(text[0]) : 0;
}

int KeyCode(const QKeyEvent& event) {
  const int key = event.key();
  // Qt numbers letters and digits by their ASCII capitals, so they pass unchanged.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  // F5 lies 4 past F1: 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return kKeyF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Tab: return kKeyTab;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

// The bits add up: Ctrl with Shift gives 3.
int ShiftState(const QKeyEvent& event) {
  const auto modifiers = event.modifiers();
  return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

QtFormWindow::QtFormWindow(Form& form) : QWidget(nullptr), form_(&form) {
  setObjectName(QString::fromStdString(form.Name()));
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer erases the window before painting, so paintEvent has to cover all of it.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QtFormWindow::~QtFormWindow() { EndCanvasPainter(); }

// The reference holds only until the next EndCanvasPainter; the call after that opens a new
// painter.
QPainter& QtFormWindow::CanvasPainter() {
  if (!canvas_painter_) canvas_painter_ = std::make_unique<QPainter>(&canvas_);
  return *canvas_painter_;
}

void QtFormWindow::EndCanvasPainter() { canvas_painter_.reset(); }

void QtFormWindow::ClearCanvas(QColor background) {
  // A pixmap must not be filled while a painter is active on it.
  EndCanvasPainter();
  canvas_.fill(background);
  update();
}

void QtFormWindow::ResizeCanvas() {
  if (!form_) return;
  EndCanvasPainter();
  // The recording is painted at the scale Draw uses, so later strokes line up with the earlier
  // ones.
  canvas_ = QPixmap::fromImage(RenderRecording(form_->Drawing(), form_->AreaWidthTwips(), form_->AreaHeightTwips()));
  update();
}

void QtFormWindow::paintEvent(QPaintEvent*) {
  if (!form_) return;
  // Ends the strokes still in progress before the pixmap is read; the next Draw opens the painter
  // again.
  EndCanvasPainter();
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(form_->Drawing().background));
  painter.drawPixmap(0, 0, canvas_);
}

// The close box asks the window to unload; Form_Unload may refuse.
void QtFormWindow::closeEvent(QCloseEvent* event) {
  // Ignored whatever the answer, so Qt does not hide the window itself: hiding is left to
  // QtFormPeer, in Update or its destructor.
  event->ignore();
  if (form_) GuardedCall([this] { form_->CloseByUser(); });
}

// Keys reach the window itself only when no control has the focus. A key a control's
// widget leaves unused comes here too, after the model has already seen it through
// the control: it is not handed over a second time.
void QtFormWindow::keyPressEvent(QKeyEvent* event) {
  if (!form_) return;
  if (QWidget* focused = QApplication::focusWidget(); focused && focused != this && isAncestorOf(focused)) return;
  GuardedCall([this, event] {
    const int key_code = KeyCode(*event);
    // The null control stands for the window itself. A result of 0 means the key was swallowed,
    // and no character follows.
    if (key_code != 0 && form_->FilterKeyDown(nullptr, key_code, ShiftState(*event)) == 0) return;
    // The key-down handlers may have closed the form, and Detach then leaves form_ null.
    if (const int code = CharacterCode(*event); code != 0 && form_) form_->PressKeyByUser(code);
  });
}

void QtFormWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!form_) return;
  const QPointF at = event->position();
  GuardedCall([this, at] {
    // Pixels become twips, then the form's own units: pixel 20 is twip 300 before FromTwipsX.
    form_->MouseMoveByUser(form_->FromTwipsX(at.x() * kTwipsPerScreenPixel),
                           form_->FromTwipsY(at.y() * kTwipsPerScreenPixel));
  });
}

QtFormPeer::QtFormPeer(QtBackend& backend, Form& form)
    : backend_(backend), form_(form), window_(new QtFormWindow(form)) {
  Update(Aspect::Text);
  // Gives the pixmap its first size; until then it is null and cannot be painted on. The window
  // stays hidden until Update(Visibility).
  Update(Aspect::Geometry);
}

QtFormPeer::~QtFormPeer() {
  backend_.WindowClosed(form_);
  // Detached before hiding, so events raised by the hiding no longer reach the form.
  window_->Detach();
  window_->hide();
  // The peer can be destroyed from inside one of the window's own event handlers, so Qt deletes
  // the widget once that has returned.
  window_->deleteLater();
}

void QtFormPeer::Update(Aspect aspect) {
  switch (aspect) {
    case Aspect::Text:
      window_->setWindowTitle(ToQString(form_.Caption()));
      break;
    case Aspect::Geometry:
      // The windows are laid out for one size: the operator does not resize them.
      window_->move(ToPixels(form_.Left()), ToPixels(form_.Top()));
      // A form with no area still gets one pixel each way.
      window_->setFixedSize(std::max(1, ToPixels(form_.AreaWidthTwips())), std::max(1, ToPixels(form_.AreaHeightTwips())));
      window_->ResizeCanvas();
      break;
    case Aspect::Visibility:
      if (form_.Visible()) {
        // Modality must be set before show: Qt does not apply a change to a visible window.
        window_->setWindowModality(form_.IsModal() ? Qt::ApplicationModal : Qt::NonModal);
        ApplyTabOrder();
        window_->show();
        window_->raise();
        window_->activateWindow();
        // Comes after show, because focus goes only to a visible widget.
        SyncFocus();
      } else {
        window_->hide();
        backend_.WindowClosed(form_);
      }
      break;
    case Aspect::Colours:
      window_->update();
      break;
    case Aspect::Focus:
      SyncFocus();
      break;
    case Aspect::Repaint:
      // Paints at once, where update() would wait for the event loop.
      window_->repaint();
      break;
    default:
      break;
  }
}

// The window's focus follows the model's, after the event that moved it has ended
// (moving Qt's focus inside its own focus event would nest them).
void QtFormPeer::SyncFocus() {
  // Tied to lifetime_, the call is dropped if the peer dies first. The active control is read when
  // the timer fires, so after several moves the last one counts.
  QTimer::singleShot(0, &lifetime_, [this] {
    Control* focused = form_.ActiveControl();
    auto* peer = focused ? dynamic_cast<QtControlPeer*>(focused->Peer()) : nullptr;
    if (peer && !peer->Widget()->hasFocus() && peer->Widget()->isVisible()) peer->Widget()->setFocus(Qt::OtherFocusReason);
  });
}

// Links each focusable widget to the one before it in TabIndex order; controls without a Qt peer
// are skipped and the chain closes over them.
void QtFormPeer::ApplyTabOrder() {
  std::vector<Control*> controls = form_.Controls();
  std::sort(controls.begin(), controls.end(), [](Control* a, Control* b) { return a->TabIndex() < b->TabIndex(); });
  QWidget* previous = nullptr;
  for (Control* control : controls) {
    auto* peer = dynamic_cast<QtControlPeer*>(control->Peer());
    if (!peer || !control->IsFocusable()) continue;
    if (previous) QWidget::setTabOrder(previous, peer->Widget());
    previous = peer->Widget();
  }
}

std::unique_ptr<ControlPeer> QtFormPeer::CreateControlPeer(Control& control) {
  return CreateQtControlPeer(control, form_, *window_);
}

void QtFormPeer::Clear(Color background) { window_->ClearCanvas(ToQColor(background)); }

void QtFormPeer::Draw(const Primitive& primitive) {
  PaintPrimitive(window_->CanvasPainter(), primitive, 1.0 / kTwipsPerScreenPixel);
  // Only queued, so a burst of strokes ends in one repaint.
  window_->update();
}

}  // namespace zephon::platform::qt
