// The small file picker of the import windows: a folder list, the files of the chosen
// folder that match a pattern, the full path of the chosen file, "&IMPORTA" and "&ESCI".
// The folder list starts at the folder of the file already named, with that file chosen,
// or else at the program's folder; from there it reaches the operator's home folder and
// every folder above (platform::DirListBox).
//
// "&IMPORTA" with no file chosen takes the folder (the path then ends with "/"). A path
// whose end, in capitals, is one of the accepted endings goes to `take`, which says
// whether the picker closes; any other path is refused with `refusal` (silently when it
// is empty) and the picker stays open. Paths are the program's text: a file or folder
// whose name the program cannot write (Greek) is listed but refused, saying why.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

struct FilePickerChoice {
  std::string caption;               // the window's caption
  std::string pattern;               // the file list's pattern ("datinasc", "*.DBF")
  std::vector<std::string> endings;  // accepted ends of the path, in capitals ("DATINASC", ".DBF")
  std::string refusal;               // told for another path; empty: refused silently
};

// Whether the path, in capitals, ends with one of `endings` (given in capitals).
bool PathHasEnding(std::string_view path, const std::vector<std::string>& endings);

class FilePicker : public platform::Form {
 public:
  using Take = std::function<bool(const std::string& path)>;
  // `named_file`: the path of the file already named, if any.
  FilePicker(std::string name, FilePickerChoice choice, Take take, std::string named_file = {});

  platform::DirListBox Dir1{*this, "Dir1"};      // folders
  platform::FileListBox File1{*this, "File1"};   // files of the folder matching the pattern
  platform::Label Label1{*this, "Label1"};       // the full path of the choice
  platform::CommandButton Command2{*this, "Command2"};  // "&IMPORTA"
  platform::CommandButton Command1{*this, "Command1"};  // "&ESCI": closes, nothing taken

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

  FilePickerChoice choice_;
  Take take_;
  std::string named_file_;
};

}  // namespace zephon
