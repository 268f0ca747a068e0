// The slots the forecast libraries build alike: a transit with its heading, a body's
// stays in the twelve natal houses, a return's placement in the twelve houses.
#pragma once

#include <string_view>
#include <vector>

#include "forecast_vocabulary.h"
#include "slot_list.h"

namespace zephon::texts {

// The slot of `body` in `kind` to `point`: keyed "<body>.<kind>.<point>", its heading
// "<BODY> <KIND WORDS> <TO POINT>", its text naming the body, the point and the kind;
// `where` says where it prints.
void AddTransitSlot(SlotList& slots, int body, const KindWords& kind, int point, std::string_view where);

// Twelve slots "<body>.casa1" .. "<body>.casa12": the body's stay in each natal house
// ("GIOVE NELLA TUA SETTIMA CASA"), lasting `stay` ("about a year") `within`
// ("", " this month").
SlotList HouseStaySlots(int body, std::string_view stay, std::string_view within);

// Twelve slots "rivoluzione.<subject>.casa1" ..: a return's `subject` in each house,
// natal or the return's own; the heading `heading` followed by the house
// ("SOLE DI RIVOLUZIONE IN DECIMA CASA"); the text names `names` and the house.
SlotList ReturnHouseSlots(std::string_view subject, std::string_view english, std::string_view heading, bool natal,
                          std::string_view where, const std::vector<NamedTerm>& names);

// What a text must say word for word: "'dodici mesi'".
NamedTerm Words(std::string_view words);

}  // namespace zephon::texts
