// The window "IMPORTA VECCHIO DATINASC": the operator picks an old subject archive
// named "DATINASC" in any folder and imports it as the subject archive.
#pragma once

#include "common/system_state.h"
#include "platform/form.h"

namespace zephon {

class form16 : public platform::Form {
 public:
  explicit form16(SystemState& state);

  platform::DirListBox Dir1{*this, "Dir1"};
  platform::FileListBox File1{*this, "File1"};
  platform::Label Label1{*this, "Label1"};
  platform::CommandButton Command2{*this, "Command2"};
  platform::CommandButton Command1{*this, "Command1"};

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  void Dir1_Change();
  void Dir1_KeyPress(int& key);
  void File1_Click();
  void File1_KeyPress(int& key);
  void Command2_Click();
  void Command1_Click();

  SystemState& state_;
};

}  // namespace zephon
