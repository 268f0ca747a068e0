#include "common/file_rewrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace zephon {
namespace {

// Writes every byte and forces it to the disk; false on any failure.
bool WriteDurably(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  written = std::fflush(file) == 0 && written;
  written = ::fsync(::fileno(file)) == 0 && written;
  return std::fclose(file) == 0 && written;
}

// Makes the rename itself durable: without it a crash soon after can bring back the old
// name's entry, or neither.
void SyncCurrentFolder() {
  const int folder = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

}  // namespace

std::string RewriteTemporaryName(std::string_view name) {
  return std::string(name) + std::string(platform::kRewriteTemporarySuffix);
}

void RewriteFileSafely(std::string_view name, const std::function<void(RewriteWriter&)>& fill) {
  const std::string target = platform::ResolveFileName(name);
  const std::string temporary = RewriteTemporaryName(target);
  std::string bytes;
  RewriteWriter writer(bytes);
  fill(writer);

  std::error_code error;
  if (!WriteDurably(temporary, bytes)) {
    std::filesystem::remove(temporary, error);
    throw platform::FileError("Impossibile riscrivere il file \"" + std::string(name) +
                              "\": il file precedente resta invariato");
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw platform::FileError("Impossibile sostituire il file \"" + std::string(name) +
                              "\": il file precedente resta invariato");
  }
  SyncCurrentFolder();
}

}  // namespace zephon
