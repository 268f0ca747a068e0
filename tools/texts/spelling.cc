/*
 * Collects the distinct words of ASCII lines and turns a final apostrophe into the accent it
 * encodes. DictionaryWords cuts the words byte by byte; AccentedWord swaps the last vowel for the
 * one AccentedVowel gives, and TakesAcute decides between the two accents of e.
 */
#include "spelling.h"

#include <cctype>
#include <string_view>

namespace zephon::texts {
namespace {

// The cast matters: std::isalpha is undefined for a negative char.
bool IsAsciiLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// The accented vowel, in UTF-8, that a vowel and an apostrophe stand for.
std::string AccentedVowel(char vowel, bool acute) {
  switch (vowel) {
    case 'a': return "\u00e0";
    case 'e': return acute ? "\u00e9" : "\u00e8";
    case 'i': return "\u00ec";
    case 'o': return "\u00f2";
    case 'u': return "\u00f9";
    case 'A': return "\u00c0";
    case 'E': return acute ? "\u00c9" : "\u00c8";
    case 'I': return "\u00cc";
    case 'O': return "\u00d2";
    case 'U': return "\u00d9";
    default: return {};
  }
}

// Gets the word without its apostrophe, in any case; the answer changes only e and E, as the other
// vowels have one accent here.
bool TakesAcute(std::string_view word) {
  std::string lower;
  for (char c : word) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.ends_with("che") || lower == "ne" || lower == "se" || lower.ends_with("tre");
}

// The word before a final apostrophe as the dictionary spells it; empty when the
// apostrophe is no accent ("po'").
std::string AccentedWord(const std::string& word) {
  if (word == "po" || word == "Po" || word.empty()) return {};
  const std::string vowel = AccentedVowel(word.back(), TakesAcute(word));
  if (vowel.empty()) return {};
  return word.substr(0, word.size() - 1) + vowel;
}

}  // namespace

std::set<std::string> DictionaryWords(const std::vector<std::string>& lines) {
  std::set<std::string> words;
  for (const std::string& line : lines) {
    std::string word;
    // Runs one step past the end, where a made-up blank flushes the line's last word.
    for (std::size_t at = 0; at <= line.size(); ++at) {
      const char c = at < line.size() ? line[at] : ' ';
      if (IsAsciiLetter(c)) {
        word += c;
        continue;
      }
      if (c == '\'') {
        // In "dell'anima" the "dell" is cleared without being stored; an apostrophe at the end of
        // the line counts as final.
        const bool elision = at + 1 < line.size() && IsAsciiLetter(line[at + 1]);
        if (!elision) {
          const std::string accented = AccentedWord(word);
          if (!accented.empty()) words.insert(accented);
        }
      } else if (!word.empty()) {
        words.insert(word);
      }
      word.clear();
    }
  }
  return words;
}

}  // namespace zephon::texts
