// The esoteric portrait's library "ESOTERICO.TXT" (program 12): 552 paragraphs, 551 asked.
#include <string>

#include "aspect_slots.h"
#include "key_vocabulary.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

// The order has to match the report's numbering within a pair. The second and third points have p
// = 12 and so take slots 34, 35 and 36 of the aspect block.
constexpr AspectNature kThreeKinds[] = {AspectNature::kConjunction, AspectNature::kHarmonious, AspectNature::kTense};

void AddRetrogradeChironHouses(SlotList& slots) {
  for (int house = 1; house <= 12; ++house)
    slots.Add("chirone." + HouseKey(house) + ".retrogrado",
              "Chiron retrograde in the " + HouseWords(house) + ": say it is retrograde");
}

}  // namespace

Family EsotericFamily() {
  SlotList slots;
  // One file holds the whole report, so its paragraphs number through from 1. The unasked slot
  // after the Mercury and Venus introduction is paragraph 131 and keeps Mercury's signs at 132 to
  // 143.
  slots.Variants(2, "Opening: follows the six LONGIT. lines", "apertura")
      .Signs("sole", "Sun")
      .Signs("luna", "Moon")
      .Variants(2, "Leads to the Ascendant", "ascendente.introduzione")
      .Signs("ascendente", "Ascendant")
      .Houses("sole", "Sun")
      .Houses("luna", "Moon")
      .Add("prima-parte.chiusura",
           "Closes the first part; an empty line follows, then the angle contacts and the stelliums if any")
      .Contacts()
      .Houses("stellium", "Stellium", "three or more of the ten planets in the house")
      .Signs("stellium", "Stellium", "three or more of the Sun, Moon, Mercury, Venus and Mars in the sign")
      .Add("mercurio-venere.introduzione", "Introduces Mercury and Venus")
      .NeverAsked("", "no section of the report asks for it")
      .Signs("mercurio", "Mercury")
      .Houses("mercurio", "Mercury")
      .Signs("venere", "Venus", "Venus has no house section")
      .Add("marte.introduzione", "Introduces Mars")
      .Signs("marte", "Mars")
      .Houses("marte", "Mars")
      .Houses("giove", "Jupiter")
      .Houses("saturno", "Saturn")
      .Add("chirone.introduzione", "Introduces Chiron")
      .Signs("chirone", "Chiron")
      .Houses("chirone", "Chiron direct");
  // Called between the two chains because its slots must follow the direct ones: Chiron in house h
  // stands at 229 + h direct and 241 + h retrograde, 234 and 246 for the fifth house.
  AddRetrogradeChironHouses(slots);
  // The Vertex has signs before houses, while the node, the Part of Fortune and Lilith have houses
  // first; making them alike would exchange their paragraphs. The aspect block fills 354 to 551,
  // just before the closing.
  slots.Add("vertice.introduzione", "Introduces the Vertex")
      .Signs("vertice", "Vertex")
      .Houses("vertice", "Vertex")
      .Add("nodi-fortuna-lilith.introduzione",
           "Introduces the North Node, the Part of Fortune and Lilith, which follow without introductions of their "
           "own")
      .Houses("nodo-nord", "North Node")
      .Signs("nodo-nord", "North Node")
      .Houses("parte-di-fortuna", "Part of Fortune")
      .Signs("parte-di-fortuna", "Part of Fortune")
      .Houses("lilith", "Lilith")
      .Signs("lilith", "Lilith")
      .Variants(2, "Leads to the aspects", "aspetti.introduzione")
      .Append(AspectSlots(kThreeKinds, EsotericAspectSlot))
      .Add("chiusura", "Closing of the esoteric portrait, printed after the aspects");
  // The folder must stay equal to the family named in kKeptWords, or the words kept there would be
  // told as a fault again.
  return FamilyBuilder("natal/esoteric").Add("ESOTERICO.TXT", std::move(slots)).Take();
}

}  // namespace zephon::texts
