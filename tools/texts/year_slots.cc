// The twelve- and twenty-four-month forecast's ".730" libraries (program 20): 29 files,
// 344 paragraphs, all asked. The report adds one empty line after every paragraph, so
// none ends with one; every paragraph that follows period lines or interprets a
// placement opens with the heading the generator writes.
#include <array>
#include <string>

#include "forecast_slots.h"
#include "forecast_vocabulary.h"
#include "key_vocabulary.h"
#include "slot_list.h"
#include "slot_map.h"

namespace zephon::texts {
namespace {

// Builds the catalogue of text slots for the yearly forecast, where each slot has a key, an
// English note on when its paragraph prints, any heading lines, and the terms the text has to
// name. YearFamily is the entry point: it crosses the constant tables of bodies and aspect kinds
// into library names, and gets the slots from AspectSlots, CombinationSlots and the shared house
// helpers. Nothing is kept between calls, so the tables alone decide which libraries exist and in
// what order they are added. The minimum below goes into the text rules of the whole family.
constexpr int kMinWords = 40;

struct YearBody {
  int point;
  std::string_view prefix;  // the first three letters of its name: "Mar"
  std::string_view stay;    // how long it stays in a house; empty: no house library
};
// An empty stay, as for Neptune and Pluto, drops the body's house library but keeps its three
// aspect libraries, so these six rows give 4 + 18 = 22 files.
constexpr std::array<YearBody, 6> kYearBodies = {{
    {kMarsPoint, "Mar", "some weeks, longer when it turns retrograde"},
    {kJupiterPoint, "Gio", "about a year"},
    {kSaturnPoint, "Sat", "about two and a half years"},
    {kUranusPoint, "Ura", "about seven years"},
    {kNeptunePoint, "Net", ""},
    {kPlutoPoint, "Plu", ""},
}};

struct YearAspectLibrary {
  std::string_view suffix;  // "CO.730"
  KindWords kind;
};
// The degree ranges are only wording for the note; nothing here computes with them. The
// combination paragraphs spell the same ranges out again, so a changed orb has to be edited in
// both places. Semisquare and sesquiquadrate get one degree either side (44-46, 134-136), the
// square three (87-93), and the opposition three below 180.
constexpr std::array<YearAspectLibrary, 3> kAspectLibraries = {{
    {"CO.730", {AspectKind::kConjunction, "in conjunction (within 3 degrees) with", "IN CONGIUNZIONE"}},
    {"CA.730",
     {AspectKind::kDissonant,
      "in semisquare, square, sesquiquadrate or opposition (44-46, 87-93, 134-136 or 177-180 degrees) to",
      "IN ASPETTO DISSONANTE"}},
    {"BA.730", {AspectKind::kHarmonious, "in sextile or trine (58-62 or 117-123 degrees) to", "IN SESTILE O TRIGONO"}},
}};

constexpr std::string_view kPeriodsBefore = "printed after the lines 'dal ... al ...' of its periods and an empty line";

SlotList AspectSlots(const YearBody& body, const KindWords& kind) {
  SlotList slots;
  // Points count from 1 and the last one is included, so a loop from 0 would shift every paragraph
  // against its natal point.
  for (int point = 1; point <= kForecastPoints; ++point) AddTransitSlot(slots, body.point, kind, point, kPeriodsBefore);
  return slots;
}

// The slow bodies of the combination paragraphs, q = 2 Jupiter .. 6 Pluto.
constexpr std::array<int, 5> kCombinationBodies = {kJupiterPoint, kSaturnPoint, kUranusPoint, kNeptunePoint,
                                                   kPlutoPoint};
// The order here is the i of the paragraph number, from 1 for the Sun to 4 for the Midheaven.
// Saturn (q = 3) to the Moon (i = 2) is paragraph 4(3 - 2) + 2 = 6, and Pluto to the Midheaven is
// 4(6 - 2) + 4 = 20, the last. Reordering either array would move texts to other numbers.
constexpr std::array<int, 4> kKeyPoints = {kSunPoint, kMoonPoint, kAscendantPoint, kMidheavenPoint};

// The house-of-return lines the report puts in place of lines 2 and 3 of a COMBIN.730
// paragraph, adding the house numbers.
constexpr std::string_view kReturnAscendantMarker = "E ASCENDENTE DI RIVOLUZIONE IN CASA";
constexpr std::string_view kReturnSunMarker = "E SOLE DI RIVOLUZIONE IN CASA";

// Paragraph 4(q - 2) + i: Jupiter by conjunction or soft aspect, the others by
// conjunction or hard aspect, to the natal Sun, Moon, Ascendant or Midheaven.
SlotList CombinationSlots(bool by_return_sun) {
  SlotList slots;
  for (int body : kCombinationBodies) {
    const bool jupiter = body == kJupiterPoint;
    // Depends on the body alone, so a body's four paragraphs share one kind, and with it the same
    // aspect wording and limits.
    const KindWords kind =
        jupiter ? KindWords{AspectKind::kConjunctionOrHarmonious,
                            "in conjunction, sextile or trine (0-3, 58-62 or 117-123 degrees) to",
                            "IN CONGIUNZIONE, SESTILE O TRIGONO"}
                : KindWords{AspectKind::kConjunctionOrDissonant,
                            "in conjunction, semisquare, square, sesquiquadrate or opposition (0-3, 44-46, 87-93, "
                            "134-136 or 177-180 degrees) to",
                            "IN CONGIUNZIONE O ASPETTO DISSONANTE"};
    for (int point : kKeyPoints) {
      std::string meaning = AspectMeaning(body, kind, point) + " on some day of the solar return's year, read with ";
      std::vector<std::string> heading = {AspectHeading(body, kind.heading, point)};
      // Both variants share the first heading line and the slot key, which is made of body, kind
      // and point only. The two libraries therefore repeat the same twenty keys and differ in the
      // note and the rest of the heading: two lines in all here, three in the other branch.
      if (by_return_sun) {
        meaning += std::string("the return's Sun in its own ") +
                   (jupiter ? "10th house" : "1st, 6th, 8th or 12th house") +
                   "; printed after an empty line; the report adds an empty line after the two heading lines";
        heading.push_back(jupiter ? "E SOLE DI RIVOLUZIONE IN DECIMA CASA"
                                  : "E SOLE DI RIVOLUZIONE IN PRIMA, SESTA, OTTAVA O DODICESIMA CASA");
      } else {
        meaning += std::string("the return's Ascendant in the natal ") +
                   (jupiter ? "10th house" : "1st, 6th, 8th or 12th house") +
                   "; printed after an empty line; the report replaces heading lines 2 and 3 with the houses of the "
                   "return's Ascendant and Sun, an empty line between them: the text follows them";
        heading.emplace_back(kReturnAscendantMarker);
        heading.emplace_back(kReturnSunMarker);
      }
      // The heading names the aspects: the text speaks of the contact, true of them all.
      slots.Add(AspectKey(body, kind.kind, point), meaning)
          .Heading(std::move(heading))
          .Names({PointTerm(body), PointTerm(point)})
          .Limits(KindLimits(kind.kind));
    }
  }
  return slots;
}

}  // namespace

Family YearFamily() {
  const Framing framing = {.leading_empty_line = false, .trailing_empty_line = false};
  FamilyBuilder family("forecast/anno", "", framing, ForecastTextRules(kMinWords));
  family.SharedRuns(kForecastSharedRuns);

  // The two libraries swap roles with the forecast's length.
  family.Add("premess1.730",
             SlotList()
                 .Add("premessa.dodici-mesi",
                      "Premise of the twelve-month forecast ('I TUOI PROSSIMI 12 MESI'): printed after the centred "
                      "line 'P R E M E S S A'; speak of 'dodici mesi'")
                 .Names({Words("dodici mesi")})
                 .Add("chiusura.ventiquattro-mesi",
                      "Closing text of the twenty-four-month forecast: printed at its end, after the summary and an "
                      "empty line, before the credit line; speak of 'ventiquattro mesi'")
                 .Names({Words("ventiquattro mesi")}));
  // A twelve-month report thus takes its premise from the first slot of premess1.730 and its
  // closing from the second slot here; a twenty-four-month report does the reverse. Each Names
  // call belongs to the Add just before it, so the required length has to move together with its
  // paragraph.
  family.Add("prevfina.730",
             SlotList()
                 .Add("premessa.ventiquattro-mesi",
                      "Premise of the twenty-four-month forecast ('I TUOI PROSSIMI 24 MESI'): printed after the "
                      "centred line 'P R E M E S S A'; speak of 'ventiquattro mesi'")
                 .Names({Words("ventiquattro mesi")})
                 .Add("chiusura.dodici-mesi",
                      "Closing text of the twelve-month forecast: printed at its end, after the summary and an empty "
                      "line, before the credit line; speak of 'dodici mesi'")
                 .Names({Words("dodici mesi")}));
  // The suffix is appended to the prefix, giving "MarCASE.730" for Mars.
  for (const YearBody& body : kYearBodies)
    if (!body.stay.empty())
      family.Add(std::string(body.prefix) + "CASE.730", HouseStaySlots(body.point, body.stay, ""));
  // The body is the outer loop, so names run MarCO, MarCA, MarBA, then GioCO and so on. The views
  // are turned into strings first because two string_views can't be joined with +.
  for (const YearBody& body : kYearBodies)
    for (const YearAspectLibrary& library : kAspectLibraries)
      family.Add(std::string(body.prefix) + std::string(library.suffix), AspectSlots(body, library.kind));
  family.Add("SOLCASRS.730",
             ReturnHouseSlots("sole", "The solar return's Sun", "SOLE DI RIVOLUZIONE", false,
                              "the year's main field; printed after the line 'RIVOLUZIONE SOLARE VALIDA DAL ... AL "
                              "...' and an empty line",
                              {Words("rivoluzione"), PointTerm(kSunPoint)}));
  family.Add("ASCCASRS.730", ReturnHouseSlots("ascendente", "The solar return's Ascendant", "ASCENDENTE DI RIVOLUZIONE",
                                              true, "printed right after the paragraph of the return's Sun",
                                              {Words("rivoluzione"), PointTerm(kAscendantPoint)}));
  // Any three of the planets can form the group, so only the word for the return is required, with
  // no planet term as in the Sun and Ascendant libraries.
  family.Add("stecase.730",
             ReturnHouseSlots("stellium", "Three or more of the solar return's ten planets",
                              "TRE O PIU' PIANETI DI RIVOLUZIONE", false,
                              "printed after an empty line, after the paragraph of the return's Ascendant; several "
                              "crowded houses print in house order",
                              {Words("rivoluzione")}));
  // The flag picks which point of the return joins the transit: false for its Ascendant, read in
  // the natal houses, true for its Sun, read in the return's own houses.
  family.Add("COMBIN.730", CombinationSlots(false));
  family.Add("COMBIN2.730", CombinationSlots(true));
  return family.Take();
}

}  // namespace zephon::texts
