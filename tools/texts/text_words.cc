/*
 * Cuts text into lowercase words and tells whether a word is mere grammar or slot naming. Words
 * produces the form that NamesASlotOrIsGrammar expects: small ASCII letters, with an accent
 * apostrophe kept at the end. The comparison is exact, against the two tables here and those of
 * key_vocabulary.h, so the entry "piu'" matches only with its apostrophe.
 */
#include "text_words.h"

#include <algorithm>

#include "key_vocabulary.h"

namespace zephon::texts {
namespace {

// Grammar: articles, prepositions with and without the article, conjunctions, pronouns,
// possessives, the commonest adverbs, "essere" and "avere".
constexpr std::string_view kGrammarWords[] = {
    "il",    "lo",   "la",    "i",     "gli",   "le",    "l",     "un",    "uno",   "una",   "di",   "a",
    "da",    "in",   "con",   "su",    "per",   "tra",   "fra",   "del",   "dello", "della", "dei",  "degli",
    "delle", "dell", "al",    "allo",  "alla",  "ai",    "agli",  "alle",  "all",   "dal",   "dallo", "dalla",
    "dai",   "dagli", "dalle", "dall", "nel",   "nello", "nella", "nei",   "negli", "nelle", "nell", "sul",
    "sullo", "sulla", "sui",  "sugli", "sulle", "sull",  "col",   "coi",   "e",     "ed",    "o",    "od",
    "ma",    "che",  "se",    "come",  "lei",   "tu",    "ti",    "si",    "ci",    "ne",    "mi",   "tuo",
    "tua",   "tuoi", "tue",   "suo",   "sua",   "suoi",  "sue",   "e'",    "sei",   "sono",  "era",  "ha",
    "hai",   "hanno", "chi",   "cui",   "non",   "piu'",  "anche", "quando", "dove", "quale", "quali", "questo",
    "questa", "questi", "queste", "quello", "quella", "quelli", "quelle", "ogni", "altro", "altra", "altri", "altre",
    "lui",   "loro",  "se'",   "proprio", "propria", "propri", "proprie"};
// The names of slots beside the planets, signs, elements and house ordinals of
// key_vocabulary.h: the points and angles, houses, aspects and their natures, and the
// child the child report speaks of, whose sex nobody knows ("il bambino o la bambina").
constexpr std::string_view kSlotWords[] = {
    "ascendente",   "discendente",  "medio",       "fondo",       "cielo",        "mediocielo",     "nodo",
    "nodi",         "lunare",       "lunari",      "solare",      "natale",       "natali",         "chirone",
    "vertice",      "lilith",       "fortuna",     "casa",        "case",         "pianeta",        "pianeti",
    "segno",        "segni",        "elemento",    "elementi",    "stellium",     "transito",       "transiti",
    "rivoluzione",  "aspetto",      "aspetti",     "congiunzione", "congiunzioni", "sestile",       "sestili",
    "trigono",      "trigoni",      "quadratura",  "quadrature",  "opposizione",  "opposizioni",    "semiquadrato",
    "sesquiquadrato", "quadrato", "semisestile", "quinconce", "armonico",   "armonica",    "armonici",    "armoniche",    "dissonante",     "dissonanti",
    "tensione",     "bambino",      "bambina",     "figlio",      "figlia"};

}  // namespace

std::vector<std::string> Words(const std::vector<std::string>& lines) {
  std::string text;
  // The blank keeps the last word of a line apart from the first of the next, flushes the final
  // word, and gives an apostrophe at a line's end a following character to be judged by.
  for (const std::string& line : lines) text += line + " ";
  std::vector<std::string> words;
  std::string word;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      continue;
    }
    // An accent needs a word before it and a non-letter after it: "piu' forte" gives "piu'" and
    // "forte", while "l'altra" gives "l" and "altra". An apostrophe with no word before it is
    // dropped.
    const bool accent = c == '\'' && !word.empty() && at + 1 < text.size() &&
                        !((text[at + 1] >= 'a' && text[at + 1] <= 'z') || (text[at + 1] >= 'A' && text[at + 1] <= 'Z'));
    if (accent) word += c;
    if (!word.empty()) words.push_back(std::move(word));
    // A moved-from string has no guaranteed content, so it must be emptied before the next word
    // starts.
    word.clear();
  }
  return words;
}

// The word must already be in small letters: "casa" is found in kSlotWords, "Casa" is not.
bool NamesASlotOrIsGrammar(std::string_view word) {
  const auto names = [&](const auto& table) {
    return std::any_of(table.begin(), table.end(), [&](const auto& entry) { return entry.key == word; });
  };
  bool ordinal = false;
  // The ordinals come from a function, not from a table with keys, so the word is compared with
  // each of the twelve in turn.
  for (int house = 1; house <= 12; ++house) ordinal = ordinal || ItalianOrdinal(house) == word;
  return ordinal || names(kPlanets) || names(kSigns) || names(kElements) || IsOneOf(word, kSlotWords) ||
         IsOneOf(word, kGrammarWords);
}

}  // namespace zephon::texts
