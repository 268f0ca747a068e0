/*
 * Turns the text of the day rules into numbered rules and tests whether the set is fit to ship.
 * ParseDayRuleSource passes the lines that are neither blank nor comments to ParseEntry and
 * gathers either an entry or a message with its line number, so one run reports the faults of many
 * lines. CheckShippedDayRules then judges the entries together: their number, the headings,
 * overlapping windows and a trip through the rule file's format. It sees only entries that could
 * be read, so call it once the source is ok().
 */
#include "day_rule_source.h"

#include <array>
#include <optional>
#include <set>

#include "common/text_case.h"

namespace zephon {
namespace {

// A name's position is its number in DayRule, so reordering the table changes what is written. The
// blank entry 0 makes the numbers start at 1.
constexpr std::array<std::string_view, kDayNatalPoints + 1> kPointNames = {
    "",        "sole",  "luna",    "mercurio", "venere",     "marte",     "giove",
    "saturno", "urano", "nettuno", "plutone",  "ascendente", "mediocielo"};
constexpr std::array<std::string_view, 7> kKindNames = {"",
                                                        "dissonante",
                                                        "armonico",
                                                        "congiunzione",
                                                        "congiunzione-o-dissonante",
                                                        "congiunzione-o-armonico",
                                                        "intestazione"};
constexpr std::size_t kFields = 6;

// The search starts at 1, so an empty field does not match the blank entry 0. Names past `last`
// count as unknown, which lets one table serve both bodies and points.
template <std::size_t N>
std::optional<int> IndexOfName(const std::array<std::string_view, N>& names, std::string_view name, int last) {
  for (int i = 1; i <= last; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return std::nullopt;
}

// Empty fields are kept, so "a||b" gives three and a closing bar adds an empty one. A bar inside
// the meaning therefore raises the count and the line is refused.
std::vector<std::string> SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = line.find('|', start);
    fields.push_back(
        TrimBlanks(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start)));
    if (bar == std::string_view::npos) return fields;
    start = bar + 1;
  }
}

bool IsKeyText(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-')) return false;
  return true;
}

// Digits only, so a sign is refused, and at most three of them, so the value stays within 999 and
// cannot overflow. Zero passes here and is reported by CheckShippedDayRules.
std::optional<int> CountOf(std::string_view text) {
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The entry of one rule line, or the reason it cannot be read.
std::optional<DayRuleEntry> ParseEntry(std::string_view line, std::string& error) {
  const std::vector<std::string> f = SplitFields(line);
  if (f.size() != kFields) {
    error = "servono 6 campi separati da \"|\", ce ne sono " + std::to_string(f.size());
    return std::nullopt;
  }
  const auto body = IndexOfName(kPointNames, f[1], kDayTransitBodies);
  const auto point = IndexOfName(kPointNames, f[2], kDayNatalPoints);
  const auto kind = IndexOfName(kKindNames, f[3], static_cast<int>(DayRuleKind::Heading));
  const auto count = CountOf(f[4]);
  // The fields are tested from left to right and only the first fault of a line is reported.
  if (!IsKeyText(f[0]))
    error = "chiave \"" + f[0] + "\" non valida";
  else if (!body)
    error = "corpo \"" + f[1] + "\" sconosciuto";
  else if (!point)
    error = "punto \"" + f[2] + "\" sconosciuto";
  else if (!kind)
    error = "tipo \"" + f[3] + "\" sconosciuto";
  else if (!count)
    error = "varianti \"" + f[4] + "\" non \xE8 un numero intero";
  else if (f[5].empty())
    error = "manca il significato";
  // An empty `error` means success, so the caller must pass it in empty.
  if (!error.empty()) return std::nullopt;
  return DayRuleEntry{f[0], DayRule{*body, *point, *kind, *count}, f[5], 0};
}

bool IsHeading(const DayRule& rule) { return rule.ruleKind == static_cast<int>(DayRuleKind::Heading); }

// Both ends belong to a window, so windows that merely touch overlap: 0 to 8 and 8 to 20 share the
// separation 8.
bool WindowsOverlap(const DayRule& a, const DayRule& b) {
  for (const SeparationWindow& x : DayRuleWindows(a.ruleKind))
    for (const SeparationWindow& y : DayRuleWindows(b.ruleKind))
      if (x.low_deg <= y.high_deg && y.low_deg <= x.high_deg) return true;
  return false;
}

}  // namespace

// A number outside the table gives an empty name.
std::string_view DayPointName(int point) {
  return point >= 1 && point <= kDayNatalPoints ? kPointNames[static_cast<std::size_t>(point)] : "";
}

std::string_view DayRuleKindName(int kind) {
  return kind >= 1 && kind <= static_cast<int>(DayRuleKind::Heading) ? kKindNames[static_cast<std::size_t>(kind)] : "";
}

DayRuleSource ParseDayRuleSource(std::string_view text) {
  DayRuleSource source;
  std::set<std::string> keys;
  int line_number = 0;
  for (const std::string_view line : SplitTextLines(text)) {
    // Skipped lines are counted too, so that the number in a message matches the text file.
    ++line_number;
    if (TrimBlanks(line).empty() || TrimBlanks(line)[0] == '#') continue;
    std::string error;
    std::optional<DayRuleEntry> entry = ParseEntry(line, error);
    // Only a line that parsed claims its key. Of two equal keys the first entry stays and the
    // later line gets the message.
    if (entry && !keys.insert(entry->key).second) error = "chiave \"" + entry->key + "\" ripetuta";
    if (!error.empty()) {
      source.errors.push_back("riga " + std::to_string(line_number) + ": " + error);
      continue;
    }
    entry->sourceLine = line_number;
    source.entries.push_back(std::move(*entry));
  }
  return source;
}

std::vector<std::string> CheckShippedDayRules(const DayRuleSource& source) {
  std::vector<std::string> faults;
  const auto& entries = source.entries;
  if (static_cast<int>(entries.size()) != kDayRuleCount)
    faults.push_back(std::to_string(entries.size()) + " regole invece di " + std::to_string(kDayRuleCount));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const DayRuleEntry& e = entries[i];
    const std::string where = "riga " + std::to_string(e.sourceLine) + " (" + e.key + "): ";
    if (e.rule.variantCount < 1) faults.push_back(where + "nessuna variante");
    // A heading with no rule after it would have nothing to head.
    if (IsHeading(e.rule) && i + 1 == entries.size()) faults.push_back(where + "intestazione in fondo");
    if (IsHeading(e.rule) && i > 0 && IsHeading(entries[i - 1].rule))
      faults.push_back(where + "intestazione subito dopo un'altra");
    // Looking only at earlier entries takes each pair once and puts the message on the later line.
    for (std::size_t j = 0; j < i; ++j) {
      const DayRule& other = entries[j].rule;
      if (other.transitBody == e.rule.transitBody && other.natalPoint == e.rule.natalPoint &&
          WindowsOverlap(other, e.rule))
        faults.push_back(where + "le sue finestre si sovrappongono a quelle di " + entries[j].key);
    }
  }
  std::vector<DayRule> rules;
  for (const DayRuleEntry& e : entries) rules.push_back(e.rule);
  // Formats the rules and parses the result, so that a set the loader refuses is caught before a
  // file is written.
  const DayRuleFile reread = ParseDayRules(FormatDayRuleFile(rules));
  if (!reread.ok()) faults.push_back(reread.error);
  return faults;
}

}  // namespace zephon
