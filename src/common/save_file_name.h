// Choosing the name of a file that the operator saves from a text that came from
// outside (a subject's name, a typed title): the report viewer's text file, the
// condition search's list, the plotter file.
//
// The file always lands in the program folder under a plain name; it never replaces
// one of the files the program lives on (shipped text libraries, the instructions,
// settings, archives, job and report files), and the operator is asked before any
// other existing file is replaced.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <filesystem>

namespace zephon {

// Names (compared without regard to case) that a saved file may never take.
class ProtectedFileNames {
 public:
  // The program's own settings, archives, job and report files.
  ProtectedFileNames();

  void Add(std::string_view name);
  // Every file of `folder` (the files shipped with the program); a missing folder adds
  // nothing.
  void AddFilesOf(const std::filesystem::path& folder);
  bool Contains(std::string_view name) const;

 private:
  std::set<std::string> upper_names_;
};

// The longest base name kept: well below the file system's limit with any extension.
inline constexpr std::size_t kMaxSavedBaseLength = 120;

// `wanted` reduced to a plain base name: path separators, "..", ":", control
// characters and other bytes no file name should hold are dropped, blanks and dots
// at both ends removed, the length capped. May come out empty.
std::string ReduceToSafeBaseName(std::string_view wanted);

// The bare file name to save under: the reduced `wanted` followed by `extension`
// (with its dot, e.g. ".txt"), or `fallback_base` followed by it when nothing is
// left or the name belongs to the program. When a file of that name exists, whatever
// its case, the operator is asked whether to replace it, and the name returned is the
// file's as it stands ("Rossi.txt" for "Rossi.TXT"); nothing is returned when the answer
// is No (or when even the fallback is protected).
std::optional<std::string> ChooseSaveFileName(std::string_view wanted,
                                              std::string_view extension,
                                              std::string_view fallback_base,
                                              const ProtectedFileNames& protected_names);

// Tells the operator where a saved file went: `what` ("Rapporto salvato") followed by
// the file's name and the program folder.
void TellWhereTheFileWent(std::string_view what, std::string_view file_name);

}  // namespace zephon
