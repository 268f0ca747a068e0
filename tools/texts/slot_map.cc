#include "slot_map.h"

#include <algorithm>

#include "common/text_case.h"

namespace zephon::texts {

int AskedCount(const Library& library) {
  return static_cast<int>(
      std::count_if(library.slots.begin(), library.slots.end(), [](const Slot& slot) { return slot.asked; }));
}

const std::vector<Family>& TextFamilies() {
  static const std::vector<Family> families = {PortraitFamily(),  ChildFamily(),    MedicalFamily(), WorkFamily(),
                                               AestheticFamily(), EsotericFamily(), CoupleFamily()};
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
