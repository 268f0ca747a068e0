/*
 * Builds the slots for transits, house stays and returns, deriving each slot's key, meaning,
 * heading and required names from the same numbers so that they agree. Transits are appended to
 * the caller's list; the two house builders each return a new list of twelve.
 */
#include "forecast_slots.h"

#include <string>

#include "key_vocabulary.h"

namespace zephon::texts {

// OwnPlaceNote adds its note before `where` when `body` equals `point`, and is empty otherwise.
// KindTerm is empty for a kind of two, so such a slot's names rest on the body and the point.
void AddTransitSlot(SlotList& slots, int body, const KindWords& kind, int point, std::string_view where) {
  slots
      .Add(AspectKey(body, kind.kind, point),
           WithNote(WithNote(AspectMeaning(body, kind, point), OwnPlaceNote(body, kind.kind, point)), where))
      .Heading({AspectHeading(body, kind.heading, point)})
      .Names({PointTerm(body), PointTerm(point), KindTerm(kind.kind)});
}

SlotList HouseStaySlots(int body, std::string_view stay, std::string_view within) {
  SlotList slots;
  const ForecastPoint& words = ForecastPointOf(body);
  for (int house = 1; house <= 12; ++house) {
    slots
        .Add(std::string(words.key) + "." + HouseKey(house),
             std::string(words.english) + "'s stay in the natal " + HouseWords(house) + std::string(within) +
                 ", a stay of " + std::string(stay) +
                 "; printed after the lines 'dal ... al ...' of its stays there and an empty line")
        .Heading({std::string(words.printed) + " " + HouseWordsInCapitals(house, true)})
        .Names({PointTerm(body), HouseTerm(house)});
  }
  return slots;
}

SlotList ReturnHouseSlots(std::string_view subject, std::string_view english, std::string_view heading, bool natal,
                          std::string_view where, const std::vector<NamedTerm>& names) {
  SlotList slots;
  for (int house = 1; house <= 12; ++house) {
    // A fresh copy for each house keeps earlier ordinals out of this slot, and can be moved from
    // below while `names` stays whole.
    std::vector<NamedTerm> house_names = names;
    house_names.push_back(HouseTerm(house));
    slots
        .Add("rivoluzione." + std::string(subject) + "." + HouseKey(house),
             std::string(english) + " in the " + std::string(natal ? "natal " : "return's ") + HouseWords(house) +
                 "; " + std::string(where))
        .Heading({std::string(heading) + " " + HouseWordsInCapitals(house, natal)})
        .Names(std::move(house_names));
  }
  return slots;
}

NamedTerm Words(std::string_view words) { return {"'" + std::string(words) + "'", {std::string(words)}}; }

}  // namespace zephon::texts
