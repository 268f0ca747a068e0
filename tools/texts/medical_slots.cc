// The medical report's ".MED" libraries (program 17): 22 files, 396 paragraphs, all asked.
#include <string>

#include "aspect_slots.h"
#include "key_vocabulary.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

// "AME" and the Ascendant's sign number, then "SOAS" or, from sign 10 on, "SOA": eight
// characters before the extension.
std::string AscendantLibraryName(int sign) {
  // Sign 9 gives AME9SOAS.MED, sign 10 AME10SOA.MED: the second digit takes the place of the last
  // S.
  return "AME" + std::to_string(sign) + (sign <= 9 ? "SOAS" : "SOA") + ".MED";
}

// Goes through the Sun's signs in order, and that order sets the paragraphs of the Ascendant's
// library.
SlotList AscendantLibrarySlots(int ascendant) {
  SlotList slots;
  for (int sun = 1; sun <= 12; ++sun) {
    // True once in the twelve libraries, for the first slot of AME1SOAS.MED. Sun 2 with Ascendant
    // 2 still gets a slot of its own below.
    if (ascendant == 1 && sun == 1) {
      // Printed after the Ascendant paragraph of every chart whose Sun and Ascendant
      // share a sign, so it speaks of no sign in particular.
      slots
          .Add("sole-ascendente.stesso-segno",
               "Sun and Ascendant in one sign, any sign: name none; printed after the Ascendant library's paragraph "
               "whenever Sun and Ascendant share a sign, and alone for Sun and Ascendant in Aries")
          .Check(SlotCheck::kNamesNoSign);
    } else {
      // The Sun's sign comes first here, though the library is chosen by the Ascendant's.
      slots.SunAscendant(sun, ascendant);
    }
  }
  return slots;
}

}  // namespace

// The order of the slots in a library numbers its paragraphs, and the reports count paragraphs: a
// slot moved, or added in the middle, shifts those after it.
Family MedicalFamily() {
  FamilyBuilder family("natal/medical");

  family.Add("PREMEDIC.MED",
             SlotList().Add("apertura",
                            "Opening: what a medical chart can and cannot say, and that it never replaces a doctor"));
  for (int ascendant = 1; ascendant <= 12; ++ascendant)
    family.Add(AscendantLibraryName(ascendant), AscendantLibrarySlots(ascendant));
  family.Add(
      "AMESOSE.MED",
      SlotList().Add("introduzione", "Introduces the Sun and the Moon").Signs("sole", "Sun").Signs("luna", "Moon"));
  // The introduction of Mars stands between the signs of Venus and those of Mars, so it counts as
  // a paragraph and moves the Mars and Jupiter texts on by one.
  family.Add(
      "AMEPIASE.MED",
      SlotList()
          .Signs("venere", "Venus", "no introduction before them")
          .Add("marte.introduzione",
               "Introduces Mars. Written with @@ (lines as typed), at least 15 lines counting empty ones: the report "
               "prints 'situato  in <segno di Marte> colora  la  sua  aggressivita'  in   modo' in place of line 14, "
               "so line 13 runs on into it ('...il suo Marte,'), line 14 holds the same words with 'nel suo segno' "
               "and line 15 goes on in small letters")
          .Check(SlotCheck::kMarsLine)
          .Signs("marte", "Mars")
          .Signs("giove", "Jupiter"));
  family.Add("6CASA.MED",
             SlotList().Add("casa6",
                            "The sixth house holding the Sun, a stellium or both: follows the line "
                            "'SOLE IN SESTA CASA ' and/or 'STELLIUM IN SESTA CASA' and reads right after either"));
  // The same key stem serves this library and the next; the file name tells whether the seventh
  // cusp shares the sixth's sign.
  family.Add("AMEDSEGN.MED", SlotList().Signs("casa6", "Sixth cusp", "the seventh cusp in the same sign"));
  family.Add("AMESEGN2.MED", SlotList().Signs("casa6", "Sixth cusp", "the seventh cusp in another sign"));
  // The extra 2 goes with the sixth house alone; the Sun in that house has its text in 6CASA.MED.
  family.Add("AMEDCASE.MED",
             SlotList().Planets("casa6", "in the " + HouseWords(6), 2).Planets("casa12", "in the " + HouseWords(12)));
  family.Add("AMECON.MED", SlotList()
                               .Add("sole-luna.congiunzione", "Sun conjunct the Moon")
                               .Add("sole-mercurio.congiunzione", "Sun conjunct Mercury")
                               .Add("sole-venere.congiunzione", "Sun conjunct Venus"));
  family.Add("AMEASP.MED", SlotList().Append(AspectSlots(kHarmoniousThenTense, MedicalAspectSlot)));
  family.Add("AMEDDOMI.MED",
             SlotList().Planets("angolare", "on an angle: conjunct or opposite the Ascendant or the Midheaven"));
  return family.Take();
}

}  // namespace zephon::texts
