// The preferences window "PREFERENZE": the nine orbs, the house-shift correction, the
// left print spacing, colour or black-and-white charts, and the printers for charts
// and for text. ESCI saves record 2 of "PREFEREN.INI" and both records of
// "printer.ini" and puts the values in force at once; RECUPERO shows the factory
// values of record 1 without saving them.
#pragma once

#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

class Form7 : public platform::Form {
 public:
  explicit Form7(SystemState& state);

  platform::Label Label5{*this, "Label5"};  // the program's title
  platform::Label Label2{*this, "Label2"};  // its subtitle
  platform::Image Image2{*this, "Image2"};  // the background tile, not shown itself
  // The prompts of the twelve boxes and of the two printer lists.
  platform::ControlArray<platform::Label> Label1{*this, "Label1", 14};
  // The nine orbs, the house shift, the print spacing, then "COL" or "B/N".
  platform::ControlArray<platform::TextBox> Text1{*this, "Text1", 12};
  platform::ControlArray<platform::ComboBox> Combo1{*this, "Combo1", 2};  // the chart and text printers
  platform::CommandButton Command1{*this, "Command1"};  // "&ESCI": saves and closes
  platform::CommandButton Command2{*this, "Command2"};  // "&RECUPERO VALORI DI DEFAULT": the factory values

  void Command1_Click();
  void Command2_Click();
  void Text1_KeyPress(int index, int& key);

 protected:
  void Form_Load() override;

 private:
  void ShowRecord(int number);
  bool ValueRefused();
  void SelectStoredPrinters();
  void PlaceControls();

  SystemState& state_;
};

}  // namespace zephon
