// The couple comparison's ".cop" libraries (program 7): 21 files, 347 paragraphs, 315
// asked. The generator writes each aspect paragraph's heading as the report prints it.
#include <array>
#include <string>
#include <string_view>

#include "common/chart_state.h"
#include "aspect_slots.h"
#include "key_vocabulary.h"
#include "reports/natal/couple_heading.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

// The couple's points 1 .. 9 in the aspect order (Sun .. Ascendant, Midheaven, Jupiter,
// Saturn; the words of kAspectPoints): the report gives Uranus and beyond no paragraph.
constexpr int kCouplePoints = 9;

// The four aspect families in the report's order (AspectFamily 1 .. 4).
struct AspectFamilyWords {
  std::string_view key;
  std::string_view english;
};
// A row's index plus one must equal its AspectFamily value: the same f picks the key and meaning
// here and is cast to the enum for the heading, so a reordered row would put one family's heading
// over another's text.
constexpr std::array<AspectFamilyWords, 4> kAspectFamilies = {{
    {"congiunzione", "in conjunction with"},
    {"armonico", "in semisextile, sextile or trine to"},
    {"quadratura", "in semisquare or square to"},
    {"opposizione", "in sesquiquadrate or opposition to"},
}};

// PositionOf counts from 1 and the table from 0, so the first point reads entry 0.
const PointWords& WordsOf(AspectPoint point) { return kAspectPoints[static_cast<std::size_t>(PositionOf(point) - 1)]; }

// Paragraph 4(e - 1) + F for the second partner's point e and the family F.
void AddAspectLibrary(FamilyBuilder& family, AspectPoint first) {
  SlotList slots;
  // The second point runs over all nine, the first point included, since the two belong to
  // different charts: one partner's Sun can meet the other's Sun. Nine points with four families
  // make 36 paragraphs.
  for (int index = 1; index <= kCouplePoints; ++index) {
    const AspectPoint second = AspectPointAt(index);
    for (int f = 1; f <= static_cast<int>(kAspectFamilies.size()); ++f) {
      const AspectFamilyWords& aspect = kAspectFamilies[static_cast<std::size_t>(f - 1)];
      const std::string key =
          std::string(WordsOf(first).key) + "-" + std::string(WordsOf(second).key) + "." + std::string(aspect.key);
      const std::string meaning = "First partner's " + std::string(WordsOf(first).english) + " " +
                                  std::string(aspect.english) + " the second partner's " +
                                  std::string(WordsOf(second).english);
      if (second == AspectPoint::Midheaven) {
        // The Midheaven is the seventh point, so its placeholders hold paragraphs 25 to 28 and
        // Jupiter starts at 4(8 - 1) + 1 = 29. Leaving them out would pull Jupiter and Saturn back
        // by four.
        slots.NeverAsked(key, meaning + " (the report prints no paragraph for the Midheaven)");
        continue;
      }
      slots.Add(key, meaning).Heading({CoupleAspectHeading(first, second, static_cast<AspectFamily>(f))});
      // The limit is meant for the slot just added, so it has to be set before the next Add. The
      // test reads the table's key: renaming it there alone would silently drop the limit.
      if (aspect.key == "opposizione") slots.Limits({OppositionAmongOthersLimit()});
    }
  }
  family.Add(CoupleAspectLibrary(first), std::move(slots));
}

}  // namespace

Family CoupleFamily() {
  // The couple's printer adds an empty line after every paragraph itself.
  FamilyBuilder family("natal/couple", ".cop", Framing{.leading_empty_line = false, .trailing_empty_line = false});

  family.Add("introdas",
             SlotList().Add("apertura", "Opening: follows '   INTRODUZIONE' and 'Gentili amici, <nome> e <nome>'"));
  family.Add("inter1as", SlotList().Add("segni.introduzione",
                                        "Leads to each partner's Sun, Moon and Venus: the partner blocks ('   SOLE in "
                                        "<Segno>' ...) and the sign paragraphs follow"));
  // FeminineForChiFaults picks this library and the next two by file name, extension included
  // (soleasci.cop); under another name their texts would escape that rule.
  family.Add("soleasci",
             SlotList().Signs("sole", "One partner's Sun", "printed for each partner, once when both share it"));
  family.Add("lunaasci",
             SlotList().Signs("luna", "One partner's Moon", "printed for each partner, once when both share it"));
  family.Add("veneasci",
             SlotList().Signs("venere", "One partner's Venus", "printed for each partner, once when both share it"));
  family.Add("inter3as", SlotList().Add("confronto.introduzione",
                                        "Follows the sign paragraphs; leads to what the two charts share (the Suns' "
                                        "element, planets angular in both); printed always"));
  SlotList elements;
  // This order sets the paragraph numbers: water 1, air 2, fire 3, earth 4, which is not the
  // zodiac's fire, earth, air, water.
  for (Element element : {Element::kWater, Element::kAir, Element::kFire, Element::kEarth}) {
    const ElementWords& words = WordsOf(element);
    elements.Add("elemento." + std::string(words.key),
                 "Both partners' Suns in " + std::string(words.english) + " signs");
  }
  family.Add("trasasci", std::move(elements));
  family.Add("inter2as",
             SlotList().Add("angolari.introduzione",
                            "Opens the planets angular in both charts; printed once, before the first of them"));
  family.Add("duasasci", SlotList().Planets("angolare", "angular in both partners' charts"));
  family.Add("inter4as",
             SlotList().Add("aspetti.introduzione", "Leads to the aspects between the two charts; printed always"));
  family.Add("slanosas",
             SlotList().Add("nessun-contatto",
                            "No aspect between a Sun, Moon or Ascendant of one partner and one of the other's"));
  // As first point the Midheaven gets no file at all, while as second point it keeps placeholders
  // in each file. That leaves eight files of 36 paragraphs, 288 together, of which 8 x 4 = 32 are
  // never asked.
  for (int index = 1; index <= kCouplePoints; ++index)
    if (AspectPointAt(index) != AspectPoint::Midheaven) AddAspectLibrary(family, AspectPointAt(index));
  // Check follows the second Add so that the one-line rule falls on the sign-off and not on the
  // closing.
  family.Add("FINALE",
             SlotList()
                 .Add("chiusura", "Closing of the comparison")
                 .Add("congedo",
                      "One-line sign-off: the report prints the first line of this paragraph alone after the closing")
                 .Check(SlotCheck::kOneLineSignOff));
  family.Add("quantita", SlotList().Add("punteggio.introduzione",
                                        "Introduces the score lines that follow it (the points add the weights of "
                                        "PREFEREN.cop)"));
  return family.Take();
}

}  // namespace zephon::texts
