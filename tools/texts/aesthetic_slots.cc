// The aesthetic report's ".es1" libraries (program 16): 6 files, 238 paragraphs, 237 asked.
#include <string>

#include "aspect_slots.h"
#include "key_vocabulary.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

// The pairs of elements of the Sun and the Ascendant, in paragraph order 15 .. 24.
constexpr std::pair<Element, Element> kElementPairs[] = {
    {Element::kWater, Element::kWater}, {Element::kFire, Element::kFire}, {Element::kAir, Element::kAir},
    {Element::kEarth, Element::kEarth}, {Element::kWater, Element::kAir}, {Element::kWater, Element::kFire},
    {Element::kWater, Element::kEarth}, {Element::kAir, Element::kFire},  {Element::kAir, Element::kEarth},
    {Element::kFire, Element::kEarth},
};

// The key serves both as the label in the description and as the one word listed for the term.
NamedTerm ElementTerm(const ElementWords& element) {
  return {"the element '" + std::string(element.key) + "'", {std::string(element.key)}};
}

// Adds ten slots, four for a shared element and six for mixed pairs. A mixed pair has a single
// key, in the table's order: water and air are filed under water first, whichever of the two the
// Sun is in.
void AddElementPairs(SlotList& slots) {
  for (const auto& [first, second] : kElementPairs) {
    const ElementWords& a = WordsOf(first);
    const ElementWords& b = WordsOf(second);
    const std::string key = "elementi." + std::string(a.key) + "-" + std::string(b.key);
    // A shared element is one term to name; listing it twice would ask for the same word again.
    if (first == second) {
      slots.Add(key, "Sun and Ascendant both in " + std::string(a.english) + " signs: name the element")
          .Names({ElementTerm(a)});
    } else {
      slots
          .Add(key, "Sun and Ascendant in " + std::string(a.english) + " and " + std::string(b.english) +
                        " signs, either way round: name both elements")
          .Names({ElementTerm(a), ElementTerm(b)});
    }
  }
}

}  // namespace

// Paragraphs are numbered by the order in which slots are added, so a slot put in or moved shifts
// those after it in its file. Keys need to differ only within a file: "introduzione" occurs in two
// of them.
Family AestheticFamily() {
  FamilyBuilder family("natal/aesthetic");

  family.Add("soleseg.es1", SlotList()
                                .Add("sole.introduzione", "Opening of the aesthetic report, before the Sun's sign")
                                .Signs("sole", "Sun"));
  // A named list, because AddElementPairs takes it by reference and cannot stand in the chain of
  // calls.
  SlotList ascendant;
  ascendant.Add("ascendente.introduzione", "Introduces the Ascendant")
      .Signs("ascendente", "Ascendant")
      .Add("sole-ascendente.stesso-segno",
           "Sun and Ascendant in one sign, whatever the sign: name none; follows the Ascendant's sign paragraph")
      .Check(SlotCheck::kNamesNoSign);
  // The opening, twelve signs and the same-sign paragraph fill places 1 to 14, so the pairs have
  // to be added here to start at 15.
  AddElementPairs(ascendant);
  family.Add("ascend.es1", std::move(ascendant));
  family.Add("LUVE.es1", SlotList().Signs("luna", "Moon", "no introduction before it").Signs("venere", "Venus"));
  family.Add("DOMINANT.es1",
             SlotList()
                 .Variants(2, "Opening when exactly one planet is dominant", "introduzione")
                 .Add("introduzione.piu-pianeti", "Opening when two or more planets are dominant")
                 .Planets("angolare",
                          "dominant: conjunct the Ascendant or the Midheaven, or opposite either within 3 degrees"));
  // One opening and ten planets for each of three houses make 31 paragraphs.
  family.Add("CASE.es1", SlotList()
                             .Add("introduzione", "Opening of the houses; printed even when no planet follows")
                             .Planets("casa1", "in the " + HouseWords(1))
                             .Planets("casa6", "in the " + HouseWords(6))
                             .Planets("casa12", "in the " + HouseWords(12)));
  // 66 pairs of points with two natures each give 132 paragraphs and the closing is number 133.
  // The tense slot of Sun and Venus keeps its place although it is not asked, which is why the
  // family asks 237 of 238.
  family.Add("ASPETTI.es1", SlotList()
                                .Append(AspectSlots(kHarmoniousThenTense, AestheticAspectSlot))
                                .Add("chiusura", "Closing of the aesthetic report, printed after the aspects"));
  return family.Take();
}

}  // namespace zephon::texts
