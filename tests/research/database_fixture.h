// Real SQLite files for the research tests: a database made with any table, and its
// rows read back as text.
#pragma once

#include <string>
#include <vector>

namespace zephon::testing {

// Creates (or replaces) the SQLite file `path` and runs `sql` in it.
void MakeDatabase(const std::string& path, const std::string& sql);

// Runs `sql` in the SQLite file `path` as it stands, as another program would.
void ExecuteSql(const std::string& path, const std::string& sql);

// The research database as the program ships it: table "ASTRO" with every column.
void MakeResearchDatabase(const std::string& path);

// The rows of `query` over `path`, each a list of column texts ("NULL" for a null).
std::vector<std::vector<std::string>> QueryRows(const std::string& path, const std::string& query);

}  // namespace zephon::testing
