/*
 * Builds the CREATE TABLE text from kResearchColumns, so names, types and order follow that table:
 * it starts with CREATE TABLE "ASTRO" ("SOGGETTO" TEXT, "NATO_IL" TEXT.
 */
#include "research/research_columns.h"

namespace zephon {
namespace {

std::string_view TypeName(ColumnType type) {
  switch (type) {
    case ColumnType::Text: return "TEXT";
    case ColumnType::Integer: return "INTEGER";
    case ColumnType::Real: return "REAL";
  }
  // Reached only by a value outside the enum.
  return "TEXT";
}

}  // namespace

std::string CreateResearchTableStatement() {
  std::string statement = "CREATE TABLE \"" + std::string(kResearchTableName) + "\" (";
  for (std::size_t i = 0; i < kResearchColumns.size(); ++i) {
    if (i > 0) statement += ", ";
    statement += "\"" + std::string(kResearchColumns[i].name) + "\" " + std::string(TypeName(kResearchColumns[i].type));
  }
  return statement + ")";
}

}  // namespace zephon
