// Where the research database lies: the first line of "ricerca.ini" in the program
// folder, a path absolute or relative to that folder. Without the file, or with an empty
// first line, the database is "ASTRO.db" in the program folder.
#pragma once

#include <string>
#include <string_view>

namespace zephon {

inline constexpr std::string_view kResearchSettingsFileName = "ricerca.ini";
inline constexpr std::string_view kDefaultResearchDatabaseName = "ASTRO.db";

// researchDatabasePath: the first line, blanks and its line end taken off.
std::string ReadResearchDatabasePath();

// Where a run's rows go, as the operator reads it: the table, the database file and its
// folder (ASTRO del file "ASTRO.db" nella cartella "/home/...").
std::string ResearchTableText();

}  // namespace zephon
