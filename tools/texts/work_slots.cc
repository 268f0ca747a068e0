// The work report's ".la1" libraries (program 15): 16 files, 548 paragraphs, 485 asked.
#include <string>

#include "aspect_slots.h"
#include "key_vocabulary.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

constexpr AspectNature kThreeKinds[] = {AspectNature::kHarmonious, AspectNature::kTense, AspectNature::kConjunction};

// Each planet's library is named by its Italian name, capital first.
std::string PlanetLibraryName(const PointWords& planet) {
  // Relies on a key that is not empty and starts with a small ASCII letter: 'l' - 'a' + 'A' is
  // 'L', so a key "luna" would give "Luna.la1".
  std::string name(planet.key);
  name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name + ".la1";
}

constexpr std::string_view kTenthHouseNote =
    "also printed right after the planet's dominant.la1 paragraph when it stands on the Midheaven: reads right in "
    "both places";

}  // namespace

// Adds each library with its finished slot list. A paragraph's number is its place in that list,
// so inserting or swapping a call inside a list renumbers the paragraphs after it.
Family WorkFamily() {
  FamilyBuilder family("natal/work");

  family.Add("premessa.la1",
             SlotList()
                 .Add("apertura", "Opening of the work report")
                 .Add("angoli.introduzione",
                      "Printed before the dominant planets, or before the cusp paragraphs when no planet stands on the "
                      "Midheaven: reads right before either")
                 .Add("pianeti.introduzione", "Introduces the planets, each with its sign, house and aspects")
                 .Add("chiusura", "Closing of the work report"));
  SlotList sun_ascendant;
  // The ascendant runs fastest: sun 3 with ascendant 5 is call 2 * 12 + 5 = 29 of 144. Swapping
  // the loops would put the texts under other numbers.
  for (int sun = 1; sun <= 12; ++sun)
    for (int ascendant = 1; ascendant <= 12; ++ascendant) sun_ascendant.SunAscendant(sun, ascendant);
  family.Add("sole_asc.LA1", std::move(sun_ascendant));
  family.Add(
      "dominant.la1",
      SlotList().Planets("angolare",
                         "dominant: within 5 degrees of the Ascendant or the Descendant, or conjunct the Midheaven"));
  family.Add("cusp_dec.la1",
             SlotList().Signs("casa10", "Tenth cusp (Medio Cielo)", "printed when no planet stands on the Midheaven"));
  family.Add("cusp_ses.LA1", SlotList().Signs("casa6", "Sixth cusp", "printed when no planet stands on the Midheaven"));
  for (int planet = 1; planet <= 10; ++planet) {
    const PointWords& words = kPlanets[planet - 1];
    // Planets 2 to 5 have sign paragraphs ahead of the house paragraphs; the others have houses
    // alone.
    const bool with_signs = planet >= 2 && planet <= 5;
    SlotList slots;
    if (with_signs) slots.Signs(words.key, words.english);
    slots.Houses(words.key, words.english, "printed when the planet is not dominant");
    // Must follow Signs and Houses, since it picks a slot by its place: behind twelve signs the
    // tenth house is 12 + 10 = 22, without them it is 10.
    slots.NoteOn(with_signs ? 22 : 10, kTenthHouseNote);
    family.Add(PlanetLibraryName(words), std::move(slots));
  }
  family.Add("aspetti.la1", SlotList().Append(AspectSlots(kThreeKinds, WorkAspectSlot)));
  return family.Take();
}

}  // namespace zephon::texts
