// Form12, the transit preferences ("PREFERENZE TRANSITI"): the eighteen orbs of the
// transit graph, nine by aspect and nine by transiting body, as record 2 of
// "PREFETRA.INI" holds them. ESCI saves the boxes as record 2; RECUPERO shows the
// factory values of record 1 without saving them; closing the window otherwise saves
// nothing. The graph reads record 2 for every page it draws.
#pragma once

#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

class Form12 : public platform::Form {
 public:
  explicit Form12(SystemState& state);

  platform::Label Label5{*this, "Label5"};  // the program's title
  platform::Label Label2{*this, "Label2"};  // its subtitle
  platform::Label Label3{*this, "Label3"};  // "Preferenze del Programma Transiti"
  platform::Image Image2{*this, "Image2"};  // the background tile, not shown itself
  platform::ControlArray<platform::Label> Label1{*this, "Label1", 18};  // the boxes' captions
  // The orbs of the nine aspects, then of the Sun, Mercury .. Pluto.
  platform::ControlArray<platform::TextBox> Text1{*this, "Text1", 18};
  platform::CommandButton Command1{*this, "Command1"};  // "&ESCI": saves and closes
  platform::CommandButton Command2{*this, "Command2"};  // "&RECUPERO VALORI DI DEFAULT"

  void Command1_Click();
  void Command2_Click();
  void Text1_KeyPress(int index, int& key);

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  void ShowRecord(int number);
  void PlaceControls();

  SystemState& state_;
};

}  // namespace zephon
