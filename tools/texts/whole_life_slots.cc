// The whole-life forecast's libraries (program 22): "vita1.txt" (the introduction and
// the single transits, 182 paragraphs, 137 asked), "vita2.txt" (transits to natal
// pairs, 1701 paragraphs, 972 asked) and "vita3.txt" (single transits by natal house and
// the closing, 181 paragraphs, all asked).
//
// Transiting bodies t: 10 Pluto, 9 Neptune, 8 Uranus, 7 Saturn, 6 Jupiter, in this order;
// natal points n, m 1-12 in the forecast order (forecast_vocabulary.h), only 1-9 ever
// compared; kinds k and a 1 conjunction, 2 sextile or trine, 3 square or opposition.
#include <algorithm>
#include <array>
#include <string>

#include "forecast_slots.h"
#include "forecast_vocabulary.h"
#include "key_vocabulary.h"
#include "paragraph_text.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

constexpr int kComparedPoints = 9;  // Sun .. Saturn: points 10-12 only make up the numbering

// The bodies in their order in the libraries, Pluto first, as points of the forecasts.
constexpr std::array<int, 5> kSlowBodies = {kPlutoPoint, kNeptunePoint, kUranusPoint, kSaturnPoint, kJupiterPoint};
constexpr std::array<int, 3> kPairBodies = {kPlutoPoint, kNeptunePoint, kUranusPoint};

// The transit kinds k (fixed windows) and the natal kinds a (the operator's orbs).
constexpr std::array<KindWords, 3> kTransitKinds = {{
    {AspectKind::kConjunction, "in conjunction (within 3 degrees) with", "IN CONGIUNZIONE"},
    {AspectKind::kHarmonious, "in sextile or trine (58-62 or 117-123 degrees) to", "IN SESTILE O TRIGONO"},
    {AspectKind::kDissonant, "in square or opposition (87-93 or 177-180 degrees) to", "IN QUADRATURA O OPPOSIZIONE"},
}};
constexpr std::array<KindWords, 3> kNatalKinds = {{
    {AspectKind::kConjunction, "in conjunction", "IN CONGIUNZIONE"},
    {AspectKind::kHarmonious, "in sextile or trine", "IN SESTILE O TRIGONO"},
    {AspectKind::kDissonant, "in square or opposition", "IN QUADRATURA O OPPOSIZIONE"},
}};
// Where the words of square and opposition would make a heading line too long.
constexpr std::string_view kShortDissonantHeading = "IN ASPETTO DISSONANTE";

// The heading line, with "IN ASPETTO DISSONANTE" for "IN QUADRATURA O OPPOSIZIONE" when
// the line would not fit (Neptune and Pluto to Midheaven and Ascendant, the natal
// Ascendant-Midheaven square).
std::string Fitted(std::string line) {
  if (line.size() <= kLineWidth) return line;
  const std::string_view words = kTransitKinds[2].heading;
  if (const auto at = line.find(words); at != std::string::npos) line.replace(at, words.size(), kShortDissonantHeading);
  return line;
}

const Framing kNoFraming = {.leading_empty_line = false, .trailing_empty_line = false};
const Framing kEmptyLineBefore = {.leading_empty_line = true, .trailing_empty_line = false};
const Framing kEmptyLineAfter = {.leading_empty_line = false, .trailing_empty_line = true};

SlotList SingleTransitSlots() {
  SlotList slots;
  slots
      .Add("introduzione.prima-parte",
           "Introduction, first part, printed at the top of every report: the six calendar years from January of the "
           "chosen year; the slow planets Jupiter, Saturn, Uranus, Neptune and Pluto and what each brings; the nine "
           "natal points they are compared with (Sun, Moon, Mercury, Venus, Mars, Ascendant, Midheaven, Jupiter, "
           "Saturn); ends with an empty line")
      .Framed(kEmptyLineAfter)
      .Add("introduzione.seconda-parte",
           "Introduction, second part, printed right after the first: how to read the report: each period 'DAL d / m / "
           "y AL d / m / y', the second date the first day the transit no longer holds, or 31 December of the last "
           "year; a period repeated when the planet turns retrograde; after the periods a paragraph on the transit, "
           "then one on the natal house it touches; a paragraph of its own when Uranus, Neptune or Pluto touches two "
           "natal points in aspect (those days are then not listed under the single transits); with an unknown birth "
           "time the Ascendant, the Midheaven and the houses are approximate; ends with an empty line, the first "
           "periods follow")
      .Framed(kEmptyLineAfter);
  for (int body : kSlowBodies) {
    for (int point = 1; point <= kForecastPoints; ++point) {
      for (const KindWords& kind : kTransitKinds) {
        if (point > kComparedPoints) {
          slots.NeverAsked(AspectKey(body, kind.kind, point),
                           AspectMeaning(body, kind, point) + " (only the natal points Sun to Saturn are compared)");
          continue;
        }
        std::string where = "printed after the periods 'DAL ... AL ...' of this transit and an empty line; " +
                            std::string(point == kAscendantPoint || point == kMidheavenPoint
                                            ? "no house paragraph follows (none for the Ascendant or the Midheaven)"
                                            : "the vita3.txt paragraph of the house the natal " +
                                                  std::string(ForecastPointOf(point).english) + " stands in follows");
        AddTransitSlot(slots, body, kind, point, where);
      }
    }
  }
  return slots;
}

SlotList HouseTransitSlots() {
  SlotList slots;
  for (int body : kSlowBodies) {
    for (const KindWords& kind : kTransitKinds) {
      for (int house = 1; house <= 12; ++house) {
        slots
            .Add(std::string(ForecastPointOf(body).key) + "." + std::string(KindKey(kind.kind)) + "." + HouseKey(house),
                 std::string(ForecastPointOf(body).english) + " (transiting) " + std::string(kind.english) +
                     " a natal planet standing in the natal " + HouseWords(house) +
                     ": what the transit stirs in the affairs of that house; the planet touched may be the Sun, Moon, "
                     "Mercury, Venus, Mars, Jupiter or Saturn: name the house, not the planet; printed after an empty "
                     "line, right under the vita1.txt paragraph of the transit")
            .Names({PointTerm(body), HouseTerm(house), KindTerm(kind.kind)});
      }
    }
  }
  slots
      .Add("chiusura",
           "Closing of the report, printed once at its end, after the last paragraphs and two empty lines (or right "
           "after the introduction when no transit occurs)")
      .Framed(kNoFraming);
  return slots;
}

// Place of the pair (n, m), n < m, in the order (1,2), (1,3) .. (1,12), (2,3) .. (11,12).
constexpr int PairPlace(int n, int m) { return (n - 1) * (24 - n) / 2 + (m - n); }

// The natal aspects of two inner bodies that only widened orbs admit: Mercury stays
// within 28 degrees of the Sun, Venus within 48, and the two within 76 of each other.
std::string WideOrbNote(int n, int m, AspectKind natal) {
  const bool loose =
      (n == kSunPoint && (m == kMercuryPoint || m == kVenusPoint) && natal != AspectKind::kConjunction) ||
      (n == kMercuryPoint && m == kVenusPoint && natal == AspectKind::kDissonant);
  if (!loose) return {};
  return "the factory orbs never give this natal aspect (Mercury stays within 28 degrees of the Sun, Venus within 48, "
         "the two within 76 of each other): only orbs the operator widened do, so write it as the loose tie they "
         "admit";
}

// A soft and a hard kind, one the transit's and one the pair's: only an opposition can
// join them (a body square to one end of a sextile or trine, or in sextile or trine to one
// end of a square, is in no aspect to the other), so the paragraph may say so.
std::string OnlyOppositionNote(const KindWords& transit, const KindWords& natal) {
  if (transit.kind == AspectKind::kConjunction || natal.kind == AspectKind::kConjunction ||
      transit.kind == natal.kind)
    return {};
  if (transit.kind == AspectKind::kDissonant)
    return "with natal orbs under 20 degrees only the transit's opposition meets this pair (a body square to one "
           "end of a sextile or trine is in no aspect to the other): the transit may be written as an opposition";
  return "with natal orbs under 20 degrees only a natal opposition meets this transit (a body in sextile or trine to "
         "one end of a square is in no aspect to the other): the natal aspect may be written as the opposition it is";
}

// The transit's kind to the pair's first point, as far as the windows and the natal kind
// settle it: a body on the second point stands to the first as the natal aspect does; a
// body opposite one end of a natal sextile or trine is in trine or sextile to the other,
// and a body in sextile or trine to one end of a natal opposition (a square cannot be
// met so) likewise; otherwise only "in aspetto" holds. Heading words and the worksheet's.
struct FirstPointKind {
  std::string_view heading;
  std::string_view english;
};
FirstPointKind KindToFirstPoint(const KindWords& transit, const KindWords& natal) {
  const auto transit_kind = [](AspectKind kind) {
    const KindWords& words = *std::find_if(kTransitKinds.begin(), kTransitKinds.end(),
                                           [&](const KindWords& row) { return row.kind == kind; });
    return FirstPointKind{words.heading, words.english};
  };
  if (natal.kind == AspectKind::kConjunction) return transit_kind(transit.kind);
  if (transit.kind == AspectKind::kConjunction) return transit_kind(natal.kind);
  if (transit.kind != natal.kind) return transit_kind(AspectKind::kHarmonious);
  return {"IN ASPETTO", "in some aspect (conjunction, sextile, trine, square or opposition) to"};
}

void AddPairSlot(SlotList& slots, int body, int n, int m, const KindWords& transit, const KindWords& natal) {
  const ForecastPoint& first = ForecastPointOf(n);
  const ForecastPoint& second = ForecastPointOf(m);
  const std::string key = std::string(ForecastPointOf(body).key) + "." + std::string(KindKey(transit.kind)) + "." +
                          std::string(first.key) + "-" + std::string(second.key) + "." +
                          std::string(KindKey(natal.kind));
  const FirstPointKind to_first = KindToFirstPoint(transit, natal);
  const std::string meaning = std::string(ForecastPointOf(body).english) + " (transiting) " +
                              std::string(transit.english) + " the natal " + std::string(second.english) +
                              " and " + std::string(to_first.english) + " the natal " +
                              std::string(first.english) + ", while " +
                              std::string(first.english) + " and " + std::string(second.english) + " are " +
                              std::string(natal.english) + " in the birth chart (the operator's orbs)";
  if (m > kComparedPoints) {
    slots.NeverAsked(key, meaning + " (pairs hold only the natal points Sun to Saturn)");
    return;
  }
  const std::string where =
      "the single transits of those days are not listed (the pair takes them over): carry what they would have "
      "said; printed after an empty line, right after the pair's periods 'DAL ... AL ...'";
  slots
      .Add(key, WithNote(WithNote(WithNote(meaning, WideOrbNote(n, m, natal.kind)), OnlyOppositionNote(transit, natal)),
                         where))
      .Heading({Fitted(std::string(ForecastPointOf(body).printed) + " " + std::string(transit.heading) + " " +
                       ToPointInCapitals(second)),
                "E " + std::string(to_first.heading) + " " + ToPointInCapitals(first),
                Fitted(std::string(first.printed) + " E " + std::string(second.printed) + " " +
                       std::string(natal.heading) + " NEL TEMA NATALE")})
      .Names({PointTerm(body), PointTerm(n), PointTerm(m)});
}

// Up to the last pair the forecast can ask for, Uranus with Jupiter and Saturn: the
// numbers after it belong to pairs and bodies that never form a pair transit.
SlotList PairTransitSlots() {
  SlotList slots;
  for (int body : kPairBodies) {
    for (int n = 1; n < kForecastPoints; ++n) {
      for (int m = n + 1; m <= kForecastPoints; ++m) {
        if (body == kUranusPoint && PairPlace(n, m) > PairPlace(kJupiterPoint, kSaturnPoint)) return slots;
        for (const KindWords& transit : kTransitKinds)
          for (const KindWords& natal : kNatalKinds) AddPairSlot(slots, body, n, m, transit, natal);
      }
    }
  }
  return slots;
}

}  // namespace

Family WholeLifeFamily() {
  FamilyBuilder family("forecast/vita");
  family.Add("vita1.txt", SingleTransitSlots(), kNoFraming, ForecastTextRules(50))
      .Add("vita2.txt", PairTransitSlots(), kEmptyLineBefore, ForecastTextRules(50))
      .Add("vita3.txt", HouseTransitSlots(), kEmptyLineBefore, ForecastTextRules(35))
      .SharedRuns(kForecastSharedRuns);
  return family.Take();
}

}  // namespace zephon::texts
