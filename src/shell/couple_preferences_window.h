// The couple preferences window "PREFERENZE DEL PROGRAMMA COPPIA": the nine orbs and
// the seven score weights of the couple report. ESCI saves record 2 of "PREFEREN.cop"
// (the next couple report reads it); RECUPERO shows the shipped values of record 1
// without saving them; the close box leaves without saving.
#pragma once

#include "common/couple_preference_record.h"
#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

class form14 : public platform::Form {
 public:
  explicit form14(SystemState& state);

  platform::Label Label5{*this, "Label5"};  // the program's title
  platform::Label Label2{*this, "Label2"};  // its subtitle
  platform::Image Image2{*this, "Image2"};  // the background tile, not shown itself
  platform::ControlArray<platform::Label> Label1{*this, "Label1", 16};
  // Text1(i) holds value i + 1 of the record: the nine orbs, then the seven weights.
  platform::ControlArray<platform::TextBox> Text1{*this, "Text1", 16};
  platform::CommandButton Command1{*this, "Command1"};  // "&ESCI": saves and closes
  platform::CommandButton Command2{*this, "Command2"};  // "&RECUPERO VALORI DI DEFAULT"

  void Command1_Click();
  void Command2_Click();
  void Text1_KeyPress(int index, int& key);

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  void PlaceControls();
  void ShowValues(const CouplePreferenceRecord& record);

  SystemState& state_;
};

}  // namespace zephon
