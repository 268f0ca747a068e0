// A window. Window classes derive from Form, declare their controls as members (see
// controls.h) and override the Form_ events they handle. The controls know the window
// only as their ControlHost (control_host.h): the window keeps their tab order and the
// focus, and routes the operator's keys to them.
//
// - Left, Top, Width and Height are the outer geometry in twips; the drawing area (the
//   inside, where controls stand and drawing goes) is kFormBorderWidthTwips narrower and
//   kFormBorderHeightTwips lower. ScaleWidth/ScaleHeight measure it in the current scale.
// - Load creates the window's peer and runs Form_Load; Show and ShowModal load first when
//   needed, as does the first drawing. Unload runs Form_Unload (which may cancel), hides
//   the window and drops its peer; the members keep their values, so a window that must
//   start afresh is constructed afresh.
// - ShowModal returns when the window is hidden or unloaded; modal windows nest.
// - What is drawn on the window stays (it is repainted from its recording).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/control_host.h"
#include "platform/drawing.h"
#include "platform/placement.h"

namespace zephon::platform {

class Control;
class Image;

// Width of the two side borders, and height of the caption bar with the top and bottom
// borders, in twips: the outer size minus these is the drawing area.
inline constexpr double kFormBorderWidthTwips = 120;
inline constexpr double kFormBorderHeightTwips = 450;

class Form : public DrawingSurface, public Placement, public ControlHost {
 public:
  explicit Form(std::string name);
  ~Form() override;

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  bool Visible() const override { return visible_; }
  bool IsLoaded() const override { return loaded_; }
  bool IsModal() const { return modal_depth_ > 0; }
  // With KeyPreview on, Form_KeyPress sees every key before the focused control.
  bool KeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool key_preview) { key_preview_ = key_preview; }

  void SetBackColor(Color colour) override;

  void Load();
  // Returns false when Form_Unload cancelled.
  bool Unload();
  void Show();
  void ShowModal();
  void Hide();
  // Shows what has been drawn at once (long drawings between DoEvents calls).
  void Refresh();
  // Paints copies of the tile's picture over the drawing area from its top left corner,
  // one beside the other, at every whole twip inside the area. Draws in twips: the window
  // must be in its twips scale.
  void TileBackground(const Image& tile);

  // The focused control, or null.
  Control* ActiveControl() const override { return focused_; }
  const std::vector<Control*>& Controls() const override { return controls_; }
  // The control named `name` (with `index` for an array element), or null.
  Control* FindControl(std::string_view name, int index = -1) const;

  // The operator's actions on the window.
  // A key typed: with KeyPreview, Form_KeyPress first; then the focused control's
  // KeyPress; what is left does the control's default action.
  void PressKeyByUser(int key) override;
  void KeyDownByUser(int key_code, int shift = 0);
  // Tab (or Shift+Tab): the focus moves to the next usable control by TabIndex.
  void TabByUser(bool backwards = false);
  // The close box: as Unload.
  void CloseByUser();
  void MouseMoveByUser(double x, double y, int button = 0, int shift = 0);

  // For controls and back ends (see ControlHost).
  void RegisterControl(Control& control) override;
  void UnregisterControl(Control& control) override;
  int TabIndexOf(const Control& control) const override;
  void PlaceInTabOrder(Control& control, int tab_index) override;
  void MoveFocus(Control* control) override;
  void PassFocusOn(const Control& from) override;
  // The key after KeyPreview and the control's KeyPress (0: swallowed).
  int FilterKeyPress(Control* target, int key);
  // The key code after KeyPreview and the control's KeyDown (0: swallowed).
  int FilterKeyDown(Control* target, int key_code, int shift);
  FormPeer* Peer() const { return peer_.get(); }
  double AreaWidthTwips() const override;
  double AreaHeightTwips() const override;
  double TwipsPerPixel() const override { return kTwipsPerScreenPixel; }

 protected:
  void GeometryChanged() override;
  // The window's events; override those the window handles.
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  // Setting cancel to non-zero keeps the window loaded.
  virtual void Form_Unload(int& cancel) {}
  virtual void Form_KeyPress(int& key) {}
  virtual void Form_KeyDown(int& key_code, int shift) {}
  virtual void Form_Click() {}
  virtual void Form_MouseMove(int button, int shift, double x, double y) {}

  SurfaceDevice* Device() override;
  TextExtent MeasureText(const Font& font, std::string_view text) const override;
  void BeforeDrawing() override;

 private:
  void Notify(Aspect aspect);
  void Activate();
  // The first control by TabIndex that can take the focus, or null.
  Control* FirstFocusable() const;
  // The next (or previous) control after `from` by TabIndex that can take the focus.
  Control* NextFocusable(const Control* from, bool backwards = false) const;

  std::string name_;
  std::string caption_;
  bool visible_ = false;
  bool loaded_ = false;
  bool loading_ = false;
  bool key_preview_ = false;
  int modal_depth_ = 0;
  std::vector<Control*> controls_;
  std::vector<Control*> tab_order_;
  Control* focused_ = nullptr;
  Control* announced_ = nullptr;  // the control that has had GotFocus and not LostFocus
  std::unique_ptr<FormPeer> peer_;
};

}  // namespace zephon::platform
