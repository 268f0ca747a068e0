/*
 * Finds pairs of library texts that repeat each other within one composed report. LibraryTexts
 * first reads the libraries of a folder and indexes their texts by opening words and by word
 * pairs. SplitReports cuts a harness's output into reports, and FindEchoes takes one of them,
 * locates the printed texts by their words, collects what each says under the chosen measure and
 * pairs the texts that share a key. Texts are referred to throughout by their index in
 * LibraryTexts::texts(), so the numbers hold only for the object that gave them.
 */
#include "report_echoes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

#include "library_check.h"
#include "text_words.h"

namespace zephon::texts {
namespace {

// Only ASCII letters change; other bytes pass through untouched, whatever the locale.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lowered;
}

// The files of the folder by their names in small letters: the program finds a library
// whatever its letter case.
std::map<std::string, std::filesystem::path> FilesByLoweredName(const std::filesystem::path& folder) {
  std::map<std::string, std::filesystem::path> files;
  // With the error code, a folder that cannot be opened gives an empty map instead of an
  // exception.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    files[Lowered(entry.path().filename().string())] = entry.path();
  return files;
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string joined;
  for (std::size_t w = from; w < to; ++w) joined += (joined.empty() ? "" : " ") + words[w];
  return joined;
}

std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(bytes)};
  for (std::string line; std::getline(in, line);) {
    // The bytes are read in binary, so a CR before the line feed is still there and would
    // otherwise stay on the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

// Where a text printed in the report begins and ends, in the report's words.
struct PrintedText {
  // Index into LibraryTexts::texts(), or -1 while no candidate has matched; begin and end form a
  // half-open range.
  int text;
  std::size_t begin;
  std::size_t end;
};

// The length of the text's words found at `at`.
std::size_t MatchedWords(const std::vector<std::string>& text, const std::vector<std::string>& report, std::size_t at) {
  std::size_t matched = 0;
  while (matched < text.size() && at + matched < report.size() && text[matched] == report[at + matched]) ++matched;
  return matched;
}

// The library texts the report prints, each where it stands. Where two texts begin
// alike the longer match wins; words that begin no text (headings, the report's own
// lines) are passed over.
std::vector<PrintedText> FindPrintedTexts(const LibraryTexts& libraries, const std::vector<std::string>& words) {
  std::vector<PrintedText> printed;
  std::size_t at = 0;
  while (at + LibraryTexts::kAnchorWords <= words.size()) {
    const std::vector<int>* candidates = libraries.StartingWith(Joined(words, at, at + LibraryTexts::kAnchorWords));
    PrintedText best{-1, at, at};
    for (int candidate : candidates ? *candidates : std::vector<int>{}) {
      const std::size_t matched = MatchedWords(libraries.texts()[candidate].words, words, at);
      // The comparison is strict, so between equal matches the candidate indexed first stays.
      if (at + matched > best.end) best = {candidate, at, at + matched};
    }
    if (best.text < 0) {
      ++at;
      continue;
    }
    printed.push_back(best);
    // The search resumes after the matched words, so printed texts never overlap. A text that
    // matches only in part ends where the match stops, and the rest is searched again for other
    // openings.
    at = best.end;
  }
  return printed;
}

// What a printed text says that another may say again, under the measure.
std::vector<std::string> EchoKeys(const LibraryTexts& libraries, const std::vector<std::string>& words,
                                  const PrintedText& text, EchoMeasure measure) {
  std::vector<std::string> keys;
  if (measure == EchoMeasure::kRarePairs) {
    // The pairs are taken from the matched range of the report, but their rarity is counted over
    // all the library texts.
    for (std::string& pair : OwnWordPairs(words, text.begin, text.end))
      if (libraries.TextsHolding(pair) <= kRarePairTexts) keys.push_back(std::move(pair));
    return keys;
  }
  // The runs overlap, one starting at each word: a match of 8 words offers 4 of them, and none
  // reaches past the text's end.
  for (std::size_t at = text.begin; at + kEchoWords <= text.end; ++at) {
    const auto run = words.begin() + static_cast<std::ptrdiff_t>(at);
    // A run passes with at most three words of grammar or slot names out of its five.
    if (kEchoWords - std::count_if(run, run + kEchoWords, NamesASlotOrIsGrammar) < kEchoOwnWords) continue;
    keys.push_back(Joined(words, at, at + kEchoWords));
  }
  return keys;
}

}  // namespace

std::vector<std::string> OwnWordPairs(const std::vector<std::string>& words, std::size_t begin, std::size_t end) {
  std::vector<std::string> pairs;
  std::optional<std::size_t> last_own;
  for (std::size_t at = begin; at < end; ++at) {
    if (NamesASlotOrIsGrammar(words[at])) continue;
    // Own words at 4 and 7 make a pair, with two words between them; at 4 and 8 they do not. Since
    // last_own moves on at each own word, only neighbouring own words are paired.
    if (last_own && at - *last_own <= kPairSpan) pairs.push_back(words[*last_own] + " " + words[at]);
    last_own = at;
  }
  return pairs;
}

// Walks the families in order, so a text's number follows family, library and paragraph. Each Text
// keeps a pointer to its family, which must outlive this object.
LibraryTexts::LibraryTexts(const std::filesystem::path& folder) {
  const std::map<std::string, std::filesystem::path> files = FilesByLoweredName(folder);
  for (const Family& family : TextFamilies()) {
    for (const Library& library : family.libraries) {
      const auto file = files.find(Lowered(library.file_name));
      // A library absent from the folder is skipped, so a partly filled folder can be searched
      // too.
      if (file == files.end()) continue;
      const LibraryFile read = ReadLibraryFile(ReadBytes(file->second));
      // Paragraph n belongs to slot n; counting stops at the shorter of the two lists.
      for (std::size_t n = 1; n <= read.paragraphs.size() && n <= library.slots.size(); ++n) {
        const Slot& slot = library.slots[n - 1];
        // The heading the generator writes over a text is the report's own line.
        const std::vector<std::string>& lines = read.paragraphs[n - 1].lines;
        // The smaller size keeps the iterator in range when a paragraph has fewer lines than its
        // heading.
        const auto heading_end = lines.begin() + static_cast<std::ptrdiff_t>(std::min(slot.heading.size(), lines.size()));
        std::vector<std::string> words = Words({heading_end, lines.end()});
        // A text shorter than the anchor could not be looked up by its opening words, so it is
        // left out of every index.
        if (!slot.asked || words.size() < kAnchorWords) continue;
        // The current size is the number the text will get when it is pushed below, so nothing may
        // be added to texts_ in between.
        by_anchor_[Joined(words, 0, kAnchorWords)].push_back(static_cast<int>(texts_.size()));
        const std::vector<std::string> pairs = OwnWordPairs(words, 0, words.size());
        // The set counts a pair once for each text however often the text repeats it, as rarity is
        // measured in texts.
        for (const std::string& pair : std::set<std::string>(pairs.begin(), pairs.end())) ++texts_holding_pair_[pair];
        texts_.push_back({&family, library.file_name + " " + std::to_string(n) + " (" + slot.key + ")", std::move(words)});
      }
    }
  }
}

const std::vector<int>* LibraryTexts::StartingWith(const std::string& anchor) const {
  const auto found = by_anchor_.find(anchor);
  return found == by_anchor_.end() ? nullptr : &found->second;
}

int LibraryTexts::TextsHolding(const std::string& pair) const {
  const auto found = texts_holding_pair_.find(pair);
  return found == texts_holding_pair_.end() ? 0 : found->second;
}

std::vector<std::vector<std::string>> SplitReports(std::string_view bytes) {
  std::vector<std::vector<std::string>> steps(1);
  for (std::string& line : Lines(bytes)) {
    // The check for an empty step keeps a banner on the very first line from leaving an empty step
    // before it.
    if (line.find("**ORVANTIC**") != std::string::npos && !steps.back().empty()) steps.emplace_back();
    steps.back().push_back(std::move(line));
  }
  std::vector<std::vector<std::string>> reports;
  for (const std::vector<std::string>& step : steps) {
    // Without a closing line the whole step is the report. With several, each overwrites the one
    // before, so the last decides; a step with nothing after it gives no report.
    auto begin = step.begin();
    for (auto line = step.begin(); line != step.end(); ++line)
      if (line->find("**Nodo lunare:") != std::string::npos) begin = line + 1;
    if (begin != step.end()) reports.emplace_back(begin, step.end());
  }
  return reports;
}

ReportEchoes FindEchoes(const LibraryTexts& libraries, const std::vector<std::string>& report_lines,
                        EchoMeasure measure) {
  const std::vector<std::string> words = Words(report_lines);
  const std::vector<PrintedText> printed = FindPrintedTexts(libraries, words);
  // Every run or pair of the report's texts that says something of its own, with the
  // texts that print it.
  std::map<std::string, std::set<int>> texts_of_run;
  for (const PrintedText& text : printed)
    for (const std::string& key : EchoKeys(libraries, words, text, measure)) texts_of_run[key].insert(text.text);
  ReportEchoes found;
  // A text printed twice is listed twice here, but the sets above hold it once, so it never echoes
  // itself.
  for (const PrintedText& text : printed) found.printed.push_back(text.text);
  std::map<std::pair<int, int>, std::string> runs_of_pair;
  // The set is ascending, which gives first < second: texts 2, 5 and 9 yield (2,5), (2,9) and
  // (5,9). The map walks the runs in alphabetical order and emplace leaves an existing entry
  // alone, so each pair keeps its alphabetically first run.
  for (const auto& [run, texts] : texts_of_run)
    for (auto first = texts.begin(); first != texts.end(); ++first)
      for (auto second = std::next(first); second != texts.end(); ++second) runs_of_pair.emplace(std::pair{*first, *second}, run);
  for (const auto& [pair, run] : runs_of_pair) found.echoes.push_back({pair.first, pair.second, run});
  return found;
}

}  // namespace zephon::texts
