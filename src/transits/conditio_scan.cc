/*
 * Walks a span of days through the daily ephemeris and turns the days on which a search holds into
 * period lines. ScanConditioPeriods asks SearchHolds about a day, which joins the results of
 * ConditionHolds for one or two conditions; that in turn tests an aspect, a house or a stellium.
 * The condition codes index the tables directly, so table order and codes must change together.
 */
#include "transits/conditio_scan.h"

#include <cmath>

#include "common/julian_day.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"

namespace zephon {
namespace {

// Entry 0 is empty because the codes start at 1; 11 and 12 are natal points, while as a
// condition's planet 11 means a stellium.
constexpr std::array<std::string_view, 13> kPointNames = {
    "",      "Sole",  "Luna",    "Mercurio", "Venere",  "Marte",      "Giove",
    "Saturno", "Urano", "Nettuno", "Plutone", "Ascendente", "Mediocielo"};
constexpr std::array<std::string_view, 11> kKindNames = {
    "",         "CONGIUNZIONE", "SEMISESTILE", "SEMIQUADRATO", "SESTILE", "QUADRATO",
    "TRIGONO", "SESQUIQUADRATO", "QUINCONCE", "OPPOSTO",      "CASA"};
// Indexed by aspect kind like the orbs: kind 5 is the square at 90 degrees. Entry 0 is a filler.
constexpr std::array<double, kConditioAspectKinds + 1> kAspectAngles = {0, 0, 30, 45, 60, 90, 120, 135, 150, 180};
constexpr std::array<std::string_view, 13> kHouseNames = {
    "",       "PRIMA",   "SECONDA", "TERZA", "QUARTA", "QUINTA",     "SESTA",
    "SETTIMA", "OTTAVA", "NONA",    "DECIMA", "UNDICESIMA", "DODICESIMA"};

constexpr int kStelliumBodies = 3;

// A table's entry, or "" for a code outside it.
template <std::size_t N>
std::string_view Entry(const std::array<std::string_view, N>& table, int code) {
  // The sign is tested before the cast, since a negative code would turn into a huge index.
  return code >= 0 && static_cast<std::size_t>(code) < N ? table[static_cast<std::size_t>(code)] : "";
}

// A stellium is tied to a house whatever its kind code says, so its target is read as a house
// number.
bool IsHouseCondition(const Condition& condition) {
  return condition.kind == kConditioHouseKind || condition.planet == kConditioStellium;
}

std::string ConditionWords(const Condition& condition) {
  std::string words = condition.planet == kConditioStellium ? "STELLIUM" : std::string(Entry(kPointNames, condition.planet));
  words += " IN " + std::string(Entry(kKindNames, condition.kind)) + " ";
  if (IsHouseCondition(condition)) return words + std::string(Entry(kHouseNames, condition.target));
  // The words already end in a blank, which is why two stand before "A".
  return words + " A " + std::string(Entry(kPointNames, condition.target));
}

// " 5/ 3/ 2000"
std::string PeriodDate(long day_number) {
  const CalendarDate date = DateFromDayNumber(static_cast<double>(day_number));
  return NumberText(date.day) + "/" + NumberText(date.month) + "/" + NumberText(date.year);
}

bool SearchHolds(const ConditioSearch& search, const EphemerisDay& day) {
  const bool first = ConditionHolds(search.first, search, day);
  // Leaves before the second condition is looked at: without a join its boxes may be unset and its
  // codes 0.
  if (search.join == ConditionJoin::None) return first;
  const bool second = ConditionHolds(search.second, search, day);
  switch (search.join) {
    // Holds on days when exactly one of the two conditions does, so a day with both closes an open
    // period.
    case ConditionJoin::Xor: return first != second;
    case ConditionJoin::Or: return first || second;
    case ConditionJoin::And: return first && second;
    case ConditionJoin::None: break;
  }
  return first;
}

}  // namespace

bool LongitudeInHouse(double longitude_deg, int house, const ConditioChart& chart) {
  const double c1 = chart.cuspsByHouse[static_cast<std::size_t>(house)];
  // House 12 reads entry 13, which repeats the first cusp; the chart must have it filled.
  const double c2 = chart.cuspsByHouse[static_cast<std::size_t>(house) + 1];
  const double l = longitude_deg;
  // With cusps 350 and 20, longitudes 355, 10 and 20 are inside and 350 is not: the opening cusp
  // belongs to the house before. The limits 0 and 361 shut out no longitude from 0 to 360.
  if (c1 > 180 && c2 < 180) return (l > c1 && l <= 361) || (l <= c2 && l >= 0);
  return c1 < l && l <= c2;
}

bool ConditionHolds(const Condition& condition, const ConditioSearch& search, const EphemerisDay& day) {
  // Must come before the longitude lookup below, because code 11 stands for no body in the
  // ephemeris day.
  if (condition.planet == kConditioStellium) {
    int bodies = 0;
    for (int body = 1; body <= kConditioBodies; ++body)
      if (LongitudeInHouse(day.longitude_deg[static_cast<std::size_t>(body)], condition.target, search.chart)) ++bodies;
    return bodies >= kStelliumBodies;
  }
  const double longitude = day.longitude_deg[static_cast<std::size_t>(condition.planet)];
  if (condition.kind == kConditioHouseKind) return LongitudeInHouse(longitude, condition.target, search.chart);
  // Folding makes the side irrelevant: a natal point at 350 and a body at 82 differ by 268, which
  // folds to 92. A square with orb 3 then holds, as 87 < 92 < 93.
  const double separation =
      FoldedSeparation(search.chart.reportPoints[static_cast<std::size_t>(condition.target)], longitude);
  const double angle = kAspectAngles[static_cast<std::size_t>(condition.kind)];
  const double orb = search.conditionOrbs[static_cast<std::size_t>(condition.kind)];
  // For a conjunction the lower limit is negative, so an exact meeting at separation 0 still
  // passes the strict comparison.
  return angle - orb < separation && separation < angle + orb;
}

std::string ConditioHeaderLine(const ConditioSearch& search) {
  // In the order of ConditionJoin, whose value is the index.
  static constexpr std::array<std::string_view, 4> kJoinWords = {"", " ESCLUSIVAM. OPPURE ", " OPPURE ", " E "};
  std::string text = "Condizione ricercata : " + ConditionWords(search.first);
  if (search.join != ConditionJoin::None)
    text += std::string(kJoinWords[static_cast<std::size_t>(search.join)]) + " " + ConditionWords(search.second);
  return UpperCase1252(text);
}

// Keeps one open period at a time: the first holding day opens it, and the next day that does not
// hold writes its line.
std::vector<std::string> ScanConditioPeriods(platform::FileChannels& files, const ConditioSearch& search) {
  std::vector<std::string> lines = {ConditioHeaderLine(search)};
  bool period_open = false;
  std::string period_start;
  EphemerisReader reader(files);
  for (long day = search.startDayNumber; day <= search.endDayNumber; ++day) {
    const EphemerisDay positions = reader.Read(day).value_or(EphemerisDay{});
    // A period still open on the end date closes there, with one condition or two.
    const bool holds = day != search.endDayNumber && SearchHolds(search, positions);
    if (holds && !period_open) {
      period_open = true;
      period_start = "Dal " + PeriodDate(day) + " ";
    } else if (!holds && period_open) {
      period_open = false;
      lines.push_back(period_start + " al " + PeriodDate(day));
    }
  }
  reader.Close();
  // The header is already in the list, so a size of 1 means that no period was written.
  if (lines.size() == 1) lines.push_back("CONDIZIONE NON TROVATA");
  lines.emplace_back();
  return lines;
}

}  // namespace zephon
