// form13, the condition-search preferences ("PREFERENZE DI CONDITIO"): the nine orbs
// of the search as record 2 of "prefetr2.ini" holds them; the record's other three
// values (house shift, print spacing, colour flag) ride along in hidden boxes. ESCI
// saves the boxes as record 2; RECUPERO shows the factory values of record 1 without
// saving them; closing the window otherwise saves nothing.
#pragma once

#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

class form13 : public platform::Form {
 public:
  explicit form13(SystemState& state);

  platform::Label Label5{*this, "Label5"};  // the program's title
  platform::Label Label2{*this, "Label2"};  // its subtitle
  platform::Label Label3{*this, "Label3"};  // "Preferenze del Programma Conditio"
  platform::Image Image2{*this, "Image2"};  // the background tile, not shown itself
  platform::ControlArray<platform::Label> Label1{*this, "Label1", 12};  // the boxes' captions
  // The nine orbs; then, hidden, the house shift, the print spacing and "COL" or "B/N".
  platform::ControlArray<platform::TextBox> Text1{*this, "Text1", 12};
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
