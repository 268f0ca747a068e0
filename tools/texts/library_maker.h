// The generator: makes a text library from its keyed source and its slot map.
//
// Library form (read by the reports as "paragraph n is the text after the (n - 1)-th
// line beginning FINE"): each paragraph closed by the separator "FINE <n> <key>", or
// "FINE <n> -" for a slot no report asks for, which stays empty so later numbers hold;
// a filled paragraph framed as its library (or, where it differs, its slot) says: an
// empty line after it, none where the report adds its own, one before it where the
// report prints it right after other lines; lines of printable ASCII ending CR LF.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "slot_map.h"

namespace zephon::texts {

struct MadeLibrary {
  std::string bytes;                // empty when there are faults
  std::vector<std::string> faults;  // "LIBRARY: key: what is wrong"
};

// What stands for the key of a slot no report asks for.
inline constexpr std::string_view kNeverAskedKey = "-";

// "FINE <n> <key>" closing paragraph n, or "FINE <n> -" for a slot no report asks for.
std::string SeparatorLine(std::size_t paragraph, const Slot& slot);

// Refuses, naming library and key: an asked slot without text, an unknown or repeated
// key, a key of a never-asked slot, an empty text, any line the printer would take for
// something else and any text out of the form its library asks (line_rules.h),
// besides the faults of the source itself. The slot's heading lines come first.
MadeLibrary MakeLibrary(const Library& library, std::string_view source_text);

// texts/<family folder>/<library file name>.txt
std::filesystem::path SourcePath(const std::filesystem::path& texts_folder, const Family& family,
                                 const Library& library);

struct FamilySources {
  std::vector<const Library*> libraries;  // those whose source exists
  std::vector<std::string> faults;        // source files that name no library of the family
};
FamilySources FindSources(const std::filesystem::path& texts_folder, const Family& family);

struct MadeTexts {
  std::vector<std::filesystem::path> written;
  std::vector<std::string> faults;
};

// Makes every library whose source exists below `texts_folder` into `out_folder`. When
// anything is wrong nothing is written, so a folder never holds half a run.
MadeTexts MakeTexts(const std::filesystem::path& texts_folder, const std::filesystem::path& out_folder);

}  // namespace zephon::texts
