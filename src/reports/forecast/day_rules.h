// The rule file "dati2.sys" of the one-day forecast: which transit of the day, to which
// natal point, in which kind of aspect, asks for a paragraph of "testi.ok".
//
// Layout: 87 rules of four text lines each (CR LF), one whole number a line:
//   1  transiting body, 1 Sun .. 10 Pluto (the order of "effe.dat")
//   2  natal point, 1 Sun .. 10 Pluto, 11 Ascendant, 12 Midheaven
//   3  kind (DayRuleKind); any other whole number is a rule that never holds
//   4  variant count: the rule's paragraphs in "testi.ok", 0 or more
// Lines after the 348th are not read. A heading rule's body and point are not used
// but must lie in their ranges like any other.
//
// "testi.ok" follows the rules: paragraphs 1-3 are the introductions, then each rule,
// heading rules included, owns the next variantCount paragraphs in rule order.
//
// The file comes with the program (data/dati2.sys, written from
// texts/forecast/day_rules.txt by make_day_rules); FormatDayRuleFile is its writer.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zephon {

inline constexpr std::string_view kDayRuleFileName = "dati2.sys";
inline constexpr int kDayRuleCount = 87;
inline constexpr int kDayRuleLines = 4;
inline constexpr int kDayTransitBodies = 10;
inline constexpr int kDayNatalPoints = 12;
inline constexpr int kDayIntroductions = 3;

enum class DayRuleKind {
  HardAspect = 1,  // semisquare, square, sesquiquadrate, opposition
  SoftAspect = 2,  // semisextile, sextile, trine
  Conjunction = 3,
  ConjunctionOrHard = 4,
  ConjunctionOrSoft = 5,
  Heading = 6,  // never tested: a heading paragraph for the hits that follow
};

struct DayRule {
  int transitBody = 1;
  int natalPoint = 1;
  int ruleKind = 1;  // a DayRuleKind value, or any other whole number
  int variantCount = 0;
  friend bool operator==(const DayRule&, const DayRule&) = default;
};

// A window of separations, both bounds included, in degrees (0 to 180).
struct SeparationWindow {
  double low_deg, high_deg;
};

// The windows of a kind: each aspect's angle +-3 degrees (the opposition 177 to 180);
// none for a heading or a kind outside 1-5.
std::span<const SeparationWindow> DayRuleWindows(int rule_kind);
// Whether a separation lies in one of the kind's windows.
bool DayRuleHolds(int rule_kind, double separation_deg);

struct DayRuleFile {
  std::vector<DayRule> rules;
  std::string error;  // empty when the 87 rules were read; else the operator's message
  bool ok() const { return error.empty(); }
};

// The rules of a rule file's contents, every line checked.
DayRuleFile ParseDayRules(std::string_view file_text);
// The rules of "dati2.sys" in the current folder; a missing file is an error too.
DayRuleFile LoadDayRules();

// The contents of a rule file holding `rules`, in the layout above.
std::string FormatDayRuleFile(std::span<const DayRule> rules);

}  // namespace zephon
