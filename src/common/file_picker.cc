#include "common/file_picker.h"

#include <filesystem>

#include "common/confirm_exit.h"
#include "common/text_case.h"
#include "platform/dialogs.h"

namespace zephon {

bool PathHasEnding(std::string_view path, const std::vector<std::string>& endings) {
  const std::string upper = UpperCase1252(path);
  for (const std::string& ending : endings)
    if (upper.ends_with(ending)) return true;
  return false;
}

FilePicker::FilePicker(std::string name, FilePickerChoice choice, Take take, std::string named_file)
    : Form(std::move(name)), choice_(std::move(choice)), take_(std::move(take)), named_file_(std::move(named_file)) {
  Dir1.OnChange([this] { Dir1_Change(); });
  Dir1.OnKeyPress([this](int& key) { Dir1_KeyPress(key); });
  File1.OnClick([this] { File1_Click(); });
  File1.OnDblClick([this] { File1_Click(); });
  File1.OnKeyPress([this](int& key) { File1_KeyPress(key); });
  Command2.OnClick([this] { Command2_Click(); });
  Command1.OnClick([this] { Command1_Click(); });
}

void FilePicker::Form_Load() {
  SetCaption(choice_.caption);
  SetKeyPreview(true);
  // Taller than first drawn (4056): the file list and the lower button end 3624 twips
  // down, below its inside; the margin under them now matches the one above.
  Move(1068, 1716, 7392, 4440);
  platform::Font font;
  font.name = "MS Sans Serif";
  font.size_pt = 7.8;
  for (platform::Control* control :
       std::initializer_list<platform::Control*>{&Dir1, &File1, &Label1, &Command2, &Command1})
    control->SetFont(font);
  Label1.SetFontBold(true);
  Dir1.Move(480, 360, 2895, 1605);
  File1.Move(480, 2400, 2895, 1224);
  Label1.Move(3840, 360, 3015, 495);
  Label1.SetWordWrap(true);
  Command2.SetCaption("&IMPORTA");
  Command2.Move(3840, 1440, 3015, 975);
  Command1.SetCaption("&ESCI");
  Command1.Move(3840, 2640, 3015, 975);
  File1.SetPattern(choice_.pattern);
  // The file already named is looked for where it lies (a bare name in the program's
  // folder); else the list starts where the program works, its own folder. The lists
  // take paths in the program's text, as the file field holds them.
  const std::filesystem::path named = named_file_;
  const std::string named_folder = named.has_parent_path() ? named.parent_path().string() : ".";
  if (named.empty() || !Dir1.SetPath(named_folder)) Dir1.SetPath(".");
  File1.SetPath(Dir1.Path());
  if (!named.empty()) File1.SetFileName(named.filename().string());
}

void FilePicker::Form_KeyPress(int& key) {
  if (key != platform::kKeyEscape) return;
  key = 0;
  ConfirmExit();
}

void FilePicker::Dir1_Change() { File1.SetPath(Dir1.Path()); }

void FilePicker::Dir1_KeyPress(int& key) {
  if (key == platform::kKeyEnter) File1.SetPath(Dir1.Path());
}

void FilePicker::File1_Click() {
  std::string path = File1.Path();
  if (path.empty() || path.back() != '/') path += '/';
  Label1.SetCaption(path + File1.FileName());
}

void FilePicker::File1_KeyPress(int& key) {
  if (key == platform::kKeyEnter) File1_Click();
}

void FilePicker::Command2_Click() {
  if (File1.ListIndex() < 0) File1_Click();
  if (const int chosen = File1.ListIndex(); chosen >= 0 && !File1.NamedWhole(chosen)) {
    platform::TellNameNotWritable("Il file \"" + File1.FileName() + "\"", File1.UnwritableCharacters(chosen));
    return;
  }
  const std::string path = Label1.Caption();
  if (!PathHasEnding(path, choice_.endings)) {
    if (!choice_.refusal.empty()) platform::MsgBox(choice_.refusal);
    return;
  }
  if (take_(path)) Unload();
}

void FilePicker::Command1_Click() { Unload(); }

}  // namespace zephon
