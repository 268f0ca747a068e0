// The solar-return sections and the final summary of the twelve/twenty-four-month
// forecast.
#include <string>

#include "common/italian_names.h"
#include "reports/forecast/year_forecast_report.h"

namespace zephon {
namespace {

constexpr int kJupiter = 2, kPluto = 6;

// The natal points of the summary's patterns, t = 1-3.
constexpr std::array<SetPoint, 3> kSummaryPoints = {SetPoint::Sun, SetPoint::Moon, SetPoint::Ascendant};
// Indexed by the numeric value of TransitAspectCode, so the order of the texts must follow that
// enum.
constexpr std::array<std::string_view, 4> kKindLines = {"", "di aspetti di congiunzione : ", "di aspetti negativi : ",
                                                       "di aspetti positivi : "};
// The names of the summary lines (the report's own point names).
constexpr std::array<std::string_view, kTransitBodies + 1> kBodyNames = {"",      "Marte",  "Giove",  "Saturno",
                                                                        "Urano", "Nettuno", "Plutone"};
// The same natal points as the lines name them: "in aspetto al Sole".
constexpr std::array<AspectPoint, 3> kSummaryAspectPoints = {AspectPoint::Sun, AspectPoint::Moon, AspectPoint::Ascendant};

constexpr int kPatternLength = kTransitBodies * 3;
using DayPattern = std::array<bool, kPatternLength>;  // position 3 (b - 1) + (t - 1)

// Flags which of the 18 body and point pairs have this kind of aspect on the day, and counts them.
// Saturn (3) to the Moon (t = 1 counted from 0) lands at 3 * 2 + 1 = 7.
DayPattern PatternOfDay(const TransitDayRecord& record, TransitAspectCode kind, int& count) {
  DayPattern pattern{};
  count = 0;
  for (int b = 1; b <= kTransitBodies; ++b) {
    for (std::size_t t = 0; t < kSummaryPoints.size(); ++t) {
      const bool hit = record.planets[static_cast<std::size_t>(b)]
                           .aspectCodes[static_cast<std::size_t>(kSummaryPoints[t])] == kind;
      pattern[static_cast<std::size_t>(3 * (b - 1)) + t] = hit;
      count += hit ? 1 : 0;
    }
  }
  return pattern;
}

// Both first and last are table indexes inside the stretch, last included.
void PrintAccumulation(const ForecastOutput& out, const TransitDayTable& table, int first, int last,
                       const DayPattern& pattern) {
  out.Line(RunLine(table[static_cast<std::size_t>(first)].date, table[static_cast<std::size_t>(last)].date));
  out.Line();
  out.Line();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (!pattern[i]) continue;
    // Undoes the numbering of PatternOfDay: position 7 gives 7 / 3 + 1 = 3, Saturn, and 7 % 3 = 1,
    // the Moon. A change to the layout has to be made in both places.
    out.Line(std::string(kBodyNames[i / 3 + 1]) + " in aspetto " + std::string(ToAspectPoint(kSummaryAspectPoints[i % 3])));
  }
  out.Line();
}

// The stretches of one kind: each keeps one exact combination of more than two aspects;
// a change of combination closes it and may open the next one on the same day.
void WriteAccumulationsOfKind(const ForecastOutput& out, const TransitDayTable& table, int kind) {
  // The heading waits for the first stretch, so a kind without one prints nothing at all.
  bool header_shown = false;
  bool open = false;
  int open_first = 0;
  DayPattern open_pattern{};
  const int days = static_cast<int>(table.size());
  for (int n = 0; n < days; ++n) {
    int count = 0;
    const DayPattern pattern = PatternOfDay(table[static_cast<std::size_t>(n)], static_cast<TransitAspectCode>(kind), count);
    // The whole pattern is compared, not the count: three aspects giving way to three others also
    // end the stretch.
    if (open && pattern != open_pattern) {
      // Day n already differs, so the stretch ends the day before.
      PrintAccumulation(out, table, open_first, n - 1, open_pattern);
      open = false;
    }
    // Reached on the closing day too, since open has just been cleared. If three aspects hold to
    // day 39 and a different four begin on day 40, the first stretch ends at 39 and the next opens
    // at 40. With two aspects or fewer nothing opens.
    if (open || count <= 2) continue;
    if (!header_shown) {
      out.Line();
      out.Line("Il programma nel periodo esaminato ha trovato i seguenti accumuli");
      out.Line(kKindLines[static_cast<std::size_t>(kind)]);
      out.Line();
      header_shown = true;
    }
    out.Line();
    open = true;
    open_first = n;
    open_pattern = pattern;
  }
  // A stretch that still holds on the last table day has met no change to close it, so it is
  // printed here.
  if (open) PrintAccumulation(out, table, open_first, days - 1, open_pattern);
}

}  // namespace

void WriteSolarReturnSection(YearForecast& forecast, int chart) {
  const GrafoChartSet& set = forecast.set;
  const auto c = static_cast<std::size_t>(chart);
  const CalendarDate date{static_cast<int>(set.grafoDay[c]), static_cast<int>(set.grafoMonth[c]),
                          static_cast<int>(set.grafoYear[c])};
  const int sun_house = set.House(chart, SetPoint::Sun);
  // WriteCombinationParagraphs reads the Sun's and Ascendant's houses again by the same
  // expressions; keep the two places in step, or the combination headings would name other houses
  // than the paragraphs here.
  const int ascendant_house = set.chartPointHouses[1][c];
  ForecastOutput& out = forecast.out;
  out.Line();
  // Valid to the same day a year later, as the astrologer reads a solar return.
  out.Line("RIVOLUZIONE SOLARE VALIDA DAL " + ShortDateText(date) + " AL " +
           ShortDateText({date.day, date.month, date.year + 1}));
  out.Line();
  PrintYearParagraph(out, "SOLCASRS.730", sun_house);
  PrintYearParagraph(out, "ASCCASRS.730", ascendant_house);
  // Ten bodies are counted; the Ascendant and Midheaven are left out, so they cannot help to fill
  // a house.
  const std::array<int, 13> bodies =
      BodiesPerHouse(set, chart,
                     {SetPoint::Sun, SetPoint::Moon, SetPoint::Mercury, SetPoint::Venus, SetPoint::Mars,
                      SetPoint::Jupiter, SetPoint::Saturn, SetPoint::Uranus, SetPoint::Neptune, SetPoint::Pluto});
  for (int house = 1; house <= 12; ++house) {
    if (bodies[static_cast<std::size_t>(house)] < kStelliumBodies) continue;
    out.Line();
    PrintYearParagraph(out, "stecase.730", house);
  }
  // The Ascendant's house sets the class for COMBIN.730 and the Sun's house the class for
  // COMBIN2.730. Both calls read the same marks, so one mark can bring a paragraph from each
  // library.
  WriteCombinationParagraphs(forecast, chart, "COMBIN.730", ClassOfHouse(ascendant_house, {12, 1, 6, 8}, {10}),
                             CombinationMode::ReturnHouses);
  WriteCombinationParagraphs(forecast, chart, "COMBIN2.730", ClassOfHouse(sun_house, {12, 1, 6, 8}, {10}),
                             CombinationMode::HeadingOnly);
}

void WriteCombinationParagraphs(YearForecast& forecast, int chart, std::string_view library,
                                CombinationClass house_class, CombinationMode mode) {
  const auto c = static_cast<std::size_t>(chart);
  for (int body = kJupiter; body <= kPluto; ++body) {
    // A Benefic class lets Jupiter through, a Hard one Saturn to Pluto; with any other class the
    // return prints no combination from this library.
    const bool counts = (house_class == CombinationClass::Benefic && body == kJupiter) ||
                        (house_class == CombinationClass::Hard && body > kJupiter);
    if (!counts) continue;
    for (int i = 1; i <= 4; ++i) {
      const auto point = static_cast<std::size_t>(kKeyPoints[static_cast<std::size_t>(i)]);
      // The marks must be complete by now, which holds once WriteYearAspectPeriods has run for the
      // six bodies.
      if (forecast.marks[point][c - 1][static_cast<std::size_t>(body)] == 0) continue;
      forecast.out.Line();
      // Four paragraphs a body, one per key point, in the order of kKeyPoints: Jupiter has 1 to 4,
      // Pluto 17 to 20, and Uranus (4) with the third key point gives 4 * 2 + 3 = 11.
      PrintYearParagraph(forecast.out, library, 4 * (body - 2) + i, mode, forecast.set.chartPointHouses[1][c],
                         forecast.set.House(chart, SetPoint::Sun));
    }
  }
}

// The title is printed even when no kind has a stretch to show.
void WriteAccumulationSummary(const ForecastOutput& out, const TransitDayTable& table) {
  out.Line("Riepilogo situazione finale:");
  out.Line();
  for (int kind = 1; kind <= 3; ++kind) WriteAccumulationsOfKind(out, table, kind);
  out.Line();
}

}  // namespace zephon
