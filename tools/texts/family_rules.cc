#include "family_rules.h"

#include <algorithm>
#include <array>
#include <set>

namespace zephon::texts {
namespace {

// Words of a fault read and kept on purpose, by family folder: the quoted words of the
// fault exactly as the checker prints them.
struct KeptWords {
  std::string_view family;
  std::string_view words;
};
constexpr std::array<KeptWords, 1> kKeptWords{{
    {"natal/esoteric", "lei diventa medicina"},  // a noun: the wound that heals others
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

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&words)[N]) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// The words of a text in small letters, in order. An apostrophe that ends a word is its
// accent and stays ("e'", "piu'"); one before a letter elides ("l'altra": "l", "altra").
std::vector<std::string> Words(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + " ";
  std::vector<std::string> words;
  std::string word;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      continue;
    }
    const bool accent = c == '\'' && !word.empty() && at + 1 < text.size() &&
                        !((text[at + 1] >= 'a' && text[at + 1] <= 'z') || (text[at + 1] >= 'A' && text[at + 1] <= 'Z'));
    if (accent) word += c;
    if (!word.empty()) words.push_back(std::move(word));
    word.clear();
  }
  return words;
}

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

}  // namespace

std::vector<std::string> ReaderSexFaults(const std::vector<WrittenText>& texts) {
  std::vector<std::string> faults;
  for (const WrittenText& text : texts) {
    const std::vector<std::string> words = Words(text.lines);
    for (std::size_t at = 0; at < words.size(); ++at) {
      if (IsOneOf(words[at], kOneSexWords)) faults.push_back(Fault(text, "presumes the reader's sex", words[at]));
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

std::vector<std::string> FamilyRuleFaults(const Family& family, const std::vector<FamilyFile>& files) {
  const std::vector<WrittenText> texts = WrittenTexts(files);
  std::vector<std::string> found;
  for (auto rule : {ReaderSexFaults, GivenNameFaults, RepeatedSentenceFaults}) {
    const std::vector<std::string> faults = rule(texts);
    found.insert(found.end(), faults.begin(), faults.end());
  }
  const std::vector<std::string> formulas = FormulaFaults(files);
  found.insert(found.end(), formulas.begin(), formulas.end());

  std::vector<std::string> faults;
  std::set<std::string_view> kept_and_found;
  for (const std::string& fault : found) {
    const auto kept = std::find_if(std::begin(kKeptWords), std::end(kKeptWords), [&](const KeptWords& kept) {
      return kept.family == family.folder && fault.find("\"" + std::string(kept.words) + "\"") != std::string::npos;
    });
    if (kept == std::end(kKeptWords)) {
      faults.push_back(fault);
    } else {
      kept_and_found.insert(kept->words);
    }
  }
  for (const KeptWords& kept : kKeptWords) {
    if (kept.family == family.folder && !kept_and_found.contains(kept.words))
      faults.push_back(family.folder + ": the kept words \"" + std::string(kept.words) + "\" stand in no text any more");
  }
  return faults;
}

}  // namespace zephon::texts
