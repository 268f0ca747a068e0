// The folder list and the file list of the file pickers: lists whose items are read
// from the file system.
//
// Paths and names are the program's text (Windows-1252) here as everywhere; they cross to
// and from the file system's UTF-8 through NameOnDisk and NameInProgramText (files.h), so
// a folder "città" shows as such and opens. A name that Windows-1252 cannot hold whole
// (Greek, Cyrillic, a typographic sign, bytes that are no UTF-8) is listed as the program
// can show it, "?" in place of what it lacks, so the operator sees it is there; it is not
// opened, since no path the program can write names it, and the operator is told why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/list_controls.h"

namespace zephon::platform {

// What the folder and the file list share: items read from a folder, each with whether
// its text names the entry whole.
class FolderEntryList : public ListControl {
 public:
  // False for an item whose name the program cannot write whole (and outside the list).
  bool NamedWhole(int index) const;
  // The characters of item `index` that the program cannot write (UTF-8).
  const std::string& UnwritableCharacters(int index) const;

 protected:
  using ListControl::ListControl;
  // The items anew: the entries' names as the program writes them, in list order.
  void ReplaceEntries(std::vector<NameInProgram> names);

 private:
  std::vector<NameInProgram> names_;  // beside the items
};

// The folders the operator can open from Path, as full paths: the home folder (unless
// it is Path, its parent or a folder inside Path), Path's parent (unless Path is the
// root), then the folders inside Path sorted without regard to case. Changing Path
// fires Change. Choosing a folder by double click (or Enter) makes it the Path; a
// folder whose name the program cannot write is refused with a message.
class DirListBox : public FolderEntryList {
 public:
  DirListBox(ControlHost& host, std::string name, int index = -1);
  const std::string& Path() const { return path_; }
  // A folder that does not exist, or whose full path the program cannot write, is
  // refused (returns false, nothing changes).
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
class FileListBox : public FolderEntryList {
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

// Tells the operator that `what` ("La cartella \"citt?\"", "Il file \"????.dbf\"", as the
// program shows it) cannot be opened because its name holds characters the program
// cannot write, naming them (`unwritable`, UTF-8; empty for bytes that are no UTF-8).
void TellNameNotWritable(std::string_view what, std::string_view unwritable);

}  // namespace zephon::platform
