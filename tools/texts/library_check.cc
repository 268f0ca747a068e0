#include "library_check.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/text_library.h"
#include "key_vocabulary.h"
#include "library_maker.h"
#include "line_rules.h"

namespace zephon::texts {
namespace {

bool IsSmallLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsSmallLetter(c) || (c >= 'A' && c <= 'Z'); }

// The words of a text in small letters; an apostrophe or any other sign ends a word.
std::set<std::string> WordsOf(const std::vector<std::string>& lines) {
  std::set<std::string> words;
  for (const std::string& line : lines) {
    std::string word;
    for (char c : line + " ") {
      if (IsLetter(c)) {
        word += static_cast<char>(IsSmallLetter(c) ? c : c - 'A' + 'a');
      } else if (!word.empty()) {
        words.insert(word);
        word.clear();
      }
    }
  }
  return words;
}

// The text's words joined by single blanks: how two paragraphs are compared.
std::string NormalisedText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    std::size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
      const std::size_t end = std::min(line.find(' ', at), line.size());
      if (!text.empty()) text += ' ';
      text.append(line, at, end - at);
      at = end;
    }
  }
  return text;
}

// The report replaces line 14 of the paragraph with its own line naming Mars's sign, so
// line 13 runs on into it and line 15 goes on after it.
std::vector<std::string> MarsLineFaults(const std::vector<std::string>& body) {
  constexpr std::size_t kReplacedLine = 14;
  if (body.size() <= kReplacedLine)
    return {"needs at least 15 lines around the Mars line (line 14), has " + std::to_string(body.size())};
  std::vector<std::string> faults;
  const std::string& before = body[kReplacedLine - 2];
  const std::string& replaced = body[kReplacedLine - 1];
  const std::string& after = body[kReplacedLine];
  if (IsBlankLine(before) || std::string_view(".!?").find(before.back()) != std::string_view::npos)
    faults.push_back("line 13 must run on into the Mars line, not end a sentence: \"" + before + "\"");
  if (replaced.find("nel suo segno") == std::string::npos)
    faults.push_back("line 14 stands for the Mars line: it must hold \"nel suo segno\"");
  const auto first = after.find_first_not_of(' ');
  if (first == std::string::npos || !IsSmallLetter(after[first]))
    faults.push_back("line 15 must go on from the Mars line in small letters: \"" + after + "\"");
  return faults;
}

std::vector<std::string> SpecialLineFaults(const Slot& slot, const std::vector<std::string>& body) {
  const std::set<std::string> words = WordsOf(body);
  switch (slot.check) {
    case SlotCheck::kNone:
      return {};
    case SlotCheck::kNamesNoSign: {
      std::vector<std::string> faults;
      for (const SignWords& sign : kSigns)
        if (words.contains(std::string(sign.key)))
          faults.push_back("names the sign '" + std::string(sign.key) + "', but is printed whatever the sign");
      return faults;
    }
    case SlotCheck::kNamesElements: {
      std::vector<std::string> faults;
      for (const std::string& element : slot.named_words)
        if (!words.contains(element)) faults.push_back("does not name the element '" + element + "'");
      return faults;
    }
    case SlotCheck::kMarsLine:
      return MarsLineFaults(body);
    case SlotCheck::kOneLineSignOff:
      if (body.size() != 1 || std::none_of(body[0].begin(), body[0].end(), IsSmallLetter))
        return {"must be one line of text: the report prints its first line alone"};
      return {};
  }
  return {};
}

class FileChecker {
 public:
  explicit FileChecker(const Library& library) : library_(library) {}

  std::vector<std::string> Check(std::string_view bytes) {
    const LibraryFile file = ReadLibraryFile(bytes);
    for (const std::string& fault : file.line_end_faults) faults_.push_back(library_.file_name + ": " + fault);
    if (file.paragraphs.size() != library_.slots.size()) {
      faults_.push_back(library_.file_name + ": holds " + std::to_string(file.paragraphs.size()) +
                        " paragraphs, its slot map " + std::to_string(library_.slots.size()));
    }
    const std::size_t common = std::min(file.paragraphs.size(), library_.slots.size());
    for (std::size_t n = 1; n <= common; ++n) CheckParagraph(n, library_.slots[n - 1], file.paragraphs[n - 1]);
    return std::move(faults_);
  }

 private:
  void CheckParagraph(std::size_t n, const Slot& slot, const LibraryParagraph& paragraph) {
    paragraph_ = n;
    key_ = slot.asked ? slot.key : std::string(kNeverAskedKey);
    const std::string expected = SeparatorLine(n, slot);
    if (paragraph.separator != expected) Fault("closed by \"" + paragraph.separator + "\", not \"" + expected + "\"");
    if (!slot.asked) {
      if (!paragraph.lines.empty()) Fault("a never-asked slot holds lines");
      return;
    }
    std::vector<std::string> body = paragraph.lines;
    if (!Unframe(body)) return;
    for (std::size_t i = 0; i < body.size(); ++i)
      if (std::string fault = LineFault(body[i], i == 0); !fault.empty())
        Fault("line " + std::to_string(i + 1) + ": " + fault);
    if (!slot.heading.empty() && body.front() != slot.heading)
      Fault("does not begin with its heading \"" + slot.heading + "\"");
    for (const std::string& fault : SpecialLineFaults(slot, body)) Fault(fault);
  }

  // Takes the library's framing lines off; false when the paragraph has no text.
  bool Unframe(std::vector<std::string>& body) {
    const Framing& framing = library_.framing;
    if (framing.leading_empty_line) {
      if (body.empty() || !body.front().empty())
        Fault("does not begin with its empty line");
      else
        body.erase(body.begin());
    }
    if (framing.trailing_empty_line) {
      if (body.empty() || !body.back().empty())
        Fault("does not end with its empty line");
      else
        body.pop_back();
    }
    if (std::all_of(body.begin(), body.end(), IsBlankLine)) {
      Fault("an asked slot without text");
      return false;
    }
    if (IsBlankLine(body.front())) Fault("an empty line before the text");
    if (IsBlankLine(body.back()))
      Fault(framing.trailing_empty_line ? "more than one empty line at the end"
                                        : "an empty line at the end (the printer adds its own)");
    return true;
  }

  void Fault(const std::string& message) {
    faults_.push_back(library_.file_name + ": paragraph " + std::to_string(paragraph_) + " (" + key_ + "): " + message);
  }

  const Library& library_;
  std::vector<std::string> faults_;
  std::size_t paragraph_ = 0;
  std::string key_;
};

}  // namespace

LibraryFile ReadLibraryFile(std::string_view bytes) {
  LibraryFile file;
  LibraryParagraph paragraph;
  int line_number = 0;
  while (!bytes.empty()) {
    ++line_number;
    const auto end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    } else {
      file.line_end_faults.push_back("line " + std::to_string(line_number) + " does not end with CR LF");
    }
    if (IsSeparatorLine(line)) {
      paragraph.separator = line;
      file.paragraphs.push_back(std::move(paragraph));
      paragraph = {};
    } else {
      paragraph.lines.emplace_back(line);
    }
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  if (!paragraph.lines.empty()) file.paragraphs.push_back(std::move(paragraph));
  return file;
}

std::vector<std::string> CheckLibraryFile(const Library& library, std::string_view bytes) {
  return FileChecker(library).Check(bytes);
}

std::vector<std::string> RepeatedParagraphs(const std::vector<FamilyFile>& files) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> first_place;
  for (const FamilyFile& file : files) {
    const LibraryFile read = ReadLibraryFile(file.bytes);
    for (std::size_t n = 1; n <= read.paragraphs.size(); ++n) {
      std::vector<std::string> lines = read.paragraphs[n - 1].lines;
      // The couple's headings tell apart paragraphs that would otherwise be the same.
      const bool has_heading = n <= file.library->slots.size() && !file.library->slots[n - 1].heading.empty();
      if (has_heading && !lines.empty() && lines.front() == file.library->slots[n - 1].heading)
        lines.erase(lines.begin());
      const std::string text = NormalisedText(lines);
      if (text.empty()) continue;
      const std::string place = file.library->file_name + " paragraph " + std::to_string(n);
      const auto [found, added] = first_place.try_emplace(text, place);
      if (!added) faults.push_back(place + " repeats " + found->second);
    }
  }
  return faults;
}

}  // namespace zephon::texts
