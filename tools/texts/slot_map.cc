/*
 * Answers questions about slots and libraries: how many slots are asked, which heading, framing or
 * word minimum applies, and which library bears a file name. A value set on the slot wins over its
 * library's. FindLibrary searches the table that TextFamilies holds.
 */
#include "slot_map.h"

#include <algorithm>

#include "common/text_case.h"

namespace zephon::texts {

int AskedCount(const Library& library) {
  return static_cast<int>(
      std::count_if(library.slots.begin(), library.slots.end(), [](const Slot& slot) { return slot.asked; }));
}

std::string HeadingWords(const Slot& slot) {
  std::string words;
  for (const std::string& line : slot.heading) words += (words.empty() ? "" : " / ") + line;
  return words;
}

const Framing& FramingOf(const Library& library, const Slot& slot) {
  return slot.framing ? *slot.framing : library.framing;
}

// An explicit 0 on the slot counts as set and overrides the library's minimum.
int MinWordsOf(const Library& library, const Slot& slot) { return slot.min_words.value_or(library.rules.min_words); }

// Built on the first call and kept until the program ends, so the pointers FindLibrary returns
// into it stay valid.
const std::vector<Family>& TextFamilies() {
  static const std::vector<Family> families = {PortraitFamily(),  ChildFamily(),    MedicalFamily(), WorkFamily(),
                                               AestheticFamily(), EsotericFamily(), CoupleFamily(),  WholeLifeFamily(),
                                               OneDayFamily(),    YearFamily(),     MonthFamily()};
  return families;
}

FoundLibrary FindLibrary(std::string_view file_name) {
  const std::string wanted = UpperCase1252(file_name);
  for (const Family& family : TextFamilies())
    for (const Library& library : family.libraries)
      if (UpperCase1252(library.file_name) == wanted) return {&family, &library};
  return {};
}

}  // namespace zephon::texts
