// The window "IMPORTA VECCHIO DATINASC": the operator picks an old subject archive
// named "DATINASC" in any folder and imports it as the subject archive.
#pragma once

#include "common/system_state.h"
#include "common/file_picker.h"

namespace zephon {

class form16 : public FilePicker {
 public:
  explicit form16(SystemState& state);

 private:
  // True when the import is done: the window closes.
  bool Import(const std::string& path);

  SystemState& state_;
};

}  // namespace zephon
