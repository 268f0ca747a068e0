// Echoes in composed reports: two paragraphs printed in one report that say the same
// thing, the sentence, formula or image that one reader meets twice. The family rules
// hold each library on its own; only a report shows which paragraphs meet. Two measures:
// - shared runs: a run of five words with at least two words of its own (grammar and
//   slot names aside: "Marte forma un aspetto dissonante" only names its slot);
// - rare pairs: two words of their own next to each other, or with at most two words of
//   grammar or slot names between them ("piano di rientro", "idealizzare chi ama"),
//   that stand in at most three texts of all the libraries: a turn of phrase of a few
//   texts, so two of them printed together say it twice. Looser, and noisier: read each. The reports come from the
// developers' harnesses (bench/report_harness, bench/forecast_harness), run by
// tools/texts/find_echoes over many charts; each printed paragraph is found back in the
// libraries of a folder by its words, so the echo names both places.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "slot_map.h"

namespace zephon::texts {

inline constexpr std::size_t kEchoWords = 5;
inline constexpr std::ptrdiff_t kEchoOwnWords = 2;
inline constexpr std::size_t kPairSpan = 3;       // words from the first of a pair to the second
inline constexpr int kRarePairTexts = 3;

enum class EchoMeasure { kSharedRuns, kRarePairs };

// The pairs of words of their own in words[begin, end), as "first second".
std::vector<std::string> OwnWordPairs(const std::vector<std::string>& words, std::size_t begin, std::size_t end);

// The asked texts of every family, read from the libraries of one folder and found by
// their first words.
class LibraryTexts {
 public:
  explicit LibraryTexts(const std::filesystem::path& folder);

  struct Text {
    const Family* family;
    std::string place;  // "AMEPIASE.MED 14 (nettuno.teso)"
    std::vector<std::string> words;
  };
  const std::vector<Text>& texts() const { return texts_; }
  // The texts whose first kAnchorWords words are these, joined by blanks.
  const std::vector<int>* StartingWith(const std::string& anchor) const;
  // How many texts of all the libraries hold the pair of OwnWordPairs.
  int TextsHolding(const std::string& pair) const;

  static constexpr std::size_t kAnchorWords = 6;

 private:
  std::vector<Text> texts_;
  std::unordered_map<std::string, std::vector<int>> by_anchor_;
  std::unordered_map<std::string, int> texts_holding_pair_;
};

// The reports of a harness's output, each as its lines: a new step begins at the
// listing's banner ("**ORVANTIC**"), and its report after the last chart listing's
// closing line ("**Nodo lunare:"); a file without banner is one report.
std::vector<std::vector<std::string>> SplitReports(std::string_view bytes);

struct Echo {
  int first;   // text numbers in LibraryTexts::texts(), first < second
  int second;
  std::string words;  // the first run or pair they share
};

struct ReportEchoes {
  std::vector<int> printed;  // the texts found in the report, in print order
  std::vector<Echo> echoes;  // one for each pair of different texts that share a run
};

ReportEchoes FindEchoes(const LibraryTexts& libraries, const std::vector<std::string>& report_lines,
                        EchoMeasure measure = EchoMeasure::kSharedRuns);

}  // namespace zephon::texts
