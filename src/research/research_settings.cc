/*
 * Reads the settings file anew at each call; the operator's text is built on the same reader that
 * gives the run its database path, so both name one file.
 */
#include "research/research_settings.h"

#include <filesystem>

#include "common/text_case.h"
#include "platform/files.h"
#include "research/research_columns.h"

namespace zephon {

std::string ReadResearchDatabasePath() {
  const std::string contents = platform::ReadWholeFile(kResearchSettingsFileName).value_or("");
  const std::string first_line = TrimBlanks(contents.substr(0, contents.find_first_of("\r\n")));
  return first_line.empty() ? std::string(kDefaultResearchDatabaseName) : first_line;
}

std::string ResearchTableText() {
  // The path is opened as it is written; the program's texts are in Windows-1252.
  const std::filesystem::path database = ReadResearchDatabasePath();
  // A bare name such as ASTRO.db has no parent path, so "." is used as its folder.
  const std::filesystem::path folder = database.has_parent_path() ? database.parent_path() : ".";
  return std::string(kResearchTableName) + " del file \"" +
         platform::NameInProgramText(database.filename().string()).text + "\" nella cartella \"" +
         platform::FolderText(folder) + "\"";
}

}  // namespace zephon
