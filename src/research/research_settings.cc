#include "research/research_settings.h"

#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {

std::string ReadResearchDatabasePath() {
  const std::string contents = platform::ReadWholeFile(kResearchSettingsFileName).value_or("");
  const std::string first_line = TrimBlanks(contents.substr(0, contents.find_first_of("\r\n")));
  return first_line.empty() ? std::string(kDefaultResearchDatabaseName) : first_line;
}

}  // namespace zephon
