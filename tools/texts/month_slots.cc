// The one-month forecast's ".30" libraries (program 19): 27 files, 447 paragraphs, 417
// asked. The report adds one empty line after every paragraph, so none ends with one;
// every paragraph that follows period lines or interprets a placement opens with the
// heading the generator writes.
#include <array>
#include <string>

#include "forecast_slots.h"
#include "forecast_vocabulary.h"
#include "key_vocabulary.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

constexpr int kMinWords = 30;

struct MonthBody {
  int point;
  // Begins two file names: "Sole" gives SoleCASA.30 and SoleASP.30.
  std::string_view prefix;  // the first four letters of its name: "Sole"
  std::string_view stay;    // how long it stays in a house
};
constexpr std::array<MonthBody, 6> kMonthBodies = {{
    {kSunPoint, "Sole", "about a month"},
    {kMoonPoint, "Luna", "two or three days"},
    {kMercuryPoint, "Merc", "two to four weeks, longer when it turns retrograde"},
    {kVenusPoint, "Vene", "three to five weeks, longer when it turns retrograde"},
    {kMarsPoint, "Mart", "six weeks or more"},
    {kJupiterPoint, "Giov", "about a year, so the whole month"},
}};

constexpr KindWords kConjunction = {AspectKind::kConjunction, "in conjunction (within 3 degrees) with",
                                    "IN CONGIUNZIONE"};
// The windows reach 3 degrees to either side of 45, 90 and 135. The last stops at 180 because two
// bodies are never further apart on the circle, so the opposition has the one side, 177-180.
constexpr KindWords kHard = {
    AspectKind::kDissonant,
    "in semisquare, square, sesquiquadrate or opposition (42-48, 87-93, 132-138 or 177-180 degrees) to",
    "IN ASPETTO DISSONANTE"};
// The sextile is held 2 degrees to either side of 60, the trine 3 to either side of 120.
constexpr KindWords kSoft = {AspectKind::kHarmonious, "in sextile or trine (58-62 or 117-123 degrees) to",
                             "IN SESTILE O TRIGONO"};
// An aspect library's order for each natal point k: 3(k - 1) + 1 soft, + 2 hard, + 3 conjunction.
constexpr std::array<KindWords, 3> kAspectOrder = {kSoft, kHard, kConjunction};

// The one-month code scans the Moon's aspects to the natal Moon and Mars only.
constexpr bool MoonAspectAsked(int point) { return point == kMoonPoint || point == kMarsPoint; }

// Points run outside, kinds inside, which puts the three paragraphs of a point in a row: the
// conjunction with point 4 is 3 x 3 + 3 = 12. kAspectOrder must stay soft, hard, conjunction for
// this to hold.
SlotList AspectSlots(const MonthBody& body) {
  SlotList slots;
  for (int point = 1; point <= kForecastPoints; ++point) {
    for (const KindWords& kind : kAspectOrder) {
      // Aspects of the Moon that are not scanned keep their slots, empty, so that the numbering
      // formula serves the Moon's library too. They are the 30 of the family's 447 paragraphs that
      // no report asks for.
      if (body.point == kMoonPoint && !MoonAspectAsked(point)) {
        slots.NeverAsked(AspectKey(body.point, kind.kind, point),
                         AspectMeaning(body.point, kind, point) +
                             " (the Moon's aspects are scanned to the natal Moon and Mars only)");
        continue;
      }
      AddTransitSlot(slots, body.point, kind, point,
                     "printed after the lines 'dal ... al ...' of its periods and an empty line");
    }
  }
  return slots;
}

// The houses of the combination libraries, with their suffixes; houses 1, 6 and 12
// read the aspects of Mars, houses 2 and 10 those of Venus and Jupiter.
struct CombinationHouse {
  int house;
  std::string_view suffix;
};
// Each suffix ends two library names, one for the return's Ascendant and one for its Sun: PRI
// gives ASCPRI.30 and SOLPRI.30.
constexpr std::array<CombinationHouse, 5> kCombinationHouses = {{
    {1, "PRI"},
    {2, "SEC"},
    {6, "SES"},
    {10, "DEC"},
    {12, "DOD"},
}};
// The place in this list is the natal point's r in the paragraph formula below: Sun 1, Moon 2,
// Ascendant 3, Midheaven 4.
constexpr std::array<int, 4> kKeyPoints = {kSunPoint, kMoonPoint, kAscendantPoint, kMidheavenPoint};

// Paragraph 2r - 1 (hard for Mars, soft for Venus and Jupiter) and 2r (conjunction) for
// the natal point r, 8 more for Jupiter.
SlotList CombinationSlots(const CombinationHouse& house, bool by_return_sun) {
  // Chooses both the bodies and the first kind of aspect. A Mars house has 1 x 4 x 2 = 8
  // paragraphs, a house of Venus and Jupiter 2 x 4 x 2 = 16. A house added to kCombinationHouses
  // counts as the second sort unless it is named here.
  const bool mars_house = house.house == 1 || house.house == 6 || house.house == 12;
  // The return's Ascendant is placed in a natal house, its Sun in a house of the return itself.
  // The capitals go into the printed heading, read_with into the slot's meaning, and the two must
  // agree.
  const std::string with = by_return_sun
                               ? "CON IL SOLE DI RIVOLUZIONE LUNARE " + HouseWordsInCapitals(house.house, false)
                               : "CON L'ASCENDENTE DI RIVOLUZIONE LUNARE " + HouseWordsInCapitals(house.house, true);
  const std::string read_with = by_return_sun ? "the lunar return's Sun in its own " + HouseWords(house.house)
                                              : "the lunar return's Ascendant in the natal " + HouseWords(house.house);
  SlotList slots;
  // Venus before Jupiter puts Jupiter 8 further on: its soft aspect to the Midheaven is 2 x 4 - 1
  // + 8 = 15, the conjunction 16.
  for (int body : mars_house ? std::vector<int>{kMarsPoint} : std::vector<int>{kVenusPoint, kJupiterPoint}) {
    for (int point : kKeyPoints) {
      for (const KindWords& kind : {mars_house ? kHard : kSoft, kConjunction}) {
        // Two heading lines, the aspect and the return's house; TextLineFaults then lets the first
        // two lines print in bold.
        slots
            .Add(AspectKey(body, kind.kind, point),
                 AspectMeaning(body, kind, point) + " on some day of this lunar period, read with " + read_with +
                     "; printed after an empty line, after the paragraphs of the return's Ascendant, Sun and crowded "
                     "houses")
            .Heading({AspectHeading(body, kind.heading, point), with})
            .Names({PointTerm(body), PointTerm(point), KindTerm(kind.kind)});
      }
    }
  }
  return slots;
}

// The prologue: paragraph 1 opens the month; 2-10 open the two lunar-return sections,
// chosen by d2, the day of the month on which the second return begins.
SlotList PrologueSlots() {
  // By the day on which the second return begins, the report takes paragraphs 7 and 8 for day 1;
  // 2, 3 and 5 for days 2 and 3; 4 and 6 for days 4 to 10; 9 and 10 after day 10. The slots stand
  // in number order, not in the order of these cases.
  SlotList slots;
  slots.Add("introduzione",
            "Introduction to the month: printed after the premise and an empty line, before the first house stays");
  // The text is the first half of a sentence, so one ending in a full stop, '!' or '?' is refused,
  // and the family's minimum of 30 words is lifted.
  slots
      .Add("prima-rivoluzione.pochi-giorni",
           "Opens the first lunar return's section when the second return begins on day 2 or 3, so the first rules "
           "only one or two days of the month; the report prints right after it its own line 'non dura che  3giorni' "
           "(3 for a second return on day 3): lead into that line, ending without a full stop; paragraph 3 follows")
      .Check(SlotCheck::kRunsIntoNextLine)
      .MinWords(0);
  slots.Add("prima-rivoluzione.pochi-giorni.seguito",
            "Follows the report's line 'non dura che  3giorni' and an empty line in the first lunar return's section "
            "when the "
            "second return begins on day 2 or 3");
  slots.Add("prima-rivoluzione.meno-di-dieci-giorni",
            "Opens the first lunar return's section when the second return begins on day 4 to 10: the first return "
            "rules the month's first 3 to 9 days");
  slots.Add("seconda-rivoluzione.dopo-pochi-giorni",
            "Opens the second lunar return's section when it begins on day 2 or 3: it rules almost all the month");
  slots.Add("seconda-rivoluzione.dopo-meno-di-dieci-giorni",
            "Opens the second lunar return's section when it begins on day 4 to 10: it rules most of the month");
  slots.Add("prima-rivoluzione.nessun-giorno",
            "Opens the first lunar return's section when the second return begins on day 1: the first gives the "
            "month nothing (its paragraphs may still follow, of little weight)");
  slots.Add("seconda-rivoluzione.tutto-il-mese",
            "Opens the second lunar return's section when it begins on day 1: it rules the whole month");
  slots.Add("prima-rivoluzione.dieci-giorni-o-piu",
            "Opens the first lunar return's section when the second return begins after day 10: the first rules the "
            "month's first ten days or more");
  slots.Add("seconda-rivoluzione.dopo-dieci-giorni-o-piu",
            "Opens the second lunar return's section when it begins after day 10: it rules the rest of the month");
  return slots;
}

}  // namespace

Family MonthFamily() {
  const Framing framing = {.leading_empty_line = false, .trailing_empty_line = false};
  FamilyBuilder family("forecast/mese", "", framing, ForecastTextRules(kMinWords));
  family.SharedRuns(kForecastSharedRuns);

  family.Add("premessa.30",
             SlotList().Add("premessa",
                            "Premise of the one-month forecast ('IL TUO PROSSIMO MESE'): printed after the centred "
                            "line 'P R E M E S S A': the house stays, the aspects, the two lunar returns; one "
                            "position a day, so the dates hold to a day"));
  family.Add("prologo.30", PrologueSlots());
  // House stays of all six bodies come first, then the aspects of all six: twelve libraries, from
  // SoleCASA.30 to GiovASP.30.
  for (const MonthBody& body : kMonthBodies)
    family.Add(std::string(body.prefix) + "CASA.30", HouseStaySlots(body.point, body.stay, " this month"));
  for (const MonthBody& body : kMonthBodies) family.Add(std::string(body.prefix) + "ASP.30", AspectSlots(body));
  const std::string after_validity =
      "printed after an empty line, after the section's line 'RIVOLUZIONE LUNARE VALIDA DAL ... AL ...' and its "
      "opening";
  family.Add("ASCERIV.30",
             ReturnHouseSlots("ascendente", "The lunar return's Ascendant", "ASCENDENTE DI RIVOLUZIONE LUNARE", true,
                              after_validity, {Words("rivoluzione lunare"), PointTerm(kAscendantPoint)}));
  family.Add("SOLERIV.30",
             ReturnHouseSlots("sole", "The lunar return's Sun", "SOLE DI RIVOLUZIONE LUNARE", false,
                              "printed after an empty line, after the paragraph of the return's Ascendant",
                              {Words("rivoluzione lunare"), PointTerm(kSunPoint)}));
  // The Ascendant and Sun libraries above pass the body's own term beside "rivoluzione lunare";
  // this one passes the latter alone, since a crowded house has no one body to name.
  family.Add(
      "stelcasa.30",
      ReturnHouseSlots("stellium", "Three or more of the lunar return's bodies Moon to Pluto (the Sun not counted)",
                       "TRE O PIU' PIANETI DI RIVOLUZIONE LUNARE", false,
                       "printed after an empty line, after the paragraph of the return's Sun; several crowded "
                       "houses print in house order",
                       {Words("rivoluzione lunare")}));
  // Five libraries read with the Ascendant, then five with the Sun. The flag changes the heading
  // and the meaning, not the count or order of the paragraphs.
  for (const CombinationHouse& house : kCombinationHouses)
    family.Add("ASC" + std::string(house.suffix) + ".30", CombinationSlots(house, false));
  for (const CombinationHouse& house : kCombinationHouses)
    family.Add("SOL" + std::string(house.suffix) + ".30", CombinationSlots(house, true));
  return family.Take();
}

}  // namespace zephon::texts
