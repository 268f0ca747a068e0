#include "platform/folder_lists.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace zephon::platform {
namespace {

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) { return Lowered(a) < Lowered(b); }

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

std::string NormalFolder(std::string_view path) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path folder = fs::absolute(fs::path(std::string(path)), error).lexically_normal();
  std::string text = folder.string();
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string ParentFolder(const std::string& folder) {
  return NormalFolder(std::filesystem::path(folder).parent_path().string());
}

// `path` made absolute and normal, when it is a folder that exists.
std::optional<std::string> ExistingFolder(std::string_view path) {
  std::string folder = NormalFolder(path);
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
  return folder;
}

// The entries of `folder`, as far as it can be read.
std::vector<std::filesystem::directory_entry> Entries(const std::string& folder) {
  std::vector<std::filesystem::directory_entry> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    entries.push_back(*it);
  return entries;
}

// The operator's home folder; "" when there is none.
std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  std::error_code error;
  if (!home || !*home || !std::filesystem::is_directory(home, error)) return {};
  return NormalFolder(home);
}

}  // namespace

bool MatchesFilePattern(std::string_view name, std::string_view patterns) {
  const std::string lowered_name = Lowered(name);
  std::size_t start = 0;
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string_view::npos) end = patterns.size();
    std::string pattern = Lowered(patterns.substr(start, end - start));
    pattern.erase(0, pattern.find_first_not_of(' '));
    pattern.erase(pattern.find_last_not_of(' ') + 1);
    // "*.*" stands for every name, with or without a dot.
    if (pattern == "*.*" || pattern == "*") return true;
    if (!pattern.empty() && WildcardMatch(lowered_name, pattern)) return true;
    start = end + 1;
  }
  return false;
}

DirListBox::DirListBox(ControlHost& host, std::string name, int index)
    : ListControl(host, std::move(name), ControlKind::DirListBox, index), path_(NormalFolder(".")) {}

bool DirListBox::SetPath(std::string_view path) {
  std::optional<std::string> folder = ExistingFolder(path);
  if (!folder) return false;
  if (*folder == path_) return true;
  path_ = std::move(*folder);
  Refresh();
  Notify(Aspect::Text);
  FireChange();
  return true;
}

void DirListBox::Refresh() {
  std::vector<std::string> inside;
  for (const auto& entry : Entries(path_)) {
    std::error_code kind_error;
    if (entry.is_directory(kind_error)) inside.push_back(entry.path().string());
  }
  std::sort(inside.begin(), inside.end(), LessIgnoringCase);
  std::vector<std::string> folders;
  const std::string parent = ParentFolder(path_);
  const std::string home = HomeFolder();
  if (!home.empty() && home != path_ && home != parent && std::find(inside.begin(), inside.end(), home) == inside.end())
    folders.push_back(home);
  if (parent != path_) folders.push_back(parent);
  folders.insert(folders.end(), inside.begin(), inside.end());
  ReplaceItems(std::move(folders));
}

std::string DirListBox::ItemCaption(int index) const {
  const std::string& item = List(index);
  if (item == ParentFolder(path_) && item != path_) return ".. (cartella superiore)";
  if (item == HomeFolder()) return "~ (cartella personale)";
  return std::filesystem::path(item).filename().string();
}

void DirListBox::ActOnDoubleClick() {
  if (ListIndex() >= 0) SetPath(Text());
  FireDblClick();
}

FileListBox::FileListBox(ControlHost& host, std::string name, int index)
    : ListControl(host, std::move(name), ControlKind::FileListBox, index), path_(NormalFolder(".")) {}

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
  std::vector<std::string> files;
  for (const auto& entry : Entries(path_)) {
    std::error_code kind_error;
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(kind_error) && MatchesFilePattern(name, pattern_)) files.push_back(name);
  }
  std::sort(files.begin(), files.end(), LessIgnoringCase);
  ReplaceItems(std::move(files));
}

}  // namespace zephon::platform
