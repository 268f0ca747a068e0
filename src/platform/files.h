// Files of the program folder, reached through numbered channels as the program has
// always used them.
//
// - Every name is a bare file name in the current folder, looked up without regard
//   to case ("PREMESS1.730" and "premess1.730" are one file); a new file takes the
//   name as written. A name not there as written is looked up in the folder's index
//   (folder_index.h), not by reading the folder. A name holding "/", "\" or ".." is refused. Names are program
//   text (Windows-1252) and go to the file system in UTF-8: "Forl\xEC.txt" is the file
//   "Forlì.txt" on disk.
// - Text is single-byte Windows-1252 and kept as bytes: a record of n characters is
//   n bytes, so packed numbers and bytes 0, 10, 13 and 255 pass unchanged.
// - Lines end with CR LF when written; reading accepts CR LF, LF or CR.
// - Records of random-access files are numbered from 1.
//
// Failures (a missing file opened for input, a refused name, a channel not open) throw
// FileError with an Italian message that names the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zephon::platform {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class OpenMode { Input, Output, Append, Random };

// What a file being rewritten is called until it replaces the old one ("daticitt.crt"
// is written as "daticitt.crt.$$$"); a file of that ending is never the operator's.
inline constexpr std::string_view kRewriteTemporarySuffix = ".$$$";

// True for a bare file name this layer will open.
bool IsAcceptableFileName(std::string_view name);

// The path of `name` in the current folder, in UTF-8: the existing file whatever its
// case, or the name as written when there is none. Throws FileError for a refused name.
std::string ResolveFileName(std::string_view name);

bool FileExists(std::string_view name);
// Deletes the file; a missing file is not an error.
void DeleteFile(std::string_view name);
// The whole file in one read; nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(std::string_view name);
// The same for a file the operator chose anywhere (a full path in the program's text,
// taken as written); nothing as well for a folder or a file that fails midway.
std::optional<std::string> ReadWholeChosenFile(std::string_view path);
// Record `number` (from 1) of a file of `record_length`-byte records, read without a
// channel; nothing when the file is missing or the record lies outside it.
std::optional<std::string> ReadFileRecord(std::string_view name, int record_length, std::int64_t number);
// Length in bytes, or 0 for a missing file.
std::int64_t FileLength(std::string_view name);
// The full path of `folder` (relative to the current folder, the file system's name) as
// program text, for telling the operator where files went.
std::string FolderText(const std::filesystem::path& folder);
// A file name (or other text) in double quotes, as the messages name it.
std::string Quoted(std::string_view name);

// File names and paths between the program's text (Windows-1252) and the file system
// (UTF-8). Every name that crosses, a bare name of the program folder or a full path
// the operator typed or picked anywhere, and every name read from a folder, crosses
// through these two.
std::string NameOnDisk(std::string_view name);
struct NameInProgram {
  std::string text;  // Windows-1252: "?" (or a plain sign) where it has no form
  // Whether `text` names the same file again: false for a name with a letter that
  // Windows-1252 lacks (Greek, Cyrillic), a typographic sign or bytes that are no UTF-8.
  bool whole = true;
  std::string unwritable;  // those characters, UTF-8, one blank between (no bytes)
};
NameInProgram NameInProgramText(std::string_view name_on_disk);
// The name of the current folder's file `name` as it stands there, whatever its case
// ("Rossi.txt" for "ROSSI.TXT"); `name` itself when there is none.
std::string ExistingFileName(std::string_view name);

class FileChannels {
 public:
  FileChannels();
  ~FileChannels();
  FileChannels(const FileChannels&) = delete;
  FileChannels& operator=(const FileChannels&) = delete;

  // Opening a channel closes what it held. Output empties or creates the file, Append
  // and Random create a missing file, Input requires it.
  void Open(int channel, std::string_view name, OpenMode mode, int record_length = 128);
  void Close(int channel);
  void CloseAll();
  bool IsOpen(int channel) const;
  const std::string& FileNameOf(int channel) const;

  // Output and Append channels.
  void Print(int channel, std::string_view text);          // no line end
  void PrintLine(int channel, std::string_view text = {});  // text, then CR LF
  void Flush(int channel);

  // Input channels.
  bool Eof(int channel) const;
  // One line without its end; nothing at the end of the file.
  std::optional<std::string> LineInput(int channel);
  // One item: up to a comma or a line end, blanks around it trimmed; a quoted item may
  // hold commas. Nothing at the end of the file.
  std::optional<std::string> InputItem(int channel);

  // Any channel: the file's length in bytes.
  std::int64_t Lof(int channel) const;

  // Random channels. Get gives nothing for a record outside the file (0 or below, past
  // the end, or cut short). Put pads a shorter record with blanks, refuses a longer
  // one, and extends the file as needed.
  std::optional<std::string> Get(int channel, std::int64_t record);
  void Put(int channel, std::int64_t record, std::string_view data);
  std::int64_t RecordCount(int channel) const;  // whole records in the file

 private:
  struct Channel;
  Channel& At(int channel);
  const Channel& At(int channel) const;

  std::map<int, std::unique_ptr<Channel>> channels_;
  int end_hook_ = 0;
};

}  // namespace zephon::platform
