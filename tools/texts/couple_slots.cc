// The couple comparison's ".cop" libraries (program 7): 21 files, 347 paragraphs, 315
// asked. The generator writes each aspect paragraph's heading as the report prints it.
#include <array>
#include <string>
#include <string_view>

#include "common/text_case.h"
#include "key_vocabulary.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

// The couple's points 1 .. 9 (Sun .. Ascendant, Midheaven, Jupiter, Saturn) by their
// printed names; the report gives Uranus and beyond no paragraph.
struct CouplePoint {
  PointWords words;
  std::string_view printed;
};
constexpr std::array<CouplePoint, 9> kCouplePoints = {{
    {kAspectPoints[0], "Sole"},
    {kAspectPoints[1], "Luna"},
    {kAspectPoints[2], "Mercurio"},
    {kAspectPoints[3], "Venere"},
    {kAspectPoints[4], "Marte"},
    {kAspectPoints[5], "Ascendente"},
    {kAspectPoints[6], "Medio Cielo"},
    {kAspectPoints[7], "Giove"},
    {kAspectPoints[8], "Saturno"},
}};
constexpr int kMidheavenIndex = 7;

// The four aspect families, with the phrase the report puts in the heading.
struct AspectFamilyWords {
  std::string_view key;
  std::string_view english;
  std::string_view phrase;
};
constexpr std::array<AspectFamilyWords, 4> kAspectFamilies = {{
    {"congiunzione", "in conjunction with", " IN CONGIUNZIONE A "},
    {"armonico", "in semisextile, sextile or trine to", " IN SESTILE, SEMISESTILE O TRIGONO A "},
    {"quadratura", "in semisquare or square to", " IN QUADRATO O SEMIQUADRATO A "},
    {"opposizione", "in sesquiquadrate or opposition to", " IN SESQUIQUADRATO O OPPOSTO A "},
}};

// Paragraph 4(e - 1) + F for the second partner's point e and the family F.
void AddAspectLibrary(FamilyBuilder& family, const CouplePoint& first) {
  SlotList slots;
  for (int index = 1; index <= 9; ++index) {
    const CouplePoint& second = kCouplePoints[index - 1];
    for (const AspectFamilyWords& aspect : kAspectFamilies) {
      const std::string key =
          std::string(first.words.key) + "-" + std::string(second.words.key) + "." + std::string(aspect.key);
      const std::string meaning = "First partner's " + std::string(first.words.english) + " " +
                                  std::string(aspect.english) + " the second partner's " +
                                  std::string(second.words.english);
      if (index == kMidheavenIndex) {
        slots.NeverAsked(key, meaning + " (the report prints no paragraph for the Midheaven)");
        continue;
      }
      slots.Add(key, meaning)
          .Heading({"   " + UpperCase1252(first.printed) + std::string(aspect.phrase) + UpperCase1252(second.printed)});
    }
  }
  family.Add(std::string(first.printed.substr(0, 2)) + "ASASCI", std::move(slots));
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
  for (int index = 1; index <= 9; ++index)
    if (index != kMidheavenIndex) AddAspectLibrary(family, kCouplePoints[index - 1]);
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
