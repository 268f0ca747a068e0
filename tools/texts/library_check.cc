/*
 * Checks finished library files against their slot maps and against each other. ReadLibraryFile
 * cuts the bytes into paragraphs at the separator lines, and the other checks of whole files start
 * from its result. FileChecker then pairs paragraph n with slot n, takes off the framing lines,
 * and checks line form, heading, special lines and content in that order. The family checks use
 * WrittenLines to set generated headings aside before comparing texts. Names and claims are looked
 * up in one normal form, small-letter words with a blank on either side, so that whole words
 * match.
 */
#include "library_check.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "common/text_library.h"
#include "key_vocabulary.h"
#include "library_maker.h"
#include "line_rules.h"

namespace zephon::texts {
namespace {

bool IsSmallLetter(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsSmallLetter(c) || (c >= 'A' && c <= 'Z'); }

// The words of a text in small letters, in order; an apostrophe or any other sign ends
// a word ("all'Ascendente" is "all" and "ascendente").
std::vector<std::string> WordSequence(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (const std::string& line : lines) {
    std::string word;
    // The added blank ends the last word of the line, so words never join across a line break.
    for (char c : line + " ") {
      if (IsLetter(c)) {
        word += static_cast<char>(IsSmallLetter(c) ? c : c - 'A' + 'a');
      } else if (!word.empty()) {
        words.push_back(std::move(word));
        // A moved-from string has no promised value, so it is cleared before the next word is
        // gathered.
        word.clear();
      }
    }
  }
  return words;
}

std::set<std::string> WordsOf(const std::vector<std::string>& lines) {
  const std::vector<std::string> words = WordSequence(lines);
  return {words.begin(), words.end()};
}

// The words joined by single blanks, with a blank at either end, so that a whole word
// or phrase is found as " word ".
std::string SpacedWords(const std::vector<std::string>& words) {
  std::string text = " ";
  for (const std::string& word : words) text += word + " ";
  return text;
}

// The words of the first alternative of the term that the words hold ("opposti" for
// "oppost*"), or nothing.
std::optional<std::string> HeldWords(const std::string& spaced_words, const NamedTerm& term) {
  // The order of the alternatives decides, not their order in the text: the first alternative
  // found anywhere wins.
  for (const std::string& alternative : term.alternatives) {
    const bool stem = alternative.ends_with('*');
    // A stem keeps only its leading blank, so it must begin a word but may end anywhere in it; a
    // whole word or phrase needs the blank on both sides.
    const std::string wanted = " " + (stem ? alternative.substr(0, alternative.size() - 1) : alternative + " ");
    const auto at = spaced_words.find(wanted);
    if (at == std::string::npos) continue;
    // Finds the blank that closes the match. In " marte opposti " the stem " oppost" is found at
    // 6, the search starts at 13 and stops at 14, and the 7 letters from 7 are "opposti". For a
    // whole word the search starts on its own closing blank, hence the 1 taken off. SpacedWords
    // ends with a blank, so one is found.
    const auto end = spaced_words.find(' ', at + wanted.size() - (stem ? 0 : 1));
    return spaced_words.substr(at + 1, end - at - 1);
  }
  return std::nullopt;
}

bool HoldsTerm(const std::string& spaced_words, const NamedTerm& term) {
  return HeldWords(spaced_words, term).has_value();
}

// Counts what stands between white space, unlike WordSequence: "all'Ascendente" is one word here
// and two there.
int CountWords(const std::vector<std::string>& lines) {
  int count = 0;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    for (std::string word; in >> word;) ++count;
  }
  return count;
}

// The text's words joined by single blanks: how two paragraphs are compared.
std::string NormalisedText(const std::vector<std::string>& lines) {
  // Only blanks and line breaks are evened out. Capitals and punctuation stay, so two texts that
  // differ in a comma are not the same.
  std::string text;
  for (const std::string& line : lines) {
    std::size_t at = 0;
    while ((at = line.find_first_not_of(' ', at)) != std::string::npos) {
      // The last word of a line has no blank after it; find then gives npos, and min turns that
      // into the line's end.
      const std::size_t end = std::min(line.find(' ', at), line.size());
      if (!text.empty()) text += ' ';
      text.append(line, at, end - at);
      at = end;
    }
  }
  return text;
}

// The lines a writer wrote of paragraph n as the file holds it: without the empty lines
// before it and the heading the generator wrote.
std::vector<std::string> WrittenLines(const Library& library, std::size_t n, std::vector<std::string> lines) {
  auto first = std::find_if_not(lines.begin(), lines.end(), IsBlankLine);
  // n counts from 1. A paragraph beyond the slot map has no known heading and keeps its lines from
  // the first one that is not blank.
  if (n <= library.slots.size()) {
    const std::vector<std::string>& heading = library.slots[n - 1].heading;
    // The length is compared first because this form of std::equal does not look for the end of
    // the second range. A heading that differs in any line is left in place as written text.
    if (static_cast<std::size_t>(lines.end() - first) >= heading.size() &&
        std::equal(heading.begin(), heading.end(), first))
      first += static_cast<std::ptrdiff_t>(heading.size());
  }
  return {first, lines.end()};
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
      // A sign counts as named only when its key stands as a whole word, in capitals or small
      // letters.
      for (const SignWords& sign : kSigns)
        if (words.contains(std::string(sign.key)))
          faults.push_back("names the sign '" + std::string(sign.key) + "', but is printed whatever the sign");
      return faults;
    }
    case SlotCheck::kMarsLine:
      return MarsLineFaults(body);
    case SlotCheck::kOneLineSignOff:
      // The size is tested first, so body[0] is read only when there is exactly one line. A line
      // without any small letter, such as one all in capitals, is refused too.
      if (body.size() != 1 || std::none_of(body[0].begin(), body[0].end(), IsSmallLetter))
        return {"must be one line of text: the report prints its first line alone"};
      return {};
    case SlotCheck::kWrittenHeading:
    case SlotCheck::kRunsIntoNextLine:
      return {};  // line form, checked with the lines
  }
  return {};
}

// Serves one file: Check moves the gathered faults out at its end. It keeps a reference to the
// library, which must outlive it.
class FileChecker {
 public:
  explicit FileChecker(const Library& library) : library_(library) {}

  std::vector<std::string> Check(std::string_view bytes) {
    const LibraryFile file = ReadLibraryFile(bytes);
    for (const std::string& fault : file.line_end_faults) faults_.push_back(library_.file_name + ": " + fault);
    // A wrong count does not stop the check. The paragraphs that both sides have are still
    // compared, though one lost paragraph shifts all those after it against their slots.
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
    // Fault puts this number and key into its message, so both are set before the first check that
    // may report.
    paragraph_ = n;
    key_ = slot.asked ? slot.key : std::string(kNeverAskedKey);
    const std::string expected = SeparatorLine(n, slot);
    if (paragraph.separator != expected) Fault("closed by \"" + paragraph.separator + "\", not \"" + expected + "\"");
    // A never-asked slot must hold nothing but its separator; even an empty line is a fault, and
    // no other rule applies to it.
    if (!slot.asked) {
      if (!paragraph.lines.empty()) Fault("a never-asked slot holds lines");
      return;
    }
    // A copy, because Unframe removes lines from it.
    std::vector<std::string> body = paragraph.lines;
    if (!Unframe(slot, body)) return;
    for (const TextFault& fault : TextLineFaults(library_, slot, body))
      Fault(fault.line == 0 ? fault.message : "line " + std::to_string(fault.line) + ": " + fault.message);
    // The smaller size keeps the comparison inside a body shorter than the heading. With a heading
    // of 2 lines and a body of 1, the size is 1, so the heading is reported as missing and the
    // next test reports that no text is left.
    const std::size_t heading_size = std::min(slot.heading.size(), body.size());
    const bool begins_with_heading =
        heading_size == slot.heading.size() && std::equal(slot.heading.begin(), slot.heading.end(), body.begin());
    if (!begins_with_heading) Fault("does not begin with its heading \"" + HeadingWords(slot) + "\"");
    if (!slot.heading.empty() && body.size() == heading_size) return Fault("holds no text under its heading");
    // As many lines as the heading has are cut off even if they did not match it, so a misspelt
    // heading does not count as text in the checks below.
    const std::vector<std::string> text(body.begin() + static_cast<std::ptrdiff_t>(heading_size), body.end());
    for (const std::string& fault : SpecialLineFaults(slot, text)) Fault(fault);
    CheckContent(slot, text);
  }

  // What the words of the text must hold: the slot's names, and as many words as the
  // library asks.
  void CheckContent(const Slot& slot, const std::vector<std::string>& text) {
    const std::string words = SpacedWords(WordSequence(text));
    for (const NamedTerm& term : slot.names)
      if (!HoldsTerm(words, term)) Fault("does not name " + term.what);
    // A limit is broken when the text makes its claim without also naming the term that would
    // allow it. The message quotes the words found, not the pattern.
    for (const BrokenLimit& broken : BrokenLimits(slot, text))
      Fault("names " + broken.limit->claim.what + " (\"" + broken.claim + "\"), but the slot serves " +
            broken.limit->unless.what + ": name it beside it");
    const int min_words = MinWordsOf(library_, slot);
    if (const int count = CountWords(text); count < min_words)
      Fault("holds " + std::to_string(count) + " words, fewer than " + std::to_string(min_words));
  }

  // Takes the slot's framing lines off; false when the paragraph has no text.
  bool Unframe(const Slot& slot, std::vector<std::string>& body) {
    // The leading line is taken off before the trailing one is looked for, so one empty line
    // cannot serve as both. A body of a single empty line under a framing that wants both is
    // reported for its end, and then as having no text.
    const Framing& framing = FramingOf(library_, slot);
    if (framing.leading_empty_line) {
      // A framing line must be truly empty: one holding blanks does not count and is left in the
      // body.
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
    // std::all_of is true for an empty range, so this also covers a body with no lines left. Past
    // this point front() and back() have a line to read, and so has the caller.
    if (std::all_of(body.begin(), body.end(), IsBlankLine)) {
      Fault("an asked slot without text");
      return false;
    }
    // The framing lines are gone by now, so a blank line at either end is one too many.
    if (IsBlankLine(body.front())) Fault("an empty line before the text");
    if (IsBlankLine(body.back()))
      Fault(framing.trailing_empty_line ? "more than one empty line at the end"
                                        : "an empty line at the end (the printer adds its own)");
    return true;
  }

  void Fault(const std::string& message) {
    faults_.push_back(library_.file_name + ": paragraph " + std::to_string(paragraph_) + " (" + key_ + "): " + message);
  }

  // The library is only borrowed; paragraph_ and key_ name the paragraph under check for Fault.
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
    // The CR is removed before the separator test and before the line is stored, so neither ever
    // sees it. A last line without any line end is reported here as well.
    if (line.ends_with('\r')) {
      line.remove_suffix(1);
    } else {
      file.line_end_faults.push_back("line " + std::to_string(line_number) + " does not end with CR LF");
    }
    if (IsSeparatorLine(line)) {
      paragraph.separator = line;
      file.paragraphs.push_back(std::move(paragraph));
      // Starts the next paragraph from a known empty state, since the old one has been moved from.
      paragraph = {};
    } else {
      paragraph.lines.emplace_back(line);
    }
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  // Lines after the last separator form a paragraph with an empty separator, which CheckParagraph
  // then reports if the slot map reaches that far. A file that ends with its separator gets no
  // extra paragraph.
  if (!paragraph.lines.empty()) file.paragraphs.push_back(std::move(paragraph));
  return file;
}

std::vector<std::string> CheckLibraryFile(const Library& library, std::string_view bytes) {
  return FileChecker(library).Check(bytes);
}

// Uses the same word form and test as CheckContent, so both agree on which names are missing.
std::vector<NamedTerm> MissingNames(const Slot& slot, const std::vector<std::string>& text) {
  const std::string words = SpacedWords(WordSequence(text));
  std::vector<NamedTerm> missing;
  for (const NamedTerm& term : slot.names)
    if (!HoldsTerm(words, term)) missing.push_back(term);
  return missing;
}

// Each result points into slot.limits, so the slot must outlive the list and its limits must stay
// unchanged.
std::vector<BrokenLimit> BrokenLimits(const Slot& slot, const std::vector<std::string>& text) {
  const std::string words = SpacedWords(WordSequence(text));
  std::vector<BrokenLimit> broken;
  for (const ClaimLimit& limit : slot.limits) {
    const std::optional<std::string> claim = HeldWords(words, limit.claim);
    if (claim && !HoldsTerm(words, limit.unless)) broken.push_back({&limit, *claim});
  }
  return broken;
}

std::vector<WrittenText> WrittenTexts(const std::vector<FamilyFile>& files) {
  std::vector<WrittenText> texts;
  for (const FamilyFile& file : files) {
    const LibraryFile read = ReadLibraryFile(file.bytes);
    // Paragraphs beyond the slot map have no key to be listed under and are left out.
    const std::size_t count = std::min(read.paragraphs.size(), file.library->slots.size());
    for (std::size_t n = 1; n <= count; ++n) {
      const Slot& slot = file.library->slots[n - 1];
      if (!slot.asked) continue;
      std::vector<std::string> lines = WrittenLines(*file.library, n, read.paragraphs[n - 1].lines);
      while (!lines.empty() && IsBlankLine(lines.back())) lines.pop_back();
      // An asked slot that holds nothing but its heading or blank lines gives no entry.
      if (lines.empty()) continue;
      texts.push_back(
          {file.library->file_name + " " + std::to_string(n) + " (" + slot.key + ")", slot.key, std::move(lines)});
    }
  }
  return texts;
}

std::vector<std::string> RepeatedParagraphs(const std::vector<FamilyFile>& files) {
  std::vector<std::string> faults;
  std::map<std::string, std::string> first_place;
  for (const FamilyFile& file : files) {
    const LibraryFile read = ReadLibraryFile(file.bytes);
    for (std::size_t n = 1; n <= read.paragraphs.size(); ++n) {
      // Headings tell apart paragraphs whose texts are the same: they are left out.
      const std::string text = NormalisedText(WrittenLines(*file.library, n, read.paragraphs[n - 1].lines));
      // Never-asked slots are empty by rule; without this line each of them would count as a
      // repeat of the first.
      if (text.empty()) continue;
      const std::string place = file.library->file_name + " paragraph " + std::to_string(n);
      // try_emplace keeps the place already stored, so a third copy is reported against the first
      // and not against the second.
      const auto [found, added] = first_place.try_emplace(text, place);
      if (!added) faults.push_back(place + " repeats " + found->second);
    }
  }
  return faults;
}

std::vector<std::string> SharedRuns(const std::vector<FamilyFile>& files, SharedRunLimit limit) {
  // A limit of zero or fewer words turns the check off, and keeps a negative number out of the
  // unsigned cast below.
  if (limit.words <= 0) return {};
  const auto run_words = static_cast<std::size_t>(limit.words);
  std::vector<std::string> places;
  // The numbers are indexes into places, which lists only the paragraphs long enough to hold a
  // run.
  std::map<std::string, std::vector<std::size_t>> places_of_run;  // each place once
  std::vector<std::string> runs_in_order;
  for (const FamilyFile& file : files) {
    const LibraryFile read = ReadLibraryFile(file.bytes);
    for (std::size_t n = 1; n <= read.paragraphs.size(); ++n) {
      const std::vector<std::string> words = WordSequence(WrittenLines(*file.library, n, read.paragraphs[n - 1].lines));
      if (words.size() < run_words) continue;
      places.push_back(file.library->file_name + " " + std::to_string(n));
      // The window moves one word at a time: 10 words with runs of 4 give starts 0 to 6, so 7
      // runs.
      for (std::size_t start = 0; start + run_words <= words.size(); ++start) {
        std::string run;
        for (std::size_t w = start; w < start + run_words; ++w) run += (run.empty() ? "" : " ") + words[w];
        std::vector<std::size_t>& run_places = places_of_run[run];
        // Remembers the order of first sight, because the map would give the runs in alphabetical
        // order.
        if (run_places.empty()) runs_in_order.push_back(run);
        // Paragraphs are read one after the other, so a run repeated inside one finds that
        // paragraph's index at the back; comparing with the last entry is enough to keep each
        // place once.
        if (run_places.empty() || run_places.back() != places.size() - 1) run_places.push_back(places.size() - 1);
      }
    }
  }
  // One fault for each set of paragraphs, naming the first run they share.
  std::vector<std::string> faults;
  std::set<std::vector<std::size_t>> told;
  for (const std::string& run : runs_in_order) {
    const std::vector<std::size_t>& run_places = places_of_run[run];
    // A shared passage of 10 words yields 7 shared runs of 4 with the same places; only the first
    // is told. The set must be equal: places {0, 1} and {0, 1, 2} give a fault each. The count is
    // tested first, so smaller sets are not recorded.
    if (run_places.size() < static_cast<std::size_t>(limit.paragraphs) || !told.insert(run_places).second) continue;
    std::string where;
    for (std::size_t place : run_places) where += (where.empty() ? "" : ", ") + places[place];
    faults.push_back("the words \"" + run + "\" stand in " + std::to_string(run_places.size()) +
                     " paragraphs: " + where);
  }
  return faults;
}

}  // namespace zephon::texts
