// The research window's file picker "IMPORTA": the picked path of a "*.DBF" or "*.RAW"
// file goes to the window's file field; any other choice is refused silently.
#pragma once

#include <functional>
#include <string>

#include "common/file_picker.h"

namespace zephon {

class form21 : public FilePicker {
 public:
  // `pattern`: "*.DBF" or "*.RAW"; `chosen` receives the accepted path.
  form21(std::string pattern, std::function<void(const std::string& path)> chosen);
};

}  // namespace zephon
