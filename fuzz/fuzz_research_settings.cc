// "ricerca.ini", where the research database lies: whatever the file holds, the path
// taken is its first line with the blanks around it taken off, holding no line end, or
// "ASTRO.db" exactly when that line is blank; a path naming a file of the program folder
// opens as a database or is refused with a message naming the research database.
#include <cstdint>
#include <string>
#include <variant>

#include "fuzz_support.h"
#include "research/research_database.h"
#include "research/research_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::CopyShippedFile(kDefaultResearchDatabaseName);
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(kResearchSettingsFileName, bytes);
  const std::string path = ReadResearchDatabasePath();

  const std::string_view first_line = std::string_view(bytes).substr(0, bytes.find_first_of("\r\n"));
  const std::size_t first_text = first_line.find_first_not_of(' ');
  const std::string_view expected = first_text == std::string_view::npos
                                        ? kDefaultResearchDatabaseName
                                        : first_line.substr(first_text, first_line.find_last_not_of(' ') + 1 - first_text);
  fuzz::Require(path == expected, "il percorso non e' la prima riga senza spazi attorno, ne' \"ASTRO.db\"");
  fuzz::Require(path.find_first_of("\r\n") == std::string::npos, "un percorso con un a capo");

  // A path into another folder is left alone: the target opens only files of its own.
  if (path.find_first_of("/\\") != std::string::npos) return 0;
  std::variant<std::unique_ptr<ResearchDatabase>, std::string> opened = ResearchDatabase::Open(path);
  if (const std::string* refusal = std::get_if<std::string>(&opened))
    fuzz::Require(refusal->find("database della ricerca") != std::string::npos, "un database rifiutato senza nominarlo");
  return 0;
}
