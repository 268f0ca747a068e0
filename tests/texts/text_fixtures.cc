/*
 * Produces made-up library sources for the tests and turns made libraries back into plain lines
 * and words that can be compared. FillerSource walks a library's slots and lets each slot's check
 * choose a fixed block or a sentence from FillerText, which adds the names the slot requires and
 * then pads to the length it requires.
 */
#include "text_fixtures.h"

#include <sstream>
#include <stdexcept>

#include "common/text_library.h"
#include "library_check.h"

namespace zephon::texts::testing {

const Library& LibraryNamed(const std::string& name) {
  const FoundLibrary found = FindLibrary(name);
  if (found.library == nullptr) throw std::runtime_error("no library " + name);
  return *found.library;
}

std::string FillerWords(std::string_view key) {
  // The key is the only part that varies; as keys are unique within a library, so are these
  // sentences.
  return "Testo di prova per la chiave " + std::string(key) + ", scritto soltanto per verificare il generatore.";
}

std::vector<std::string> MarsParagraphLines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= 12; ++n) lines.push_back("Riga " + std::to_string(n) + " del paragrafo su Marte, in prova.");
  lines.push_back("e qui si legge come il suo Marte,");
  // The uneven blanks are deliberate: they would be lost if the line were reflowed.
  lines.push_back("situato  nel suo segno colora  la  sua  aggressivita'  in   modo");
  lines.push_back("personale, e il discorso prosegue senza interruzione.");
  return lines;
}

namespace {

int BlankSeparatedWords(const std::string& text) {
  std::istringstream in(text);
  int count = 0;
  for (std::string word; in >> word;) ++count;
  return count;
}

// The filler sentence of a slot, with the words its text must name (and, where it names
// one of the aspects the slot serves, the others) and as many more as
// its library asks for.
std::string FillerText(const Library& library, const Slot& slot) {
  std::string text = FillerWords(slot.key);
  // The names the text leaves out, and beside a claim of one aspect the others.
  std::vector<std::string> wanted_words;
  // Both questions are put to the bare sentence; the names are added only after both answers are
  // in. Any alternative would satisfy a term, and the first is taken.
  for (const NamedTerm& term : MissingNames(slot, {text})) wanted_words.push_back(term.alternatives.front());
  for (const BrokenLimit& broken : BrokenLimits(slot, {text}))
    wanted_words.push_back(broken.limit->unless.alternatives.front());
  for (std::string& word : wanted_words) {
    // The closing "*" is not part of the word to be written.
    if (word.ends_with('*')) word.pop_back();
    text += " Nomina " + word + ".";
  }
  // Each round adds five words, so the text may run over by up to four: from 13 words with 20
  // wanted it goes to 18, then 23.
  const int wanted = MinWordsOf(library, slot);
  while (BlankSeparatedWords(text) < wanted) text += " Ancora altre parole di prova.";
  // Has to follow the padding, which would otherwise put a full stop back at the end.
  if (slot.check == SlotCheck::kRunsIntoNextLine) text.pop_back();  // its full stop
  return text;
}

}  // namespace

std::string FillerSource(const Library& library) {
  std::string source = "# filler source of " + library.file_name + "\n";
  for (const Slot& slot : library.slots) {
    // Also passes over slots without a key, which could not head a block.
    if (!slot.asked) continue;
    switch (slot.check) {
      case SlotCheck::kMarsLine:
        source += "@@ " + slot.key + "\n";
        for (const std::string& line : MarsParagraphLines()) source += line + "\n";
        break;
      case SlotCheck::kOneLineSignOff:
        source += "@ " + slot.key + "\nCon i migliori auguri.\n";
        break;
      case SlotCheck::kWrittenHeading:
        source += "@@ " + slot.key + "\nTITOLO DI PROVA\n";
        break;
      default:
        source += "@ " + slot.key + "\n" + FillerText(library, slot) + "\n";
    }
    source += "\n";
  }
  return source;
}

std::vector<std::string> ParagraphOf(std::string_view library_bytes, int n) {
  const TextLibrary library(library_bytes);
  const std::span<const std::string> lines = library.Paragraph(n);
  // The span only views the lines, so they are copied out before the local library is destroyed.
  return {lines.begin(), lines.end()};
}

std::string WordsOf(const std::vector<std::string>& lines) {
  std::string words;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    // Line breaks and repeated blanks disappear, so two texts that differ only in wrapping compare
    // equal.
    for (std::string word; in >> word;) words += (words.empty() ? "" : " ") + word;
  }
  return words;
}

}  // namespace zephon::texts::testing
