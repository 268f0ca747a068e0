// The child report's ".12" libraries (program 18): 27 files, 437 paragraphs, 425 asked.
#include <array>
#include <string_view>

#include "aspect_slots.h"
#include "key_vocabulary.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

// "BBSO" and the sign's first two letters, but for Capricorno and Acquario.
constexpr std::array<std::string_view, 12> kSunSignLibraries = {"BBSOAr", "BBSOTo", "BBSOGe", "BBSOCa",
                                                                "BBSOLe", "BBSOVe", "BBSOBi", "BBSOSc",
                                                                "BBSOSa", "BBSOCP", "BBSOAC", "BBSOPe"};

}  // namespace

// A slot's place in its list is its paragraph number in the file, so the order of the calls is
// part of the format: a slot inserted or dropped midway renumbers the later ones.
Family ChildFamily() {
  FamilyBuilder family("natal/child", ".12");

  family.Add("bpremes", SlotList().Add("apertura", "Opening of the child report, to the parent"));
  family.Add("BSEGSO1", SlotList().Signs("sole", "Sun"));
  family.Add("BSEGASC",
             SlotList().Add("ascendente.introduzione", "Introduces the Ascendant").Signs("ascendente", "Ascendant"));
  family.Add("BSEGLUN",
             SlotList().Signs("luna", "Moon",
                              "follows the fixed passage ending '...l'Astro della notte era situato in <Segno>.' "
                              "and an empty line"));
  family.Add("BPIANANG",
             SlotList()
                 .Add("introduzione", "Introduces the planets on the angles; printed even when no planet stands on one")
                 .Contacts());
  family.Add("BCASAFOR", SlotList().Houses("stellium", "Stellium", "three or more of the ten planets in the house"));
  SlotList sign_stelliums;
  // Twelve placeholders fill paragraphs 1 to 12, so the stellium in sign s stands at 12 + s: Leo,
  // the fifth sign, at 17.
  for (int unused = 1; unused <= 12; ++unused)
    sign_stelliums.NeverAsked("", "the report asks for the sign stelliums from paragraph 13 on");
  sign_stelliums.Signs("stellium", "Stellium", "three or more of the Sun, Moon, Mercury, Venus and Mars in the sign");
  family.Add("bsegnfor", std::move(sign_stelliums));
  family.Add("BINTERM", SlotList().Variants(4, "Interlude"));
  family.Add("BIDEMSOA",
             SlotList()
                 .Add("sole-ascendente.stesso-segno", "Sun and Ascendant in one sign, whatever the sign: name none")
                 .Check(SlotCheck::kNamesNoSign));
  for (int sun = 1; sun <= 12; ++sun) {
    SlotList slots;
    // Eleven slots a file, as the equal pair is left to BIDEMSOA. Ascendants before the Sun's sign
    // keep their own number and later ones move down by one: with the Sun in Leo (5), Cancer (4)
    // is paragraph 4 and Virgo (6) is paragraph 5.
    for (int ascendant = 1; ascendant <= 12; ++ascendant)
      if (ascendant != sun) slots.SunAscendant(sun, ascendant);
    family.Add(kSunSignLibraries[sun - 1], std::move(slots));
  }
  family.Add("BSOCASA", SlotList().Houses("sole", "Sun"));
  family.Add("BLUCASA", SlotList().Houses("luna", "Moon"));
  // The introduction takes paragraph 1, the signs 2 to 13 and the houses 14 to 25, so house h
  // stands at 13 + h.
  family.Add("BMACASA",
             SlotList().Add("marte.introduzione", "Introduces Mars").Signs("marte", "Mars").Houses("marte", "Mars"));
  family.Add("BINTASP", SlotList().Add("introduzione", "Introduces the aspects; printed even when the chart has none"));
  // 66 pairs with two natures give 132 slots. The second and third points have rank 12 - 1 + 1 =
  // 12, hence slots 23 and 24.
  family.Add("aspetti", SlotList().Append(AspectSlots(kHarmoniousThenTense, ClassicAspectSlot)));
  family.Add("BFINE", SlotList().Variants(3, "Closing of the child report"));
  return family.Take();
}

}  // namespace zephon::texts
