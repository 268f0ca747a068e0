// The one-day forecast's library "testi.ok" (program 24), laid out on the rules of
// "dati2.sys": paragraphs 1-3 the introductions, then each rule's block in rule order,
// heading rules included; rule j owns the paragraphs W(j) + 1 .. W(j) + variants(j),
// with W(1) = 3 and W(j + 1) = W(j) + variants(j). The slots are computed from the
// keyed rule source (texts/forecast/day_rules.txt, built into the generator), from
// which data/dati2.sys is written too, so the rules and the texts cannot drift.
#pragma once

#include <string_view>

#include "day_rule_source.h"
#include "slot_map.h"

namespace zephon::texts {

inline constexpr std::string_view kOneDayTextLibrary = "testi.ok";

// The library's slots for the rules of `source`, in their order: a rule's variants
// keyed "<rule key>.variante<i>"; a heading rule's variants are headings the writer
// words, the others prose.
Library OneDayTextLibrary(const DayRuleSource& source);

// texts/forecast/day_rules.txt as it stood when the generator was built.
std::string_view BuiltInDayRuleSource();

}  // namespace zephon::texts
