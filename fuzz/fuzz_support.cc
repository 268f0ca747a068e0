/*
 * Gives the fuzz targets a throwaway folder, canned answers to dialogs and a way to fail. The
 * folder and the back end are set up once and last for the whole process, so files written for one
 * input are still there for the next. WriteFile and CopyShippedFile use names relative to the
 * current folder, so EnterPrivateFolder has to come before them.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/headless.h"

namespace zephon::fuzz {
namespace {

// An empty path means that no folder has been entered yet; EnterPrivateFolder tests for this.
std::filesystem::path& PrivateFolder() {
  static std::filesystem::path folder;
  return folder;
}

// Runs at exit, where an escaping exception would terminate the process, hence the error codes. It
// steps out first because some systems refuse to remove the current folder.
void RemovePrivateFolder() {
  std::error_code error;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), error);
  std::filesystem::remove_all(PrivateFolder(), error);
}

class AnsweringBackend : public platform::HeadlessBackend {
 public:
  explicit AnsweringBackend(std::string typed) : typed_(std::move(typed)) {}
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    return platform::FirstButtonAnswer(request.buttons);
  }
  std::string AskInput(std::string_view, std::string_view, std::string_view) override { return typed_; }
  void ProgramEnding() override { Require(false, "EndProgram raggiunto"); }

 private:
  std::string typed_;
};

}  // namespace

std::string Bytes(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// Only the first call's `typed` counts; later calls return before using theirs.
void AnswerEveryDialog(std::string typed) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  platform::InstallBackend(std::make_shared<AnsweringBackend>(std::move(typed)));
}

void WriteFile(std::string_view name, std::string_view bytes) {
  std::ofstream(std::string(name), std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                             static_cast<std::streamsize>(bytes.size()));
}

void CopyShippedFile(std::string_view name) {
  std::error_code error;
  // Overwriting lets a target copy the same file again for every input.
  std::filesystem::copy_file(std::filesystem::path(ZEPHON_SOURCE_DATA_DIR) / name, name,
                             std::filesystem::copy_options::overwrite_existing, error);
  Require(!error, "un file del programma non si copia");
}

void EnterPrivateFolder() {
  if (!PrivateFolder().empty()) return;
  // mkdtemp replaces the six X's in place, so the pattern must be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "zephon-fuzz-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    std::abort();
  }
  PrivateFolder() = pattern;
  std::filesystem::current_path(PrivateFolder());
  std::atexit(RemovePrivateFolder);
}

void Require(bool holds, std::string_view broken) {
  if (holds) return;
  // The explicit length is needed because a string_view need not end in a null.
  std::fprintf(stderr, "Contratto violato: %.*s\n", static_cast<int>(broken.size()), broken.data());
  std::abort();
}

}  // namespace zephon::fuzz
