// The checker of shipped text libraries: a library file against its slot map (the count
// of paragraphs and their separators, asked slots filled and the others empty, the line
// form, headings, each family's special lines, what each text must name and its fewest
// words), and a family's files against each other (no paragraph written twice, no run
// of words stamped into many paragraphs).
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
// The asked texts of a family's files as their writers wrote them (the empty lines
// around them and the generator's headings aside), each with its place: "SOLUSEG.CHI 4
// (sole.cancro)", and its slot's key.
struct WrittenText {
  std::string place;
  std::string key;
  std::vector<std::string> lines;
};
std::vector<WrittenText> WrittenTexts(const std::vector<FamilyFile>& files);

// Paragraphs whose words stand twice in the family's files, headings aside.
std::vector<std::string> RepeatedParagraphs(const std::vector<FamilyFile>& files);

// Runs of `limit.words` words (headings aside, in small letters, signs ignored) that
// stand in `limit.paragraphs` or more paragraphs of the family's files: one fault for
// each set of paragraphs.
std::vector<std::string> SharedRuns(const std::vector<FamilyFile>& files, SharedRunLimit limit);

// The names of the slot that its text (the lines under its heading) leaves out.
std::vector<NamedTerm> MissingNames(const Slot& slot, const std::vector<std::string>& text);

// The limits of the slot that its text breaks, each with the words of its claim found.
struct BrokenLimit {
  const ClaimLimit* limit;
  std::string claim;
};
std::vector<BrokenLimit> BrokenLimits(const Slot& slot, const std::vector<std::string>& text);

}  // namespace zephon::texts
