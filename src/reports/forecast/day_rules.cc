/*
 * Reads, checks, applies and writes the rules of the one-day forecast. The loader hands the file's
 * text to the parser, which makes one rule of every four lines and stops at the first fault with a
 * message for the operator. A rule's kind number selects a set of separation windows, and the rule
 * holds when the separation falls in one of them. Apart from the loader, the functions work only
 * on their arguments and constant tables.
 */
#include "reports/forecast/day_rules.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "common/number_text.h"
#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {
namespace {

constexpr SeparationWindow kConjunctionWindow{0, 3};
constexpr std::array<SeparationWindow, 4> kHardWindows = {{{42, 48}, {87, 93}, {132, 138}, {177, 180}}};
constexpr std::array<SeparationWindow, 3> kSoftWindows = {{{27, 33}, {57, 63}, {117, 123}}};
// The combined sets pick the single windows by index, so a window added to kHardWindows has to be
// listed here as well.
constexpr std::array<SeparationWindow, 5> kConjunctionOrHardWindows = {
    {kConjunctionWindow, kHardWindows[0], kHardWindows[1], kHardWindows[2], kHardWindows[3]}};
constexpr std::array<SeparationWindow, 4> kConjunctionOrSoftWindows = {
    {kConjunctionWindow, kSoftWindows[0], kSoftWindows[1], kSoftWindows[2]}};

// The number a line begins with (blanks skipped, an optional sign, then a digit), when
// it is whole; nothing for a line that begins otherwise or holds a fraction.
std::optional<int> WholeNumberOfLine(std::string_view line) {
  const std::string text = TrimBlanks(line);
  std::size_t digits = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (digits >= text.size() || !std::isdigit(static_cast<unsigned char>(text[digits]))) return std::nullopt;
  const double value = ReadNumber(text);
  // The limit of one million keeps the cast to int in range.
  if (value != std::floor(value) || std::fabs(value) > 1e6) return std::nullopt;
  return static_cast<int>(value);
}

std::string RuleFault(int rule, std::string_view what) {
  // \xE8 is the Windows-1252 e with a grave accent; the blank after it ends the hex escape, which
  // would otherwise take in a following digit or letter a-f.
  return "Il file \"dati2.sys\" non \xE8 valido alla regola " + std::to_string(rule) + ": " + std::string(what) + ".";
}

}  // namespace

// The spans point at constant tables, so callers may keep them. Any int can be cast to the enum; 6
// and unknown kinds reach the default and get an empty span, with which no rule holds.
std::span<const SeparationWindow> DayRuleWindows(int rule_kind) {
  switch (static_cast<DayRuleKind>(rule_kind)) {
    case DayRuleKind::HardAspect:
      return kHardWindows;
    case DayRuleKind::SoftAspect:
      return kSoftWindows;
    case DayRuleKind::Conjunction:
      return {&kConjunctionWindow, 1};
    case DayRuleKind::ConjunctionOrHard:
      return kConjunctionOrHardWindows;
    case DayRuleKind::ConjunctionOrSoft:
      return kConjunctionOrSoftWindows;
    default:
      return {};
  }
}

// At 91.5 degrees kind 4 holds through the window 87-93, while kind 2 finds none.
bool DayRuleHolds(int rule_kind, double separation_deg) {
  for (const SeparationWindow& window : DayRuleWindows(rule_kind))
    if (window.low_deg <= separation_deg && separation_deg <= window.high_deg) return true;
  return false;
}

DayRuleFile ParseDayRules(std::string_view file_text) {
  DayRuleFile file;
  const std::vector<std::string_view> lines = SplitTextLines(file_text);
  for (int rule = 1; rule <= kDayRuleCount; ++rule) {
    // Rule 87 starts at index 344, so a text of fewer than 348 lines fails the next test at the
    // first rule it cannot fill.
    const std::size_t first = static_cast<std::size_t>((rule - 1) * kDayRuleLines);
    if (first + kDayRuleLines > lines.size()) {
      file.error = RuleFault(rule, "il file finisce prima delle " + std::to_string(kDayRuleCount) + " regole");
      return file;
    }
    std::array<int, kDayRuleLines> values{};
    for (std::size_t k = 0; k < kDayRuleLines; ++k) {
      const std::optional<int> value = WholeNumberOfLine(lines[first + k]);
      if (!value) {
        // Line numbers in the message count from 1: the third line of rule 2 is 4 + 2 + 1 = 7.
        file.error = RuleFault(rule, "la riga " + std::to_string(first + k + 1) + " \"" +
                                         std::string(lines[first + k]) + "\" non \xE8 un numero intero");
        return file;
      }
      values[k] = *value;
    }
    const DayRule parsed{values[0], values[1], values[2], values[3]};
    if (parsed.transitBody < 1 || parsed.transitBody > kDayTransitBodies) {
      file.error = RuleFault(rule, "il pianeta " + std::to_string(parsed.transitBody) + " non \xE8 tra 1 e 10");
    } else if (parsed.natalPoint < 1 || parsed.natalPoint > kDayNatalPoints) {
      file.error = RuleFault(rule, "il punto " + std::to_string(parsed.natalPoint) + " non \xE8 tra 1 e 12");
    } else if (parsed.variantCount < 0) {
      file.error = RuleFault(rule, "il numero di varianti " + std::to_string(parsed.variantCount) + " \xE8 negativo");
    }
    // The rules read before a fault stay in the result, so callers must ask ok() and not whether
    // rules is empty.
    if (!file.ok()) return file;
    file.rules.push_back(parsed);
  }
  return file;
}

DayRuleFile LoadDayRules() {
  const std::optional<std::string> text = platform::ReadWholeFile(kDayRuleFileName);
  if (!text) return {{}, "Manca il file \"dati2.sys\" delle regole della previsione del giorno."};
  return ParseDayRules(*text);
}

// Nothing is checked here: with fewer than 87 rules the result is a file that ParseDayRules
// refuses.
std::string FormatDayRuleFile(std::span<const DayRule> rules) {
  std::string text;
  for (const DayRule& rule : rules) {
    for (int value : {rule.transitBody, rule.natalPoint, rule.ruleKind, rule.variantCount})
      text += std::to_string(value) + "\r\n";
  }
  return text;
}

}  // namespace zephon
