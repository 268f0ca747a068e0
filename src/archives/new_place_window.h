// The window "NUOVA LOCALITA'": moves the chart shown in the chart window to another
// place, or sets the place and period of its returns, typed, looked up in the place
// archive or taken from the world place table; "&CONTINUA" rewrites the chart's job
// record and asks the chart window to compute and draw it again.
#pragma once

#include "archives/new_place.h"
#include "common/system_state.h"
#include "common/typed_text.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

class Form10 : public platform::Form {
 public:
  // `place_mode`: 1 the chart's own place, 2 the solar returns, 3 a lunar return.
  // `redraw_request` is set to 1 by "&CONTINUA" and to 0 by "&ANNULLA".
  Form10(SystemState& state, int place_mode, int& redraw_request);

  platform::Label Label1{*this, "Label1"};
  platform::HScrollBar HScroll1{*this, "HScroll1"};
  platform::Label Label9{*this, "Label9"};
  platform::ControlArray<platform::TextBox> Text8{*this, "Text8", 3};
  platform::Label Label7{*this, "Label7"};
  platform::TextBox Text5{*this, "Text5"};
  platform::CommandButton Command3{*this, "Command3"};
  platform::CommandButton Command6{*this, "Command6"};
  platform::Label Label18{*this, "Label18"};
  platform::TextBox Text15{*this, "Text15"};
  platform::Label Label19{*this, "Label19"};
  platform::TextBox Text16{*this, "Text16"};
  platform::Label Label20{*this, "Label20"};
  platform::TextBox Text17{*this, "Text17"};
  platform::CommandButton Command8{*this, "Command8"};
  platform::CommandButton command7{*this, "command7"};
  platform::CommandButton Command1{*this, "Command1"};

  int scrollChangeCount = 0;
  LoadedPlace loaded;

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  void HScroll1_Change();
  void Text5_Change();
  void Text15_Change();
  void Text16_Change();
  void Text17_Change();
  void Text5_KeyPress(int& key);
  void Text15_KeyPress(int& key);
  void Text16_KeyPress(int& key);
  void Text17_KeyPress(int& key);
  void Text8_KeyPress(int index, int& key);
  void command7_Click();
  void Command1_Click();
  void Command3_Click();
  void Command6_Click();
  void Command8_Click();

  void DesignControls();
  void LayOut();
  void UpdateStoreNewPlaceButton();
  // False when the conversion stopped at its warning; `converted` tells whether it
  // wrote the box.
  bool ConvertNewPlaceLongitude(bool& converted);
  bool ConvertNewPlaceLatitude();
  // The first usable control of `candidates`; the focus stays when there is none.
  static void FocusFirstUsable(std::initializer_list<platform::Control*> candidates);
  NewPlaceBoxes Boxes() const;
  PlaceMode Mode() const { return static_cast<PlaceMode>(place_mode_); }

  SystemState& state_;
  int place_mode_;
  int& redraw_request_;
  // The typed place is told of once, at M or at CONTINUA, whichever comes first.
  TypedTextChecks typed_text_checks_;
};

}  // namespace zephon
