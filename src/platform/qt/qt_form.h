// A window on the screen: a top-level widget at the window's twips geometry, painting
// its persistent drawing from a backing pixmap, with a widget per control.
#pragma once

#include <memory>

#include <QObject>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "platform/backend.h"
#include "platform/form.h"

namespace zephon::platform::qt {

class QtBackend;

int ToPixels(double twips);

// The key codes of the program for a Qt key event: the character code (Enter 13,
// Escape 27, Backspace 8, a letter its Windows-1252 code), 0 when none.
int CharacterCode(const class QKeyEvent& event);
// The key code for KeyDown (letters in capitals, arrows 37 to 40, F1 112 ...), 0 when none.
int KeyCode(const class QKeyEvent& event);
// Shift 1, Ctrl 2, Alt 4.
int ShiftState(const class QKeyEvent& event);

class QtFormWindow final : public QWidget {
 public:
  explicit QtFormWindow(Form& form);
  ~QtFormWindow() override;
  // A painter on the backing pixmap, kept open between primitives (opening one for
  // each of the thousands of strokes of a wheel costs more than the strokes).
  QPainter& CanvasPainter();
  // Fills the pixmap with `background`.
  void ClearCanvas(QColor background);
  // The window outlives its peer until Qt deletes it; from then on it shows nothing
  // and passes nothing on.
  void Detach() { form_ = nullptr; }
  // Makes the pixmap the size of the drawing area and paints the recording anew.
  void ResizeCanvas();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void EndCanvasPainter();
  Form* form_;
  QPixmap canvas_;
  std::unique_ptr<QPainter> canvas_painter_;
};

class QtFormPeer final : public FormPeer, public SurfaceDevice {
 public:
  QtFormPeer(QtBackend& backend, Form& form);
  ~QtFormPeer() override;

  void Update(Aspect aspect) override;
  SurfaceDevice* Device() override { return this; }
  std::unique_ptr<ControlPeer> CreateControlPeer(Control& control) override;
  void Clear(Color background) override;
  void Draw(const Primitive& primitive) override;

  QtFormWindow* Window() const { return window_; }

 private:
  void SyncFocus();
  void ApplyTabOrder();
  QtBackend& backend_;
  Form& form_;
  QtFormWindow* window_;  // deleted with the peer
  QObject lifetime_;      // ends the peer's queued calls with it
};

}  // namespace zephon::platform::qt
