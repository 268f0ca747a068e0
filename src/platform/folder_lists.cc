/*
 * Fills two list boxes from the disk, one with folders and one with files, and moves them from
 * folder to folder. Each box keeps its folder as program text, converts it to the file system's
 * name to read the entries, and converts each entry back together with a mark of whether the name
 * survived. SetPath takes only an existing folder whose path converts both ways; Refresh then
 * reads, sorts and hands the names to ReplaceEntries. File names pass a wildcard filter before
 * they are sorted.
 */
#include "platform/folder_lists.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/dialogs.h"

namespace zephon::platform {
namespace {

// tolower takes only values of unsigned char or EOF, and an accented letter may be negative as a
// char. Whether such letters change depends on the C locale.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) { return Lowered(a) < Lowered(b); }

// Takes one sign of the pattern per call, and both must end together. A star tries 0, 1, 2 and
// more characters until the rest fits: for "rossi.txt" and "*.txt" that is at 5. Case counts here,
// so callers lower both sides.
bool WildcardMatch(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (WildcardMatch(name.substr(skip), pattern.substr(1))) return true;
    return false;
  }
  if (name.empty()) return false;
  if (pattern[0] != '?' && pattern[0] != name[0]) return false;
  return WildcardMatch(name.substr(1), pattern.substr(1));
}

// `path` made absolute and normal (both the file system's names).
std::string NormalFolder(std::string_view path) {
  namespace fs = std::filesystem;
  std::error_code error;
  // Dots are resolved by text alone, without following links: "/a/b/../c/" becomes "/a/c/". The
  // loop then drops the last slash, as folders are compared as strings.
  fs::path folder = fs::absolute(fs::path(std::string(path)), error).lexically_normal();
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

// The parent of "/" is "/" itself, so callers know the root by a parent equal to the folder.
std::string ParentFolder(const std::string& folder) {
  return NormalFolder(std::filesystem::path(folder).parent_path().string());
}

// The folder `path` (program text) names, made absolute and normal, in program text;
// nothing when it does not exist or the program cannot write its full path.
std::optional<std::string> ExistingFolder(std::string_view path) {
  const std::string on_disk = NormalFolder(NameOnDisk(path));
  std::error_code error;
  if (!std::filesystem::is_directory(on_disk, error)) return std::nullopt;
  NameInProgram folder = NameInProgramText(on_disk);
  // The boxes convert their path back for each reading, so one that does not come back the same
  // would lead to another folder.
  if (!folder.whole) return std::nullopt;
  return std::move(folder.text);
}

// The entries of `folder` (program text), as far as it can be read.
std::vector<std::filesystem::directory_entry> Entries(const std::string& folder) {
  std::vector<std::filesystem::directory_entry> entries;
  std::error_code error;
  // The iterator leaves out "." and "..". An error ends the loop without a throw, and the entries
  // read so far are kept.
  for (std::filesystem::directory_iterator it(NameOnDisk(folder), error), end; !error && it != end;
       it.increment(error))
    entries.push_back(*it);
  return entries;
}

// The operator's home folder (the file system's name); "" when there is none.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  std::error_code error;
  if (!home || !*home || !std::filesystem::is_directory(home, error)) return {};
  return NormalFolder(home);
}

void SortIgnoringCase(std::vector<NameInProgram>& names) {
  std::sort(names.begin(), names.end(),
            [](const NameInProgram& a, const NameInProgram& b) { return LessIgnoringCase(a.text, b.text); });
}

}  // namespace

bool MatchesFilePattern(std::string_view name, std::string_view patterns) {
  const std::string lowered_name = Lowered(name);
  std::size_t start = 0;
  // In "*.a;*.b" (7 characters) `start` goes 0, 4, 8; the last value is past the size and ends the
  // loop.
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    std::string pattern = Lowered(patterns.substr(start, end - start));
    // When the piece is all blanks, this erase gets npos and clears it; the next one then gets
    // npos + 1 = 0, which is valid on an empty string.
    pattern.erase(0, pattern.find_first_not_of(' '));
    pattern.erase(pattern.find_last_not_of(' ') + 1);
    // "*.*" stands for every name, with or without a dot.
    if (pattern == "*.*" || pattern == "*") return true;
    if (!pattern.empty() && WildcardMatch(lowered_name, pattern)) return true;
    start = end + 1;
  }
  return false;
}

// The index is checked against the visible list but used on `names_`, so both must stay equally
// long: entries are to be changed through ReplaceEntries.
bool FolderEntryList::NamedWhole(int index) const {
  return index >= 0 && index < ListCount() && names_[static_cast<std::size_t>(index)].whole;
}

const std::string& FolderEntryList::UnwritableCharacters(int index) const {
  static const std::string kNothing;
  if (index < 0 || index >= ListCount()) return kNothing;
  return names_[static_cast<std::size_t>(index)].unwritable;
}

void FolderEntryList::ReplaceEntries(std::vector<NameInProgram> names) {
  names_ = std::move(names);
  std::vector<std::string> items;
  for (const NameInProgram& name : names_) items.push_back(name.text);
  ReplaceItems(std::move(items));
}

void TellNameNotWritable(std::string_view what, std::string_view unwritable) {
  std::string text = std::string(what) +
                     " non si pu\xf2 aprire: il suo nome ha caratteri che il programma non sa scrivere. Si "
                     "potr\xe0 usare dopo averne cambiato il nome con le lettere dell'alfabeto latino.";
  // Nothing is listed when the name only has malformed bytes. The characters travel apart from the
  // message, as they are UTF-8 and the message is Windows-1252.
  if (!unwritable.empty()) text += "\r\nCaratteri: ";
  MsgBoxNamingCharacters(text, unwritable, MessageButtons::Ok, MessageIcon::Exclamation);
}

DirListBox::DirListBox(ControlHost& host, std::string name, int index)
    : FolderEntryList(host, std::move(name), ControlKind::DirListBox, index),
      path_(NameInProgramText(NormalFolder(".")).text) {}

bool DirListBox::SetPath(std::string_view path) {
  std::optional<std::string> folder = ExistingFolder(path);
  if (!folder) return false;
  // The same folder is a success without a new reading or a change event; Refresh is the way to
  // see new entries.
  if (*folder == path_) return true;
  path_ = std::move(*folder);
  Refresh();
  Notify(Aspect::Text);
  FireChange();
  return true;
}

void DirListBox::Refresh() {
  const std::string path = NormalFolder(NameOnDisk(path_));
  std::vector<NameInProgram> inside;
  std::vector<std::string> inside_on_disk;
  for (const auto& entry : Entries(path_)) {
    std::error_code kind_error;
    if (!entry.is_directory(kind_error)) continue;
    inside_on_disk.push_back(entry.path().string());
    inside.push_back(NameInProgramText(inside_on_disk.back()));
  }
  SortIgnoringCase(inside);
  std::vector<NameInProgram> folders;
  const std::string parent = ParentFolder(path);
  const std::string home = HomeFolder();
  // Home gets a line of its own only where it is not already listed: in "/home/x/docs" with home
  // "/home/x" it is the parent. The comparison uses names on disk, since different names can
  // become the same text.
  if (!home.empty() && home != path && home != parent &&
      std::find(inside_on_disk.begin(), inside_on_disk.end(), home) == inside_on_disk.end())
    folders.push_back(NameInProgramText(home));
  if (parent != path) folders.push_back(NameInProgramText(parent));
  folders.insert(folders.end(), inside.begin(), inside.end());
  ReplaceEntries(std::move(folders));
}

std::string DirListBox::ItemCaption(int index) const {
  const std::string& item = List(index);
  // The parent is tested first, so a home folder that is also the parent shows as the upper
  // folder.
  if (item == ParentFolder(path_) && item != path_) return ".. (cartella superiore)";
  if (item == NameInProgramText(HomeFolder()).text) return "~ (cartella personale)";
  return std::filesystem::path(item).filename().string();
}

void DirListBox::ActOnDoubleClick() {
  // A text with a replaced character could name another folder, so the box stays where it is and
  // no double-click event is fired.
  if (ListIndex() >= 0 && !NamedWhole(ListIndex())) {
    TellNameNotWritable("La cartella \"" + ItemCaption(ListIndex()) + "\"", UnwritableCharacters(ListIndex()));
    return;
  }
  if (ListIndex() >= 0) SetPath(Text());
  FireDblClick();
}

FileListBox::FileListBox(ControlHost& host, std::string name, int index)
    : FolderEntryList(host, std::move(name), ControlKind::FileListBox, index),
      path_(NameInProgramText(NormalFolder(".")).text) {}

// Reads the folder again even when the path is unchanged, and fires no change event.
bool FileListBox::SetPath(std::string_view path) {
  std::optional<std::string> folder = ExistingFolder(path);
  if (!folder) return false;
  path_ = std::move(*folder);
  Refresh();
  Notify(Aspect::Text);
  return true;
}

void FileListBox::SetPattern(std::string_view pattern) {
  pattern_ = std::string(pattern);
  Refresh();
}

// The first name equal but for case is selected; without one the selection stays as it was.
void FileListBox::SetFileName(std::string_view name) {
  const std::string wanted = Lowered(name);
  for (int i = 0; i < ListCount(); ++i) {
    if (Lowered(List(i)) == wanted) {
      SetListIndex(i);
      return;
    }
  }
}

void FileListBox::Refresh() {
  std::vector<NameInProgram> files;
  for (const auto& entry : Entries(path_)) {
    std::error_code kind_error;
    if (!entry.is_regular_file(kind_error)) continue;
    NameInProgram name = NameInProgramText(entry.path().filename().string());
    // The filter sees the program's text, so a lost character is compared as "?". Such a file is
    // still listed, marked as not whole.
    if (MatchesFilePattern(name.text, pattern_)) files.push_back(std::move(name));
  }
  SortIgnoringCase(files);
  ReplaceEntries(std::move(files));
}

}  // namespace zephon::platform
