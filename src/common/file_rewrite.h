// Replacing a whole file of the operator's data without ever leaving it half written.
//
// The new contents go to a temporary file beside the old one, in the same folder;
// only when every byte has been written and flushed to the disk does a rename put
// the new file in place of the old one. A write error, an exception from the caller's
// filling or a kill midway leaves the old file exactly as it was (at worst a stray
// temporary file stays behind, which the next rewrite overwrites and the next start
// removes). The folder is synced after the rename, so the new file stays in place.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zephon {

// Collects the new contents of a file being rewritten.
class RewriteWriter {
 public:
  explicit RewriteWriter(std::string& bytes) : bytes_(bytes) {}
  void Write(std::string_view text) { bytes_.append(text); }
  void WriteLine(std::string_view text) {  // text, then CR LF
    bytes_.append(text);
    bytes_.append("\r\n");
  }

 private:
  std::string& bytes_;
};

// The temporary file used while `name` is rewritten.
std::string RewriteTemporaryName(std::string_view name);

// Rewrites the file `name` (a bare name in the current folder, found whatever its
// case) with what `fill` writes. Throws platform::FileError with an Italian message
// naming the file when the new contents cannot be written; the old file is kept.
// An exception thrown by `fill` passes through, the old file kept likewise.
void RewriteFileSafely(std::string_view name, const std::function<void(RewriteWriter&)>& fill);

}  // namespace zephon
