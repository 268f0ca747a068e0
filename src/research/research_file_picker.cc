/*
 * Sets up the picker for .DBF and .RAW files and passes each accepted path to the window's
 * callback, then reports success.
 */
#include "research/research_file_picker.h"

namespace zephon {

form21::form21(std::string pattern, std::string named, std::function<void(const std::string& path)> chosen)
    : FilePicker("form21", {"IMPORTA", std::move(pattern), {".DBF", ".RAW"}, ""},
                 [chosen = std::move(chosen)](const std::string& path) {
                   chosen(path);
                   return true;
                 },
                 std::move(named)) {}

}  // namespace zephon
