// One row of table "ASTRO" while a research run fills it: the value of each column that
// has been set, by the column's index in kResearchColumns. Columns left unset are left
// out of the row's INSERT and take what the database gives a new row.
#pragma once

#include <bitset>
#include <string>
#include <variant>

#include "research/research_columns.h"

namespace zephon {

using ResearchValue = std::variant<std::monostate, std::string, long long, double>;

class ResearchRow {
 public:
  // Texts are Windows-1252, as the program holds them. Each setter takes a column of
  // its type only (a programming fault otherwise: std::logic_error).
  void SetText(int column, std::string text);
  void SetInteger(int column, long long value);
  void SetReal(int column, double value);

  bool IsSet(int column) const { return set_.test(static_cast<std::size_t>(column)); }
  const ResearchValue& Value(int column) const { return values_[static_cast<std::size_t>(column)]; }
  const std::bitset<kResearchColumnCount>& SetColumns() const { return set_; }

 private:
  void Store(int column, ColumnType type, ResearchValue value);

  std::array<ResearchValue, kResearchColumnCount> values_;
  std::bitset<kResearchColumnCount> set_;
};

}  // namespace zephon
