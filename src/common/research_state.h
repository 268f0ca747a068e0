// What the research runs keep between subjects: the family groups of the rows.
#pragma once

#include <optional>

namespace zephon {

struct ResearchState {
  int familyGroup = 0;  // ID_RIFERIMENTO of the rows; 0 until a parent row opens group 1
  // researchRowCount at the row that opened the current group; nothing at the start of a
  // run, so that the run's first parent row opens its group 1.
  std::optional<int> groupFirstRow;
  int researchRowCount = 0;  // rows started since the program started
};

}  // namespace zephon
