#include "platform/program_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/files.h"
#include "platform/sha256.h"

namespace zephon::platform {
namespace fs = std::filesystem;

fs::path ProgramFolderPath() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home) return fs::path(data_home) / "kalvix-zephon";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".local" / "share" / "kalvix-zephon";
}

namespace {

std::string LowerCaseName(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

// Checksums of every version each shipped file has had, by name in lower case.
using ShippedVersions = std::map<std::string, std::set<std::string>>;

ShippedVersions ReadShippedVersions(const fs::path& list) {
  ShippedVersions versions;
  std::ifstream in(list, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // "checksum  name", as sha256sum writes it.
    if (line.size() < 67 || line.compare(64, 2, "  ") != 0) continue;
    versions[LowerCaseName(line.substr(66))].insert(line.substr(0, 64));
  }
  return versions;
}

std::optional<std::string> ReadPath(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

// Puts `bytes` in place of `target` the way every rewrite does: a temporary file
// written and synced, then renamed over the old one, then the folder synced. A kill
// leaves the old file or the new one, never a cut one.
void ReplaceDurably(const fs::path& target, const std::string& bytes) {
  const fs::path temporary = target.string() + std::string(kRewriteTemporarySuffix);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) throw fs::filesystem_error("scrittura non riuscita", temporary, std::make_error_code(std::errc::io_error));
  }
  const int file = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  if (file >= 0) {
    ::fsync(file);
    ::close(file);
  }
  fs::rename(temporary, target);
  const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

// A folder file that still holds an earlier version of a shipped file gets the current
// one; any other content is the operator's and stays.
void RefreshShippedFile(const fs::path& shipped_file, const fs::path& folder_file, const ShippedVersions& versions) {
  const auto listed = versions.find(LowerCaseName(shipped_file.filename().string()));
  if (listed == versions.end()) return;
  const std::optional<std::string> current = ReadPath(shipped_file);
  const std::optional<std::string> held = ReadPath(folder_file);
  if (!current || !held || *held == *current) return;
  if (!listed->second.contains(Sha256Hex(*held))) return;
  ReplaceDurably(folder_file, *current);
}

// A rewrite killed before its rename leaves its temporary file; the archive itself is
// whole, so the temporary is of no use.
void RemoveRewriteTemporaries(const fs::path& folder) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error) && entry.path().filename().string().ends_with(kRewriteTemporarySuffix))
      fs::remove(entry.path(), error);
  }
}

}  // namespace

void EnterProgramFolder(const fs::path& folder, const fs::path& shipped_data) {
  const fs::path source = fs::absolute(shipped_data);
  fs::create_directories(folder);
  fs::current_path(folder);
  RemoveRewriteTemporaries(folder);
  std::error_code error;
  if (!fs::is_directory(source, error)) return;
  const ShippedVersions versions = ReadShippedVersions(source / kShippedVersionsName);
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    if (!entry.is_regular_file()) continue;
    const fs::path name = entry.path().filename();
    if (name == "README.md" || name == kShippedVersionsName) continue;
    // A file already there under another case is the same file.
    if (FileExists(name.string()))
      RefreshShippedFile(entry.path(), folder / ResolveFileName(name.string()), versions);
    else
      fs::copy_file(entry.path(), folder / name, fs::copy_options::skip_existing);
  }
}

}  // namespace zephon::platform
