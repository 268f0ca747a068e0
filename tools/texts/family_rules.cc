#include "family_rules.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "key_vocabulary.h"
#include "text_words.h"

namespace zephon::texts {
namespace {

enum class FamilyRule {
  kReaderSex,
  kGivenNames,
  kRepeatedSentences,
  kFormulas,
  kUsualHouse,
  kDatePointers,
  kSharedPhrases,
  kFeminineForChi,
};

// Every rule, in the order its faults are told.
constexpr FamilyRule kRules[] = {
    FamilyRule::kReaderSex,
    FamilyRule::kGivenNames,
    FamilyRule::kRepeatedSentences,
    FamilyRule::kFormulas,
    FamilyRule::kUsualHouse,
    FamilyRule::kDatePointers,
    FamilyRule::kSharedPhrases,
    FamilyRule::kFeminineForChi,
};

// Words of a fault read and kept on purpose, by rule and family folder: the quoted words
// of the fault exactly as the checker prints them.
struct KeptWords {
  FamilyRule rule;
  std::string_view family;
  std::string_view words;
};
constexpr std::array<KeptWords, 1> kKeptWords{{
    {FamilyRule::kReaderSex, "natal/esoteric", "lei diventa medicina"},  // a noun: the wound that heals others
}};

constexpr std::string_view kOneSexWords[] = {
    "rossetto", "rossetti", "gonna",    "gonne",     "minigonna", "pizzo",    "pizzi",    "collant",
    "tacchi",   "reggiseno", "reggiseni", "borsetta", "borsette", "pochette", "mascara",  "fard",
    "ombretto", "ombretti",  "perle",     "cravatta", "cravatte", "barba",    "barbe",    "baffi",
    "dopobarba", "rasatura"};

constexpr std::string_view kGivenNames[] = {
    "Luca",     "Sofia",    "Marco",     "Giulia",   "Anna",     "Paolo",    "Maria",    "Giovanni",
    "Francesca", "Andrea",  "Chiara",    "Matteo",   "Laura",    "Giuseppe", "Sara",     "Alessandro",
    "Martina",  "Lorenzo",  "Elena",     "Davide",   "Valentina", "Simone",  "Federica", "Stefano",
    "Silvia",   "Roberto",  "Alessia",   "Francesco", "Giorgia", "Antonio",  "Aurora",   "Leonardo",
    "Alice",    "Riccardo", "Beatrice",  "Tommaso",  "Emma",     "Pietro",   "Ginevra",  "Filippo",
    "Greta",    "Gabriele", "Noemi",     "Michele",  "Camilla",  "Edoardo",  "Irene",    "Mattia",
    "Elisa",    "Daniele",  "Marta",     "Carlo",    "Paola",    "Mario",    "Rosa",     "Luigi",
    "Franca",   "Giorgio",  "Lucia",     "Enrico",   "Carla",    "Sergio",   "Rita",     "Fabio",
    "Monica",   "Alberto",  "Cristina",  "Massimo",  "Barbara",  "Nicola",   "Giacomo",  "Bianca",
    "Emanuele", "Ilaria",   "Samuele",   "Viola"};

// The verbs after which a word describes the reader: the formal "lei" of the natal
// reports and the "tu" of the forecasts and of what a parent says to a child. Subjunctives
// such as "resti" and "diventi" are left out: they serve a third person as often.
constexpr std::string_view kLeiVerbs[] = {"e'",  "era",   "sara'",  "sarebbe", "sia",      "fosse",
                                                        "resta", "rimane", "appare", "sembra", "diventa", "diventera'"};
constexpr std::string_view kLeiReflexiveVerbs[] = {"sente",  "sentira'", "sentiva", "sentirebbe",
                                                                "mostra", "scopre",   "ritrova", "trova"};
constexpr std::string_view kTuVerbs[] = {"sei", "eri", "sarai", "saresti", "diventerai"};
constexpr std::string_view kTuReflexiveVerbs[] = {"senti",  "sentirai", "sentiresti", "mostri",
                                                               "scopri", "ritrovi",  "trovi",      "sei"};

// "per lei e' ..." and "con lei si sente ...": "lei" is not the subject.
constexpr std::string_view kPrepositions[] = {"per", "con", "in",    "a",      "da",   "su",
                                                            "tra", "fra", "di",    "verso",  "senza", "come",
                                                            "che", "dopo", "presso", "contro"};
// "chi sei", "come ti senti", "chi lei sia": the clause ends with the verb.
constexpr std::string_view kClauseOpeners[] = {"chi", "come", "dove", "cosa", "quanto", "quale", "che"};
// "a sei anni", "per sei mesi": the number.
constexpr std::string_view kBeforeNumberSix[] = {"a",   "i",   "dei",  "ai",  "dai",
                                                               "fra", "tra", "dopo", "per", "sui"};
constexpr std::string_view kAfterNumberSix[] = {"anni", "mesi", "settimane", "giorni", "ore",
                                                              "o",    "e",    "volte",     "minuti", "mesi,"};
// Between the verb and the word it describes.
constexpr std::string_view kAdverbs[] = {
    "molto", "piu'",   "meno",    "cosi'",   "spesso",         "gia'",          "sempre",   "anche",   "ben",
    "assai", "davvero", "troppo", "poco",    "particolarmente", "naturalmente", "tanto",    "forse",   "ancora",
    "oggi",  "ora",    "subito",  "facilmente", "proprio",      "abbastanza",   "non",      "ne",      "ci"};
// Words ending in "a" or "o" that agree with nobody.
constexpr std::string_view kNeutralWords[] = {
    "una",    "un",     "uno",    "la",     "lo",     "il",     "i",      "gli",    "le",      "in",     "a",
    "da",     "di",     "per",    "con",    "su",     "tra",    "fra",    "come",   "dentro",  "fuori",  "sopra",
    "sotto",  "dopo",   "prima",  "contro", "verso",  "quanto", "insieme", "invece", "qua",    "qui",    "questa",
    "questo", "quella", "quello", "nella",  "nel",    "della",  "del",    "alla",   "al",     "qualcosa", "qualcuno"};

std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string joined;
  for (std::size_t w = from; w < to; ++w) joined += (joined.empty() ? "" : " ") + words[w];
  return joined;
}

std::string Fault(const WrittenText& text, std::string_view rule, const std::string& words) {
  return text.place + ": " + std::string(rule) + ": \"" + words + "\"";
}

// Where the word describing the reader stands after words[at], or 0 when words[at] opens
// no such phrase.
std::size_t DescribedWordAt(const std::vector<std::string>& words, std::size_t at) {
  const auto word = [&](std::size_t n) -> std::string_view {
    if (n < words.size()) return words[n];
    return {};
  };
  const std::string_view before = at > 0 ? word(at - 1) : std::string_view();
  std::size_t described = 0;
  if (word(at) == "lei" && !IsOneOf(before, kPrepositions) && !IsOneOf(before, kClauseOpeners)) {
    if (IsOneOf(word(at + 1), kLeiVerbs)) described = at + 2;
    if (word(at + 1) == "si" && IsOneOf(word(at + 2), kLeiReflexiveVerbs)) described = at + 3;
  } else if (IsOneOf(word(at), kTuVerbs) && !IsOneOf(before, kClauseOpeners)) {
    const bool number_six = word(at) == "sei" && (IsOneOf(before, kBeforeNumberSix) || IsOneOf(word(at + 1), kAfterNumberSix));
    if (!number_six) described = at + 1;
  } else if (word(at) == "ti" && IsOneOf(word(at + 1), kTuReflexiveVerbs) && !IsOneOf(before, kClauseOpeners)) {
    described = at + 2;
  }
  if (described == 0) return 0;
  while (described < words.size() && IsOneOf(word(described), kAdverbs)) ++described;
  return described < words.size() ? described : 0;
}

bool AgreesWithOneSex(std::string_view word) {
  return (word.ends_with('a') || word.ends_with('o')) && !IsOneOf(word, kNeutralWords);
}

// The words of each sentence of a text: a full stop, a question or exclamation mark, a
// semicolon or a colon ends one.
std::vector<std::vector<std::string>> SentenceWords(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + " ";
  std::vector<std::vector<std::string>> sentences;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = std::min(text.find_first_of(".!?;:", from), text.size());
    std::vector<std::string> words = Words({text.substr(from, end - from)});
    if (!words.empty()) sentences.push_back(std::move(words));
    from = end + 1;
  }
  return sentences;
}

// A stretch of words: the first and one past the last.
struct WordSpan {
  std::size_t from = 0, to = 0;
};

// Where `phrase` (words in small letters, one blank between) stands in `words`.
std::vector<WordSpan> PlacesOf(const std::vector<std::string>& words, std::string_view phrase) {
  const std::vector<std::string> wanted = Words({std::string(phrase)});
  std::vector<WordSpan> places;
  for (std::size_t at = 0; at + wanted.size() <= words.size(); ++at)
    if (std::equal(wanted.begin(), wanted.end(), words.begin() + static_cast<std::ptrdiff_t>(at)))
      places.push_back({at, at + wanted.size()});
  return places;
}

template <std::size_t N>
std::vector<WordSpan> PlacesOfAny(const std::vector<std::string>& words, const std::string_view (&phrases)[N]) {
  std::vector<WordSpan> places;
  for (std::string_view phrase : phrases) {
    const std::vector<WordSpan> found = PlacesOf(words, phrase);
    places.insert(places.end(), found.begin(), found.end());
  }
  return places;
}

// What says that a thing happens often or as a rule.
constexpr std::string_view kLikelihoodWords[] = {
    "spesso",       "sovente",       "di solito",      "solitamente",      "di norma",     "normalmente",
    "in genere",    "generalmente",  "per lo piu'",    "perlopiu'",        "di frequente", "frequente",
    "frequentemente", "abitualmente", "tipicamente",   "probabilmente",    "probabilita'", "volentieri",
    "tende",        "tendono",       "quasi sempre",   "piu' delle volte", "maggior parte", "in gran parte",
    "non di rado",  "di regola"};
// The angles a Sun read through the Ascendant may be said to stand near.
constexpr std::string_view kAnglesBeyondTheAscendant[] = {"medio cielo", "mediocielo", "fondo cielo", "discendente"};

bool IsSign(std::string_view word) {
  return std::any_of(kSigns.begin(), kSigns.end(), [&](const SignWords& sign) { return sign.key == word; });
}

// "sole.leone.ascendente.pesci".
bool IsSunThroughAscendantKey(std::string_view key) {
  std::vector<std::string_view> levels;
  for (std::size_t from = 0, dot = 0; dot != std::string_view::npos; from = dot + 1) {
    dot = key.find('.', from);
    levels.push_back(key.substr(from, dot == std::string_view::npos ? dot : dot - from));
  }
  return levels.size() == 4 && levels[0] == "sole" && IsSign(levels[1]) && levels[2] == "ascendente" &&
         IsSign(levels[3]);
}

// A house by its ordinal ("quinta casa") or an angle other than the Ascendant.
std::vector<WordSpan> HousesAndAngles(const std::vector<std::string>& words) {
  std::vector<WordSpan> places = PlacesOfAny(words, kAnglesBeyondTheAscendant);
  for (int house = 1; house <= 12; ++house) {
    const std::vector<WordSpan> found = PlacesOf(words, std::string(ItalianOrdinal(house)) + " casa");
    places.insert(places.end(), found.begin(), found.end());
  }
  return places;
}

// A pointer to the printed dates: an article (or an articled preposition), a word of
// time, and a participle that points, perhaps after "qui" or "sopra" ("nelle date sopra
// indicate"); or the word of time and "sopra" alone ("le date qui sopra").
constexpr std::string_view kArticles[] = {
    "il",  "lo",   "la",   "i",     "gli",  "le",    "l",     "nel",   "nello", "nella", "nei",  "negli",
    "nelle", "nell", "del", "dello", "della", "dei",  "degli", "delle", "dell",  "al",    "allo", "alla",
    "ai",  "agli", "alle", "all",   "dal",  "dalla", "dai",   "dalle", "sul",   "sulla", "sui",  "sulle"};
constexpr std::string_view kWordsOfTime[] = {
    "data",      "date",    "giorno",  "giorni", "giornata", "giornate",   "periodo",    "periodi",  "settimana",
    "settimane", "momento", "momenti", "fase",   "fasi",     "intervallo", "intervalli", "finestra", "finestre"};
// Each followed by one of "o", "a", "i", "e".
constexpr std::string_view kPointingStems[] = {"indicat", "segnat",     "elencat",   "riportat",  "citat",
                                               "stampat", "mostrat",    "annotat",   "evidenziat", "menzionat",
                                               "precisat", "sopraindicat", "suddett", "scritt"};
constexpr std::string_view kByPrepositions[] = {"da", "dal", "dallo", "dalla", "dai", "dagli", "dalle", "dall"};

bool IsPointingWord(std::string_view word) {
  if (word.size() < 2 || std::string_view("oaie").find(word.back()) == std::string_view::npos) return false;
  word.remove_suffix(1);
  return IsOneOf(word, kPointingStems);
}

// The words of the first pointer to the printed dates in `words`; empty when none.
std::string FirstDatePointer(const std::vector<std::string>& words) {
  for (std::size_t at = 1; at + 1 < words.size(); ++at) {
    if (!IsOneOf(words[at], kWordsOfTime) || !IsOneOf(words[at - 1], kArticles)) continue;
    std::size_t end = at + 1;
    bool above = false;
    while (end < words.size() && end <= at + 2 && (words[end] == "qui" || words[end] == "sopra")) {
      above = above || words[end] == "sopra";
      ++end;
    }
    if (end < words.size() && IsPointingWord(words[end])) {
      // "giorni segnati dalla stanchezza": marked by something, not pointed to.
      const bool marked_by = end + 1 < words.size() && IsOneOf(words[end + 1], kByPrepositions);
      if (!marked_by) return Joined(words, at - 1, end + 1);
    }
    if (above) return Joined(words, at - 1, end);
  }
  return {};
}

// The libraries that describe one partner in the third person, "chi ha ...".
constexpr std::string_view kThirdPersonLibraries[] = {"soleasci.cop", "lunaasci.cop", "veneasci.cop"};
// A feminine pronoun joined to an infinitive ("chiuderla", "insegnarle") or a gerund
// ("facendola"), and the words that only end so.
constexpr std::string_view kFeminineEnclitics[] = {"arla", "erla", "irla", "orla",   "arle",   "erle",
                                                   "irle", "orle", "andola", "endola", "andole", "endole"};
constexpr std::string_view kEndingLikeAnEnclitic[] = {"parla", "perla", "perle", "merla", "ciarle", "gondola"};
// The singular verbs a pronoun for a person most often stands before, that no article
// would: "la rende", "le serve" (the maids, "le serve", are no word of these texts).
constexpr std::string_view kVerbsAfterAPronoun[] = {
    "fa",      "rende",    "serve",    "piace",  "spegne",  "spinge", "frena",  "chiude", "trattiene", "rianima",
    "protegge", "protegga", "invita",  "ricordi", "mette",  "tocca",  "lascia", "tiene",  "attrae",    "attira",
    "riporta", "aiuta",    "rassicura", "chiede", "dice",    "vede",   "sembra", "pare",   "ama",       "conosce",
    "accoglie"};
// Feminine nouns after "la" that end as a plural verb, and plurals in "-a" after "le".
constexpr std::string_view kNounsEndingLikeAPluralVerb[] = {"mano"};
constexpr std::string_view kPluralsInA[] = {"braccia", "labbra", "uova",  "dita",      "ossa",
                                            "ginocchia", "lenzuola", "mura", "membra", "urla",
                                            "grida", "centinaia", "migliaia", "paia"};
// What stands before a pronoun and never before an article.
constexpr std::string_view kBeforeAPronounOnly[] = {"non", "chi"};
// "si sente", "sentirsi": what follows describes the subject.
constexpr std::string_view kSelfDescribingInfinitives[] = {"sentirsi", "mostrarsi", "scoprirsi", "ritrovarsi"};

bool EndsWithAny(std::string_view word, std::span<const std::string_view> endings) {
  return std::any_of(endings.begin(), endings.end(),
                     [&](std::string_view ending) { return word.size() > ending.size() && word.ends_with(ending); });
}

// "la" or "le" at words[at] is a pronoun before a verb.
bool IsFemininePronounBeforeAVerb(const std::vector<std::string>& words, std::size_t at) {
  const std::string_view word = words[at];
  if ((word != "la" && word != "le") || at + 1 >= words.size()) return false;
  const std::string_view next = words[at + 1];
  if (at > 0 && IsOneOf(words[at - 1], kBeforeAPronounOnly)) return true;
  const bool plural_verb = next.ends_with("ano") || next.ends_with("ono") || next.ends_with("nno");
  if (plural_verb && !IsOneOf(next, kNounsEndingLikeAPluralVerb)) return true;
  if (next.ends_with("isce")) return true;
  if (word == "le" && next.ends_with('a') && !IsOneOf(next, kPluralsInA) && !IsOneOf(next, kNeutralWords)) return true;
  return IsOneOf(next, kVerbsAfterAPronoun);
}

// Where the word describing the subject stands after words[at] ("si sente", "sentirsi"),
// or 0.
std::size_t SelfDescribedWordAt(const std::vector<std::string>& words, std::size_t at) {
  std::size_t described = 0;
  if (words[at] == "si" && at + 1 < words.size() && IsOneOf(words[at + 1], kLeiReflexiveVerbs)) described = at + 2;
  if (IsOneOf(words[at], kSelfDescribingInfinitives)) described = at + 1;
  if (described == 0) return 0;
  while (described < words.size() && IsOneOf(words[described], kAdverbs)) ++described;
  return described < words.size() ? described : 0;
}

}  // namespace

std::vector<std::string> ReaderSexFaults(const std::vector<WrittenText>& texts) {
  // "lei stessa", "te stesso": the reader's own self agrees with one sex.
  constexpr std::string_view kReaderPronouns[] = {"lei", "te", "tu"};
  constexpr std::string_view kSelfWords[] = {"stesso", "stessa"};
  std::vector<std::string> faults;
  for (const WrittenText& text : texts) {
    const std::vector<std::string> words = Words(text.lines);
    for (std::size_t at = 0; at < words.size(); ++at) {
      if (IsOneOf(words[at], kOneSexWords)) faults.push_back(Fault(text, "presumes the reader's sex", words[at]));
      if (IsOneOf(words[at], kReaderPronouns) && at + 1 < words.size() && IsOneOf(words[at + 1], kSelfWords))
        faults.push_back(Fault(text, "agrees with one sex", Joined(words, at, at + 2)));
      const std::size_t described = DescribedWordAt(words, at);
      if (described != 0 && AgreesWithOneSex(words[described]))
        faults.push_back(Fault(text, "agrees with one sex", Joined(words, at, described + 1)));
    }
  }
  return faults;
}

std::vector<std::string> GivenNameFaults(const std::vector<WrittenText>& texts) {
  std::vector<std::string> faults;
  for (const WrittenText& text : texts) {
    std::string all;
    for (const std::string& line : text.lines) all += " " + line + " ";
    for (std::string_view name : kGivenNames) {
      for (std::size_t at = all.find(name); at != std::string::npos; at = all.find(name, at + 1)) {
        const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
        if (!is_letter(all[at - 1]) && !is_letter(all[at + name.size()])) {
          faults.push_back(Fault(text, "names a person", std::string(name)));
          break;
        }
      }
    }
  }
  return faults;
}

std::vector<std::string> RepeatedSentenceFaults(const std::vector<WrittenText>& texts) {
  constexpr std::size_t kSentenceWords = 8;
  std::vector<std::string> faults;
  for (const WrittenText& text : texts) {
    const std::vector<std::string> words = Words(text.lines);
    std::set<std::string> runs;
    for (std::size_t at = 0; at + kSentenceWords <= words.size(); ++at) {
      const std::string run = Joined(words, at, at + kSentenceWords);
      if (!runs.insert(run).second) {
        faults.push_back(Fault(text, "says twice", run));
        break;
      }
    }
  }
  return faults;
}

std::vector<std::string> FormulaFaults(const std::vector<FamilyFile>& files) {
  constexpr int kFormulaWords = 6;
  const int text_count = static_cast<int>(WrittenTexts(files).size());
  // More than one text in twenty (the smallest count above 5 per cent), and never one
  // text alone.
  return SharedRuns(files, {.words = kFormulaWords, .paragraphs = std::max(2, text_count / 20 + 1)});
}

std::vector<std::string> UsualHouseFaults(const std::vector<WrittenText>& texts) {
  constexpr std::size_t kMostWordsBetween = 6;
  std::vector<std::string> faults;
  for (const WrittenText& text : texts) {
    if (!IsSunThroughAscendantKey(text.key)) continue;
    for (const std::vector<std::string>& words : SentenceWords(text.lines)) {
      const std::vector<WordSpan> houses = HousesAndAngles(words);
      const std::vector<WordSpan> likelihoods = PlacesOfAny(words, kLikelihoodWords);
      std::optional<WordSpan> nearest;
      for (const WordSpan& house : houses) {
        for (const WordSpan& likelihood : likelihoods) {
          const WordSpan span{std::min(house.from, likelihood.from), std::max(house.to, likelihood.to)};
          const std::size_t between = span.to - span.from - (house.to - house.from) - (likelihood.to - likelihood.from);
          if (between <= kMostWordsBetween && (!nearest || span.to - span.from < nearest->to - nearest->from))
            nearest = span;
        }
      }
      if (nearest) faults.push_back(Fault(text, "guesses the Sun's house", Joined(words, nearest->from, nearest->to)));
    }
  }
  return faults;
}

std::vector<std::string> DatePointerFaults(const std::vector<WrittenText>& texts) {
  std::vector<std::pair<const WrittenText*, std::string>> pointers;
  for (const WrittenText& text : texts) {
    if (std::string pointer = FirstDatePointer(Words(text.lines)); !pointer.empty())
      pointers.emplace_back(&text, std::move(pointer));
  }
  // One text in five may point.
  if (pointers.size() * 5 <= texts.size()) return {};
  const std::string rule = "points to the printed dates (" + std::to_string(pointers.size()) + " of the family's " +
                           std::to_string(texts.size()) + " texts do, one in five may)";
  std::vector<std::string> faults;
  for (const auto& [text, pointer] : pointers) faults.push_back(Fault(*text, rule, pointer));
  return faults;
}

std::vector<std::string> SharedPhraseFaults(const std::vector<FamilyFile>& files) {
  constexpr std::size_t kPhraseWords = 4;
  constexpr std::size_t kMostLibraries = 10;
  // For each run, the first place of it in each library that holds it.
  std::map<std::string, std::vector<std::string>> places_of_run;
  std::vector<std::string> runs_in_order;
  for (const FamilyFile& file : files) {
    std::set<std::string> runs_of_library;
    for (const WrittenText& text : WrittenTexts({file})) {
      const std::vector<std::string> words = Words(text.lines);
      for (std::size_t at = 0; at + kPhraseWords <= words.size(); ++at) {
        const auto run_begin = words.begin() + static_cast<std::ptrdiff_t>(at);
        if (std::all_of(run_begin, run_begin + kPhraseWords, NamesASlotOrIsGrammar)) continue;
        std::string run = Joined(words, at, at + kPhraseWords);
        if (!runs_of_library.insert(run).second) continue;
        std::vector<std::string>& places = places_of_run[run];
        if (places.empty()) runs_in_order.push_back(run);
        places.push_back(text.place);
      }
    }
  }
  std::vector<std::string> faults;
  std::set<std::vector<std::string>> told;
  for (const std::string& run : runs_in_order) {
    const std::vector<std::string>& places = places_of_run[run];
    if (places.size() <= kMostLibraries) continue;
    std::vector<std::string> libraries;
    for (const std::string& place : places) libraries.push_back(place.substr(0, place.find(' ')));
    if (!told.insert(libraries).second) continue;
    std::string where;
    for (const std::string& place : places) where += (where.empty() ? "" : ", ") + place;
    faults.push_back("the words \"" + run + "\" stand in " + std::to_string(places.size()) +
                     " of the family's libraries: " + where);
  }
  return faults;
}

std::vector<std::string> FeminineForChiFaults(const std::vector<WrittenText>& texts) {
  std::vector<std::string> faults;
  for (const WrittenText& text : texts) {
    const std::string_view library = std::string_view(text.place).substr(0, text.place.find(' '));
    if (!IsOneOf(library, kThirdPersonLibraries)) continue;
    const std::vector<std::string> words = Words(text.lines);
    const auto fault = [&](std::size_t from, std::size_t to) {
      faults.push_back(Fault(text, "feminine for a partner named as chi", Joined(words, from, to)));
    };
    for (std::size_t at = 0; at < words.size(); ++at) {
      const std::string& word = words[at];
      // From here on "la", "le" and the feminine agree with "persona".
      if (word == "questa" && at + 1 < words.size() && words[at + 1] == "persona") break;
      if (word == "lei") fault(at, at + 1);
      if (EndsWithAny(word, kFeminineEnclitics) && !IsOneOf(word, kEndingLikeAnEnclitic)) fault(at, at + 1);
      if (IsFemininePronounBeforeAVerb(words, at)) fault(at, at + 2);
      const std::size_t described = SelfDescribedWordAt(words, at);
      if (described != 0 && words[described].ends_with('a') && AgreesWithOneSex(words[described]))
        fault(at, described + 1);
    }
  }
  return faults;
}

namespace {

std::vector<std::string> RuleFaults(FamilyRule rule, const std::vector<FamilyFile>& files,
                                    const std::vector<WrittenText>& texts) {
  switch (rule) {
    case FamilyRule::kReaderSex: return ReaderSexFaults(texts);
    case FamilyRule::kGivenNames: return GivenNameFaults(texts);
    case FamilyRule::kRepeatedSentences: return RepeatedSentenceFaults(texts);
    case FamilyRule::kFormulas: return FormulaFaults(files);
    case FamilyRule::kUsualHouse: return UsualHouseFaults(texts);
    case FamilyRule::kDatePointers: return DatePointerFaults(texts);
    case FamilyRule::kSharedPhrases: return SharedPhraseFaults(files);
    case FamilyRule::kFeminineForChi: return FeminineForChiFaults(texts);
  }
  return {};
}

}  // namespace

std::vector<std::string> FamilyRuleFaults(const Family& family, const std::vector<FamilyFile>& files) {
  const std::vector<WrittenText> texts = WrittenTexts(files);
  std::vector<std::string> faults;
  std::set<const KeptWords*> kept_and_found;
  for (FamilyRule rule : kRules) {
    for (const std::string& fault : RuleFaults(rule, files, texts)) {
      const auto kept = std::find_if(std::begin(kKeptWords), std::end(kKeptWords), [&](const KeptWords& kept) {
        return kept.rule == rule && kept.family == family.folder &&
               fault.find("\"" + std::string(kept.words) + "\"") != std::string::npos;
      });
      if (kept == std::end(kKeptWords)) {
        faults.push_back(fault);
      } else {
        kept_and_found.insert(&*kept);
      }
    }
  }
  for (const KeptWords& kept : kKeptWords) {
    if (kept.family == family.folder && !kept_and_found.contains(&kept))
      faults.push_back(family.folder + ": the kept words \"" + std::string(kept.words) + "\" stand in no text any more");
  }
  return faults;
}

}  // namespace zephon::texts
