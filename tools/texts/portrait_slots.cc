// The portrait's ".CHI" libraries (programs 13 and 14): 26 files, 569 paragraphs, all asked.
#include <array>
#include <string_view>

#include "aspect_slots.h"
#include "key_vocabulary.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

// The Sun-sign libraries are named by the first eight letters of the sign's name.
constexpr std::array<std::string_view, 12> kSunSignLibraries = {"Ariete",   "Toro",     "Gemelli",  "Cancro",
                                                                "Leone",    "Vergine",  "Bilancia", "Scorpion",
                                                                "Sagittar", "Capricor", "Acquario", "Pesci"};

}  // namespace

Family PortraitFamily() {
  FamilyBuilder family("natal/portrait", ".CHI");

  family.Add("PRESENT1",
             SlotList().Variants(10, "Opening: follows the greeting and leads to the Sun, the first key element"));
  // Paragraphs 1 to 12 are the Sun's signs and 13 to 24 the Moon's; swapping the two calls would
  // renumber them all.
  family.Add("SOLUSEG",
             SlotList()
                 .Signs("sole", "Sun", "follows the opening")
                 .Signs("luna", "Moon",
                        "follows the line '...quando lei nacque si trovava in <Segno>.'; also ends the short form"));
  // The two fixed texts come first, so the sign paragraphs start at 3: sign s stands at s + 2, the
  // twelfth at 14.
  family.Add(
      "ASCENDEN",
      SlotList()
          .Add("ascendente.introduzione",
               "Presents the Ascendant, the second key element; printed before the bold line "
               "'LEI HA ASCENDENTE <SEGNO>'")
          .Add("ascendente.significato",
               "What the Ascendant is; follows the bold line 'LEI HA ASCENDENTE <SEGNO>', before the sign paragraph")
          .Signs("ascendente", "Ascendant"));
  family.Add("intermez", SlotList().Variants(4, "Interlude leading into the deeper reading (long form only)"));
  family.Add("cuspid", SlotList().Contacts());
  // Both blocks share the prefix, yet the keys stay distinct because one ends in a house and the
  // other in a sign. Houses are 1 to 12, signs 13 to 24.
  family.Add("casegnfo",
             SlotList()
                 .Houses("stellium", "Stellium", "three or more of the ten planets in the house")
                 .Signs("stellium", "Stellium", "three or more of the Sun, Moon, Mercury, Venus and Mars in the sign"));
  family.Add("random2", SlotList().Variants(6, "Interlude leading to the Sun seen through the Ascendant"));
  // One library for each Sun sign, with the Ascendant's sign as paragraph number: Sun in sign 5
  // with Ascendant in sign 1 is paragraph 1 of "Leone". The name table must therefore keep the
  // order of the signs.
  for (int sun = 1; sun <= 12; ++sun) {
    SlotList slots;
    for (int ascendant = 1; ascendant <= 12; ++ascendant) slots.SunAscendant(sun, ascendant);
    family.Add(kSunSignLibraries[sun - 1], std::move(slots));
  }
  // Sun houses take 1 to 12, Moon houses 13 to 24, the Mars introduction 25, Mars signs 26 to 37
  // and Mars houses 38 to 49.
  family.Add("solcase", SlotList()
                            .Houses("sole", "Sun")
                            .Houses("luna", "Moon")
                            .Add("marte.introduzione", "Introduces Mars")
                            .Signs("marte", "Mars")
                            .Houses("marte", "Mars"));
  // Planets count from 1, the Sun. Each of these two gets a library named by its own key:
  // introduction 1, signs 2 to 13, houses 14 to 25.
  for (int planet : {3, 4}) {
    const PointWords& words = kPlanets[planet - 1];
    const std::string key(words.key), english(words.english);
    family.Add(key,
               SlotList().Add(key + ".introduzione", "Introduces " + english).Signs(key, english).Houses(key, english));
  }
  // Five blocks of twelve houses, so Neptune, the fourth, in the 5th house is paragraph 36 + 5 =
  // 41.
  family.Add("giove", SlotList()
                          .Houses("giove", "Jupiter")
                          .Houses("saturno", "Saturn")
                          .Houses("urano", "Uranus")
                          .Houses("nettuno", "Neptune")
                          .Houses("plutone", "Pluto"));
  family.Add("random4", SlotList().Variants(6, "Interlude leading to the aspects"));
  // The other 25 libraries hold 437 slots, which leaves 132 of the 569 to this one.
  family.Add("aspetti", SlotList().Append(AspectSlots(kHarmoniousThenTense, ClassicAspectSlot)));
  family.Add("finale", SlotList().Variants(6, "Closing of the portrait"));
  return family.Take();
}

}  // namespace zephon::texts
