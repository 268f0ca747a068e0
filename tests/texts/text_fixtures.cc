#include "text_fixtures.h"

#include <sstream>

#include "common/text_library.h"

namespace zephon::texts::testing {

std::string FillerWords(std::string_view key) {
  return "Testo di prova per la chiave " + std::string(key) + ", scritto soltanto per verificare il generatore.";
}

std::vector<std::string> MarsParagraphLines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= 12; ++n) lines.push_back("Riga " + std::to_string(n) + " del paragrafo su Marte, in prova.");
  lines.push_back("e qui si legge come il suo Marte,");
  lines.push_back("situato  nel suo segno colora  la  sua  aggressivita'  in   modo");
  lines.push_back("personale, e il discorso prosegue senza interruzione.");
  return lines;
}

std::string FillerSource(const Library& library) {
  std::string source = "# filler source of " + library.file_name + "\n";
  for (const Slot& slot : library.slots) {
    if (!slot.asked) continue;
    switch (slot.check) {
      case SlotCheck::kMarsLine:
        source += "@@ " + slot.key + "\n";
        for (const std::string& line : MarsParagraphLines()) source += line + "\n";
        break;
      case SlotCheck::kOneLineSignOff:
        source += "@ " + slot.key + "\nCon i migliori auguri.\n";
        break;
      default:
        source += "@ " + slot.key + "\n" + FillerWords(slot.key) + "\n";
    }
    source += "\n";
  }
  return source;
}

std::vector<std::string> ParagraphOf(std::string_view library_bytes, int n) {
  const TextLibrary library(library_bytes);
  const std::span<const std::string> lines = library.Paragraph(n);
  return {lines.begin(), lines.end()};
}

std::string WordsOf(const std::vector<std::string>& lines) {
  std::string words;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    for (std::string word; in >> word;) words += (words.empty() ? "" : " ") + word;
  }
  return words;
}

}  // namespace zephon::texts::testing
