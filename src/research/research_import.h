// What the two research imports share: the file the operator picked, opened as bytes;
// the job file "fileci" written anew; the numeric reading of their fields; the form of
// their refusals.
//
// The picked path is a full path in the program's text, which the file layer's bare
// names do not allow: it is read with a plain stream from its name on the disk
// (platform::NameOnDisk) and never created. "fileci" goes through the file layer on the
// job channel, the only channel an import opens; it closes no other.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/system_state.h"

namespace zephon {

// Columns 1-3 of every imported record: the research program's code, its two digits
// and a blank ("23 ").
std::string ResearchProgramField();

// A refusal of an import: "Il file " + path + reason.
std::string ImportRefusal(std::string_view path, std::string_view reason);

struct ImportSource {
  std::ifstream bytes;
  std::int64_t size = 0;
};
using ImportOverBytes = std::function<std::optional<std::string>(ImportSource& source)>;
// Opens the file at `path` for reading and runs `import` over it. When there is no file
// ("non esiste") or it cannot be read (a folder, no permission), the refusal is returned,
// "fileci" emptied and totalCharts set to 0.
std::optional<std::string> ImportPickedFile(SystemState& state, std::string_view path, const ImportOverBytes& import);

// "fileci" created anew, empty, on the job channel; each record appended; closed at the
// end. Discard empties it again, for an import that fails after it began to write.
class JobFileWriter {
 public:
  explicit JobFileWriter(SystemState& state);
  ~JobFileWriter();
  void Append(std::string_view record);
  void Discard();

 private:
  SystemState& state_;
};

// The numeric reading of the imports: blanks, tabs and line feeds skipped wherever they
// stand, then the number the text begins with, an exponent included (ReadWrittenNumber);
// 0 when there is none or it is too large for a double.
double ReadImportNumber(std::string_view text);

}  // namespace zephon
