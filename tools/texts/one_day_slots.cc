/*
 * Builds the one library of the one-day forecast from a parsed rule source. The introductions come
 * first, then the slots of each rule entry in the source's order, with headings and aspect rules
 * taking separate branches. An entry gives as many slots as it has variants, so a change in the
 * source's order or variant counts renumbers the paragraphs after it. The meanings are put
 * together from the entry's own words, the forecast's point names and its degree windows.
 */
#include "one_day_slots.h"

#include <array>
#include <cmath>
#include <string>

#include "forecast_vocabulary.h"
#include "reports/forecast/day_rules.h"
#include "slot_list.h"

namespace zephon::texts {
namespace {

// The rule file numbers bodies 1 Sun .. 10 Pluto and points as well, then 11 Ascendant
// and 12 Midheaven: their places among the forecasts' points.
constexpr std::array<int, kDayNatalPoints + 1> kForecastPointOfDayPoint = {
    0,           kSunPoint,       kMoonPoint,     kMercuryPoint, kVenusPoint,
    kMarsPoint,  kJupiterPoint,   kSaturnPoint,   kUranusPoint,  kNeptunePoint,
    kPlutoPoint, kAscendantPoint, kMidheavenPoint};

// The words go into the slot's meaning, the kind into the limits set on its text. The table below
// is reached by ruleKind - 1, so its order must follow DayRuleKind.
struct DayKindWords {
  std::string_view aspects;  // "in semisquare, square, sesquiquadrate or opposition"
  AspectKind kind;
};

// By DayRuleKind, 1 .. 5.
constexpr std::array<DayKindWords, 5> kDayKinds = {{
    {"in semisquare, square, sesquiquadrate or opposition", AspectKind::kDissonant},
    {"in semisextile, sextile or trine", AspectKind::kHarmonious},
    {"in conjunction", AspectKind::kConjunction},
    {"in conjunction, semisquare, square, sesquiquadrate or opposition", AspectKind::kConjunctionOrDissonant},
    {"in conjunction, semisextile, sextile or trine", AspectKind::kConjunctionOrHarmonious},
}};

// Rounds, because a cast alone would turn 86.9999 into 86.
std::string Degrees(double value) { return std::to_string(static_cast<int>(std::lround(value))); }

// "(42-48, 87-93, 132-138 or 177-180 degrees)": the windows the forecast tests.
std::string WindowWords(int rule_kind) {
  // Taken from the forecast's own windows, so the meanings follow when those change.
  const std::span<const SeparationWindow> windows = DayRuleWindows(rule_kind);
  std::string words;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    // Windows 58-62 and 117-123 give "58-62 or 117-123"; with more than two, commas part those
    // before the last.
    if (i > 0) words += i + 1 == windows.size() ? " or " : ", ";
    words += Degrees(windows[i].low_deg) + "-" + Degrees(windows[i].high_deg);
  }
  return "(" + words + " degrees)";
}

std::string VariantWords(int variant, int count) {
  return "variant " + std::to_string(variant) + " of " + std::to_string(count) +
         " (drawn at random; each its own text)";
}

// The library ends its texts with an empty line; a heading drops it, so that the paragraph follows
// directly, and lifts the library's minimum of 20 words. kWrittenHeading has TextLineFaults hold
// it to one or two lines of capitals.
void AddHeadingSlots(SlotList& slots, const DayRuleEntry& entry) {
  for (int variant = 1; variant <= entry.rule.variantCount; ++variant) {
    slots
        .Add(entry.key + ".variante" + std::to_string(variant),
             "Heading of a section: " + entry.meaning + "; " + VariantWords(variant, entry.rule.variantCount) +
                 ": one or two lines in capitals, typed under '@@'; printed once, right before the first paragraph "
                 "of its section that the day asks for, which follows it directly")
        .Check(SlotCheck::kWrittenHeading)
        .Framed(Framing{.leading_empty_line = false, .trailing_empty_line = false})
        .MinWords(0);
  }
}

void AddRuleSlots(SlotList& slots, const DayRuleEntry& entry) {
  const DayRule& rule = entry.rule;
  // Both numbers index the table, where place 0 is a filler because numbering starts at 1. They
  // are read before the kind is tested, so even a rule of no known kind needs them from 0 to
  // kDayNatalPoints.
  const int body = kForecastPointOfDayPoint[static_cast<std::size_t>(rule.transitBody)];
  const int point = kForecastPointOfDayPoint[static_cast<std::size_t>(rule.natalPoint)];
  // Keeps ruleKind - 1 within kDayKinds, which covers kinds 1 to 5.
  const bool holds = rule.ruleKind >= 1 && rule.ruleKind <= static_cast<int>(kDayKinds.size());
  for (int variant = 1; variant <= rule.variantCount; ++variant) {
    const std::string key = entry.key + ".variante" + std::to_string(variant);
    if (!holds) {
      // Still takes a slot for each variant, so the paragraphs after it keep their numbers.
      slots.NeverAsked(key, "a rule of no kind the forecast tests: " + entry.meaning);
      continue;
    }
    const DayKindWords& kind = kDayKinds[static_cast<std::size_t>(rule.ruleKind - 1)];
    slots
        .Add(key, "The " + std::string(ForecastPointOf(body).english) + " of the day " + std::string(kind.aspects) +
                      " " + WindowWords(rule.ruleKind) + " to the natal " +
                      std::string(ForecastPointOf(point).english) + ": " + entry.meaning + "; " +
                      VariantWords(variant, rule.variantCount) +
                      "; printed after its section's heading when it is the first of its section the day asks for, "
                      "else right after the paragraph before; fits any day (no date or season)")
        .Names({PointTerm(body), PointTerm(point)})
        .Limits(KindLimits(kind.kind));
  }
}

}  // namespace

Library OneDayTextLibrary(const DayRuleSource& source) {
  SlotList slots;
  for (int variant = 1; variant <= kDayIntroductions; ++variant) {
    slots.Add("introduzione.variante" + std::to_string(variant),
              "Introduction of the one-day forecast, " + VariantWords(variant, kDayIntroductions) +
                  "; printed first, after an empty line; fits any day (no date or season)");
  }
  for (const DayRuleEntry& entry : source.entries) {
    // Headings are sorted out first, so they never reach the table lookups of AddRuleSlots.
    if (entry.rule.ruleKind == static_cast<int>(DayRuleKind::Heading))
      AddHeadingSlots(slots, entry);
    else
      AddRuleSlots(slots, entry);
  }
  Library library;
  library.file_name = std::string(kOneDayTextLibrary);
  library.framing = Framing{.leading_empty_line = false, .trailing_empty_line = true};
  library.rules = ForecastTextRules(20);
  library.slots = slots.Take();
  return library;
}

// Holds one library and is filled in without FamilyBuilder; the built-in rule source is parsed
// again at each call.
Family OneDayFamily() {
  Family family;
  family.folder = "forecast/giorno";
  family.libraries.push_back(OneDayTextLibrary(ParseDayRuleSource(BuiltInDayRuleSource())));
  family.shared_runs = kForecastSharedRuns;
  return family;
}

}  // namespace zephon::texts
