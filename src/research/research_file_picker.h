// The research window's file picker "IMPORTA": the picked path of a "*.DBF" or "*.RAW"
// file goes to the window's file field; any other choice is refused silently. It opens
// on the folder of the file the field already names.
#pragma once

#include <functional>
#include <string>

#include "common/file_picker.h"

namespace zephon {

class form21 : public FilePicker {
 public:
  // `pattern`: "*.DBF" or "*.RAW"; `named`: the path in the file field; `chosen` receives
  // the accepted path.
  form21(std::string pattern, std::string named, std::function<void(const std::string& path)> chosen);
};

}  // namespace zephon
