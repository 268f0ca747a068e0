/*
 * Fills a row through typed setters that all end in Store, which checks index and type before it
 * changes anything. SetText on column 7, an integer column, throws; setting a column twice keeps
 * the later value.
 */
#include "research/research_row.h"

namespace zephon {

void ResearchRow::SetText(int column, std::string text) { Store(column, ColumnType::Text, std::move(text)); }
void ResearchRow::SetInteger(int column, long long value) { Store(column, ColumnType::Integer, value); }
void ResearchRow::SetReal(int column, double value) { Store(column, ColumnType::Real, value); }

void ResearchRow::Store(int column, ColumnType type, ResearchValue value) {
  if (column < 0 || column >= kResearchColumnCount || kResearchColumns[static_cast<std::size_t>(column)].type != type)
    throw std::logic_error("research column of another type");
  values_[static_cast<std::size_t>(column)] = std::move(value);
  set_.set(static_cast<std::size_t>(column));
}

}  // namespace zephon
