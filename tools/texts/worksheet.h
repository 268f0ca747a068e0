// The writers' worksheet of a library: one line per paragraph, its number, a blank and
// its key, or "-" when no report asks for it; with meanings, two blanks and what the
// paragraph is about.
#pragma once

#include <string>
#include <vector>

#include "slot_map.h"

namespace zephon::texts {

std::vector<std::string> WorksheetLines(const Library& library, bool with_meanings);

// One line per library: family folder, file name, slots asked, slots never asked.
std::vector<std::string> LibraryListLines();

}  // namespace zephon::texts
