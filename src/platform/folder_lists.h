// The folder list and the file list of the file pickers: lists whose items are read
// from the file system.
#pragma once

#include <string>
#include <string_view>

#include "platform/list_controls.h"

namespace zephon::platform {

// The folders the operator can open from Path, as full paths: the home folder (unless
// it is Path, its parent or a folder inside Path), Path's parent (unless Path is the
// root), then the folders inside Path sorted without regard to case. Changing Path
// fires Change. Choosing a folder by double click (or Enter) makes it the Path.
class DirListBox : public ListControl {
 public:
  DirListBox(ControlHost& host, std::string name, int index = -1);
  const std::string& Path() const { return path_; }
  // A folder that does not exist is refused (returns false, nothing changes).
  bool SetPath(std::string_view path);
  void Refresh();
  // What the list shows of item `index`: "~ (cartella personale)" for the home folder,
  // ".. (cartella superiore)" for the parent, the folder's own name for the others.
  std::string ItemCaption(int index) const;
  void WindowLoaded() override { Refresh(); }

 protected:
  // A double click opens the chosen folder.
  void ActOnDoubleClick() override;

 private:
  std::string path_;
};

// The files of Path whose names match Pattern ("*.dbf;*.raw", "datinasc"; without regard
// to case), sorted. FileName is the chosen file's name ("" when none).
class FileListBox : public ListControl {
 public:
  FileListBox(ControlHost& host, std::string name, int index = -1);
  const std::string& Path() const { return path_; }
  bool SetPath(std::string_view path);
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(std::string_view pattern);
  const std::string& FileName() const { return Text(); }
  // Chooses the file of that name when it is listed (fires Click).
  void SetFileName(std::string_view name);
  void Refresh();
  void WindowLoaded() override { Refresh(); }

 private:
  std::string path_;
  std::string pattern_ = "*.*";
};

// True when `name` matches one of the ";"-separated patterns ("*" and "?" wildcards),
// without regard to case.
bool MatchesFilePattern(std::string_view name, std::string_view patterns);

}  // namespace zephon::platform
