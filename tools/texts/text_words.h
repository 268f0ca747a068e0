// The words of the texts as the family rules and the echo search read them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zephon::texts {

// The words of a text in small letters, in order. An apostrophe that ends a word is its
// accent and stays ("e'", "piu'"); one before a letter elides ("l'altra": "l", "altra").
std::vector<std::string> Words(const std::vector<std::string>& lines);

// A word that says nothing of a phrase's own: grammar (articles, prepositions with and
// without the article, conjunctions, pronouns, possessives, "non", "piu'", "anche",
// "essere" and "avere") or the name of a slot (planets, points and angles, signs,
// elements, houses and their ordinals, aspects and their natures, the child of the
// child report). "con l'Ascendente in" is how every slot is named.
bool NamesASlotOrIsGrammar(std::string_view word);

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&words)[N]) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

}  // namespace zephon::texts
