/*
 * Turns file names in the program's text into paths and moves bytes between the files and the
 * program: whole, by single record or through numbered channels. A bare name is checked, converted
 * to UTF-8 and tried as written, and the folder's index is asked only when it is not there. An
 * input channel holds its file in memory and reads by moving a position through it, while the
 * other channels work on a C stream. The channels live in a map by number; erasing an entry closes
 * its file. Open has to come first: looking up a missing number throws.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/folder_index.h"

namespace zephon::platform {
namespace fs = std::filesystem;

namespace {

// Everything left in `fd`, which is closed; nothing when it cannot be read. The chart
// engine reads its data file for every chart: no more calls than the reading needs.
std::optional<std::string> ReadToEndAndClose(int fd) {
  std::string contents;
  char buffer[65536];
  for (;;) {
    // A read may give fewer bytes than asked, so only 0 means the end; EINTR, a signal during the
    // call, leads to another try.
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      contents.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      ::close(fd);
      // A folder opens for reading without an error and fails at the first read, so it ends here
      // too. What was read so far is dropped.
      return std::nullopt;
    }
  }
  ::close(fd);
  return contents;
}

int OpenPathForReading(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }

// The folder's entry for a name that is not there as written: the same name in other
// letter case, or else the name as written.
std::string InAnyCase(const std::string& written) { return FindNameInAnyCase(written).value_or(written); }

// `name` opened for reading as written, else the folder's file of that name in another
// case; -1 when there is none.
int OpenForReading(std::string_view name) {
  if (!IsAcceptableFileName(name)) return -1;
  const std::string written = NameOnDisk(name);
  const int fd = OpenPathForReading(written);
  // Only a missing name goes on to the index: after another error, such as a refused permission, a
  // name in other case would be a different file.
  if (fd >= 0 || errno != ENOENT) return fd;
  const std::string resolved = InAnyCase(written);
  return resolved == written ? -1 : OpenPathForReading(resolved);
}

// Output goes out in large blocks: the listing of a long job is written a chart at a time.
constexpr std::size_t kOutputBufferSize = 1 << 16;

}  // namespace

bool IsAcceptableFileName(std::string_view name) {
  if (name.empty() || name == ".") return false;
  // The length 3 is given because the set holds a zero byte, at which a plain C string would end.
  if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
  return name.find("..") == std::string_view::npos;
}

std::string ResolveFileName(std::string_view name) {
  if (!IsAcceptableFileName(name)) throw FileError("Nome di file non valido: " + Quoted(name));
  const std::string written = NameOnDisk(name);
  std::error_code error;
  if (fs::exists(fs::path(written), error)) return written;
  return InAnyCase(written);
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string NameOnDisk(std::string_view name) { return Utf8FromWindows1252(name); }

// The conversion back decides `whole`: a true minus sign on disk becomes "-" in the text, comes
// back as a plain "-", and the bytes differ.
NameInProgram NameInProgramText(std::string_view name_on_disk) {
  Windows1252Text converted = ConvertToWindows1252(name_on_disk);
  NameInProgram name{std::move(converted.text), true, std::move(converted.folded)};
  // The folded signs come before the lost characters, whatever their order in the name.
  if (!converted.lost.empty()) name.unwritable += (name.unwritable.empty() ? "" : " ") + converted.lost;
  // Bytes that are no UTF-8 become "?" without a character to name: the way back finds them.
  name.whole = NameOnDisk(name.text) == name_on_disk;
  return name;
}

std::string ExistingFileName(std::string_view name) {
  if (!IsAcceptableFileName(name)) return std::string(name);
  const NameInProgram found = NameInProgramText(ResolveFileName(name));
  return found.whole ? found.text : std::string(name);
}

std::string FolderText(const std::filesystem::path& folder) {
  std::error_code error;
  fs::path full = fs::absolute(folder, error).lexically_normal();
  // Normalising "." in "/home/x" leaves "/home/x/", whose file name is empty; taking the parent
  // then only drops the slash, and "/" stays as it is.
  if (full.has_parent_path() && !full.has_filename()) full = full.parent_path();
  return NameInProgramText(full.string()).text;
}

bool FileExists(std::string_view name) {
  if (!IsAcceptableFileName(name)) return false;
  std::error_code error;
  // The name as written is the usual case: one look, and the folder's index only when
  // it is not there.
  const std::string written = NameOnDisk(name);
  const fs::file_status status = fs::status(fs::path(written), error);
  // What stands under the written name settles the answer: a folder "a.txt" gives false even
  // beside a file "A.TXT".
  if (fs::exists(status)) return fs::is_regular_file(status);
  return fs::is_regular_file(InAnyCase(written), error);
}

void DeleteFile(std::string_view name) {
  std::error_code error;
  fs::remove(ResolveFileName(name), error);
}

std::optional<std::string> ReadWholeFile(std::string_view name) {
  // A refused name gives -1 here, so the caller gets nothing and no FileError.
  const int fd = OpenForReading(name);
  if (fd < 0) return std::nullopt;
  return ReadToEndAndClose(fd);
}

std::optional<std::string> ReadWholeChosenFile(std::string_view path) {
  // Neither the name check nor the index applies: the path may hold slashes, and the index knows
  // the current folder alone.
  const int fd = OpenPathForReading(NameOnDisk(path));
  if (fd < 0) return std::nullopt;
  return ReadToEndAndClose(fd);
}

std::optional<std::string> ReadFileRecord(std::string_view name, int record_length, std::int64_t number) {
  if (record_length <= 0 || number < 1) return std::nullopt;
  const int fd = OpenForReading(name);
  if (fd < 0) return std::nullopt;
  std::string record(static_cast<std::size_t>(record_length), '\0');
  std::size_t done = 0;
  const off_t start = static_cast<off_t>((number - 1) * record_length);
  while (done < record.size()) {
    const ssize_t got = ::pread(fd, record.data() + done, record.size() - done, start + static_cast<off_t>(done));
    if (got > 0) {
      done += static_cast<std::size_t>(got);
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(fd);
  // Record 3 of 128 bytes starts at 2 * 128 = 256; in a file of 300 bytes only 44 are left, so it
  // gives nothing.
  if (done != record.size()) return std::nullopt;
  return record;
}

std::int64_t FileLength(std::string_view name) {
  std::error_code error;
  const auto size = fs::file_size(ResolveFileName(name), error);
  return error ? 0 : static_cast<std::int64_t>(size);
}

// The state behind one channel number. The mode decides which fields are in use: an input channel
// has `contents` and `position` and a null `file`, the others have `file` and empty `contents`.
struct FileChannels::Channel {
  std::string name;  // as resolved in the folder
  OpenMode mode = OpenMode::Input;
  int record_length = 128;
  std::FILE* file = nullptr;  // output, append and random channels
  std::unique_ptr<char[]> buffer;  // output and append channels; outlives the file
  std::string contents;       // input channels: the whole file
  std::size_t position = 0;

  // This body runs before the members are destroyed, so fclose can still write out what waits in
  // `buffer`.
  ~Channel() {
    if (file) std::fclose(file);
  }
};

FileChannels::FileChannels() {
  end_hook_ = AddEndHook([this] { CloseAll(); });
}

FileChannels::~FileChannels() {
  // The hook holds `this`, so it has to be gone before the object is.
  RemoveEndHook(end_hook_);
  CloseAll();
}

void FileChannels::Open(int channel, std::string_view name, OpenMode mode, int record_length) {
  // Closing first writes out buffered output before the same file may be opened again. It also
  // means that a failed Open leaves the number closed, as the new Channel enters the map only at
  // the end.
  Close(channel);
  auto opened = std::make_unique<Channel>();
  opened->name = ResolveFileName(name);
  opened->mode = mode;
  opened->record_length = record_length;
  switch (mode) {
    case OpenMode::Input: {
      const int fd = OpenPathForReading(opened->name);
      // The descriptor is closed again at once, so later changes of the file on disk do not show
      // in this channel.
      std::optional<std::string> contents = fd < 0 ? std::nullopt : ReadToEndAndClose(fd);
      if (!contents) throw FileError("File non trovato: " + Quoted(name));
      opened->contents = std::move(*contents);
      break;
    }
    case OpenMode::Output:
    case OpenMode::Append:
      opened->file = std::fopen(opened->name.c_str(), mode == OpenMode::Output ? "wb" : "ab");
      if (opened->file) {
        opened->buffer = std::make_unique_for_overwrite<char[]>(kOutputBufferSize);
        // setvbuf has to come before the first operation on the stream, which only borrows the
        // memory: the Channel must keep it until fclose.
        std::setvbuf(opened->file, opened->buffer.get(), _IOFBF, kOutputBufferSize);
      }
      break;
    case OpenMode::Random:
      if (record_length <= 0) throw FileError("Lunghezza di record non valida per " + Quoted(name));
      // "r+b" keeps the records of an existing file but creates none; "w+b" creates but would
      // empty, so it comes second.
      opened->file = std::fopen(opened->name.c_str(), "r+b");
      if (!opened->file) opened->file = std::fopen(opened->name.c_str(), "w+b");
      break;
  }
  if (mode != OpenMode::Input && !opened->file)
    throw FileError("Impossibile aprire il file " + Quoted(name));
  channels_[channel] = std::move(opened);
}

// Erasing runs the Channel's destructor, which closes the file; a number that is not open is
// passed over.
void FileChannels::Close(int channel) { channels_.erase(channel); }
void FileChannels::CloseAll() { channels_.clear(); }
bool FileChannels::IsOpen(int channel) const { return channels_.count(channel) != 0; }
const std::string& FileChannels::FileNameOf(int channel) const { return At(channel).name; }

FileChannels::Channel& FileChannels::At(int channel) {
  auto found = channels_.find(channel);
  if (found == channels_.end()) throw FileError("Canale " + std::to_string(channel) + " non aperto");
  return *found->second;
}

const FileChannels::Channel& FileChannels::At(int channel) const {
  return const_cast<FileChannels*>(this)->At(channel);
}

void FileChannels::Print(int channel, std::string_view text) {
  Channel& c = At(channel);
  if (c.mode != OpenMode::Output && c.mode != OpenMode::Append)
    throw FileError("Il file " + Quoted(c.name) + " non \xe8 aperto in scrittura");
  // An empty text may have no storage at all, and fwrite wants a real buffer.
  if (text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), c.file) != text.size())
    throw FileError("Errore di scrittura nel file " + Quoted(c.name));
}

void FileChannels::PrintLine(int channel, std::string_view text) {
  Print(channel, text);
  Print(channel, "\r\n");
}

void FileChannels::Flush(int channel) { std::fflush(At(channel).file); }

// Channels of the other modes answer true, so a loop that reads until Eof ends at once on them.
bool FileChannels::Eof(int channel) const {
  const Channel& c = At(channel);
  if (c.mode == OpenMode::Input) return c.position >= c.contents.size();
  return true;
}

std::optional<std::string> FileChannels::LineInput(int channel) {
  Channel& c = At(channel);
  if (c.mode != OpenMode::Input || c.position >= c.contents.size()) return std::nullopt;
  std::size_t end = c.position;
  while (end < c.contents.size() && c.contents[end] != '\r' && c.contents[end] != '\n') ++end;
  std::string line;
  if (end == c.contents.size()) {
    line = c.contents.substr(c.position);
    c.position = c.contents.size();
  } else {
    line = c.contents.substr(c.position, end - c.position);
    // In "AB\r\nC" `end` is 2: the position goes to 3, finds the LF there and moves on to 4.
    // Without that second step the LF would be read as an empty line.
    c.position = end + 1;
    if (c.contents[end] == '\r' && c.position < c.contents.size() && c.contents[c.position] == '\n')
      ++c.position;
  }
  return line;
}

std::optional<std::string> FileChannels::InputItem(int channel) {
  Channel& c = At(channel);
  if (c.mode != OpenMode::Input) return std::nullopt;
  const std::string& text = c.contents;
  std::size_t& p = c.position;
  while (p < text.size() && (text[p] == ' ' || text[p] == '\t' || text[p] == '\r' || text[p] == '\n')) ++p;
  if (p >= text.size()) return std::nullopt;
  std::string item;
  // For `"A,B" ,7` the closing quote is at 4: the item is A,B, the blank at 5 is skipped, the
  // comma at 6 is taken, and the next item starts at 7. Without a closing quote the item runs to
  // the end of the file.
  if (text[p] == '"') {
    const std::size_t close = text.find('"', p + 1);
    const std::size_t stop = close == std::string::npos ? text.size() : close;
    item = text.substr(p + 1, stop - p - 1);
    p = stop == text.size() ? stop : stop + 1;
    while (p < text.size() && text[p] == ' ') ++p;
  } else {
    const std::size_t stop = std::min(text.find_first_of(",\r\n", p), text.size());
    item = text.substr(p, stop - p);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    p = stop;
  }
  // One separator goes with the item. In "a,,b" the second item is therefore empty, while a line
  // end right after a comma is skipped as a blank by the next call.
  if (p < text.size() && text[p] == ',') {
    ++p;
  } else if (p < text.size() && (text[p] == '\r' || text[p] == '\n')) {
    if (text[p] == '\r' && p + 1 < text.size() && text[p + 1] == '\n') ++p;
    ++p;
  }
  return item;
}

std::int64_t FileChannels::Lof(int channel) const {
  const Channel& c = At(channel);
  if (c.mode == OpenMode::Input) return static_cast<std::int64_t>(c.contents.size());
  // The file system does not count bytes still waiting in the stream's buffer.
  std::fflush(c.file);
  std::error_code error;
  const auto size = fs::file_size(c.name, error);
  return error ? 0 : static_cast<std::int64_t>(size);
}

std::int64_t FileChannels::RecordCount(int channel) const {
  return Lof(channel) / At(channel).record_length;
}

std::optional<std::string> FileChannels::Get(int channel, std::int64_t record) {
  Channel& c = At(channel);
  if (c.mode != OpenMode::Random) throw FileError("Il file " + Quoted(c.name) + " non \xe8 ad accesso diretto");
  if (record < 1) return std::nullopt;
  std::string data(static_cast<std::size_t>(c.record_length), '\0');
  // Seeking past the end succeeds; it is the short read after it that tells a record outside the
  // file.
  if (std::fseek(c.file, static_cast<long>((record - 1) * c.record_length), SEEK_SET) != 0) return std::nullopt;
  if (std::fread(data.data(), 1, data.size(), c.file) != data.size()) return std::nullopt;
  return data;
}

void FileChannels::Put(int channel, std::int64_t record, std::string_view data) {
  Channel& c = At(channel);
  if (c.mode != OpenMode::Random) throw FileError("Il file " + Quoted(c.name) + " non \xe8 ad accesso diretto");
  if (record < 1 || data.size() > static_cast<std::size_t>(c.record_length))
    throw FileError("Record non valido per il file " + Quoted(c.name));
  std::string padded(data);
  // Each record must fill its slot, as offsets are computed from the length: 5 bytes in a record
  // of 8 get 3 blanks.
  padded.resize(static_cast<std::size_t>(c.record_length), ' ');
  // C requires a seek between reading a stream, as Get does, and writing to it, so this one is
  // needed even when the position is already right.
  if (std::fseek(c.file, static_cast<long>((record - 1) * c.record_length), SEEK_SET) != 0 ||
      std::fwrite(padded.data(), 1, padded.size(), c.file) != padded.size())
    throw FileError("Errore di scrittura nel file " + Quoted(c.name));
  // ReadFileRecord and ReadWholeFile open the file on their own and would miss a record still in
  // this stream's buffer.
  std::fflush(c.file);
}

}  // namespace zephon::platform
