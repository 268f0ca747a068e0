// Small sources for the generator's and the checker's tests: a filler text for every
// asked slot of a library, each its own and in the library's line rules; and the
// paragraphs of a made library as the reports read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "slot_map.h"

namespace zephon::texts::testing {

// The library of that file name (any letter case); throws when there is none.
const Library& LibraryNamed(const std::string& name);

// "@ key" and a sentence naming the key for each asked slot, with the special lines a
// slot needs (the Mars paragraph kept line by line, a one-line sign-off, a heading in
// capitals, no full stop before the report's own line), the words the slot must name
// and as many words as its library asks for.
std::string FillerSource(const Library& library);

// The words of the filler text of `key`, as FillerSource writes it.
std::string FillerWords(std::string_view key);

// The Mars paragraph of "AMEPIASE.MED" as a writer keeps it: 15 lines, the 14th
// standing for the line the report puts in its place.
std::vector<std::string> MarsParagraphLines();

// Paragraph n of a library as the reports read it (the program's own reader).
std::vector<std::string> ParagraphOf(std::string_view library_bytes, int n);

// The words of some lines joined by single blanks.
std::string WordsOf(const std::vector<std::string>& lines);

}  // namespace zephon::texts::testing
