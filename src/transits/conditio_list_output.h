// The condition-search list on paper and in a text file.
#pragma once

#include <string>
#include <vector>

#include "common/system_state.h"

namespace zephon {

inline constexpr std::string_view kSavedConditioExtension = ".TXT";
// The name the list is saved under when the subject's name leaves nothing usable, or
// names one of the program's own files.
inline constexpr std::string_view kDefaultConditioBaseName = "conditio";

// Prints the lines, one printed line each, on the text printer of "printer.ini", a new
// page whenever the next line would pass the bottom; one document a call. Without a
// printer the operator is told so.
void PrintConditioList(SystemState& state, const std::vector<std::string>& lines);

// Saves the lines, CR LF after each, in the program folder as the subject's name
// followed by ".TXT" (ChooseSaveFileName: never over a file of the program, and
// another file only when the operator agrees), written whole or not at all; a failure
// is told. The name comes from the job record at job.currentRecord.
void SaveConditioList(SystemState& state, const std::vector<std::string>& lines);

}  // namespace zephon
