// The keyed source of the one-day forecast's rules, texts/forecast/day_rules.txt, from
// which data/dati2.sys is written and against which the writer of "testi.ok" lays out
// its blocks (rule j owns the paragraphs after the blocks of rules 1 to j - 1).
//
// Format: text, one rule a line in the order of the rule file; "#" starts a comment
// line; empty lines are ignored. A rule has six fields separated by "|", blanks around
// each field ignored:
//   key | body | point | kind | variants | meaning
//   key       names the rule's paragraphs: small letters, digits, ".", "-"; unique
//   body      sole luna mercurio venere marte giove saturno urano nettuno plutone
//   point     the ten bodies, ascendente, mediocielo
//   kind      dissonante (1), armonico (2), congiunzione (3),
//             congiunzione-o-dissonante (4), congiunzione-o-armonico (5),
//             intestazione (6): a heading for the rules that follow it
//   variants  the rule's paragraphs in "testi.ok", a whole number
//   meaning   a short description of what the paragraphs are about
// A heading's body and point are written to the file but never used: a heading names
// the body of its section and that body's first point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/forecast/day_rules.h"

namespace zephon {

struct DayRuleEntry {
  std::string key;
  DayRule rule;
  std::string meaning;
  int sourceLine = 0;
};

struct DayRuleSource {
  std::vector<DayRuleEntry> entries;
  std::vector<std::string> errors;  // "riga 12: ..." for each line that could not be read
  bool ok() const { return errors.empty(); }
};

DayRuleSource ParseDayRuleSource(std::string_view text);

// What a source must be to ship: exactly 87 rules; every variant count 1 or more; no
// heading last or right after another heading; no two rules of one body and point
// whose windows overlap (the day would print both); a file the forecast's loader
// reads back to the same rules. One message for each fault.
std::vector<std::string> CheckShippedDayRules(const DayRuleSource& source);

// The names the source uses for bodies and points (1-12) and kinds (1-6).
std::string_view DayPointName(int point);
std::string_view DayRuleKindName(int kind);

}  // namespace zephon
