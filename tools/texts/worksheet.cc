/*
 * Renders slot maps as plain text lines, either one library slot by slot or a tally of every
 * library in TextFamilies.
 */
#include "worksheet.h"

#include "library_maker.h"

namespace zephon::texts {

std::vector<std::string> WorksheetLines(const Library& library, bool with_meanings) {
  std::vector<std::string> lines;
  for (std::size_t n = 1; n <= library.slots.size(); ++n) {
    const Slot& slot = library.slots[n - 1];
    // A never-asked slot shows the mark even when it keeps a key of its own; its meaning still
    // follows if meanings are wanted.
    std::string line = std::to_string(n) + " " + (slot.asked ? slot.key : std::string(kNeverAskedKey));
    if (with_meanings) {
      line += "  " + slot.meaning;
      if (!slot.heading.empty()) line += "; heading written by the generator: \"" + HeadingWords(slot) + "\"";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> LibraryListLines() {
  std::vector<std::string> lines;
  for (const Family& family : TextFamilies()) {
    for (const Library& library : family.libraries) {
      const int asked = AskedCount(library);
      // The last figure is the total less the asked: vita1.txt, with 182 slots and 137 asked, ends
      // in "137 45".
      lines.push_back(family.folder + " " + library.file_name + " " + std::to_string(asked) + " " +
                      std::to_string(static_cast<int>(library.slots.size()) - asked));
    }
  }
  return lines;
}

}  // namespace zephon::texts
