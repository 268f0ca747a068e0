// The checker of shipped text libraries: a library file against its slot map (the count
// of paragraphs and their separators, asked slots filled and the others empty, the line
// form, each family's special lines), and a family's files against each other (no
// paragraph written twice).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "slot_map.h"

namespace zephon::texts {

struct LibraryParagraph {
  std::vector<std::string> lines;
  std::string separator;  // the line that closed it; empty for text after the last one
};

// The paragraphs as the reports read them: a line beginning "FINE" closes one. Lines end
// with CR LF; a line end without its CR is a fault in `line_end_faults`.
struct LibraryFile {
  std::vector<LibraryParagraph> paragraphs;
  std::vector<std::string> line_end_faults;
};
LibraryFile ReadLibraryFile(std::string_view bytes);

// Every fault of the file, each naming library, paragraph and key.
std::vector<std::string> CheckLibraryFile(const Library& library, std::string_view bytes);

struct FamilyFile {
  const Library* library;
  std::string bytes;
};
// Paragraphs whose words stand twice in the family's files.
std::vector<std::string> RepeatedParagraphs(const std::vector<FamilyFile>& files);

}  // namespace zephon::texts
