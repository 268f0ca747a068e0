// The house stays, aspect periods and lunar-return sections of the one-month forecast.
#include <string>

#include "common/numeric.h"
#include "reports/forecast/month_forecast_report.h"

namespace zephon {
namespace {

constexpr int kMoon = 2, kVenus = 4, kMars = 5, kJupiter = 6;
// The first four letters of each body's name, which name its libraries.
constexpr std::array<std::string_view, kMonthTransitBodies + 1> kLibraryStems = {"",     "Sole", "Luna", "Merc",
                                                                                 "Vene", "Mart", "Giov"};

constexpr int kNoFamily = 0, kConjunction = 1, kHard = 2, kSoft = 3;

struct FamilyWindow {
  double low_deg, high_deg;
  int family;
};
constexpr std::array<FamilyWindow, 7> kFamilyWindows = {{
    {0, 3, kConjunction},
    {42, 48, kHard},  // semisquare, wider than the twelve-month forecast's
    {87, 93, kHard},
    {132, 138, kHard},
    {177, 183, kHard},
    {58, 62, kSoft},
    {117, 123, kSoft},
}};

// The natal points each body's aspects are scanned to: the Moon's to the natal Moon
// and Mars only, the others' to all twelve.
std::vector<int> ScannedPoints(int body) {
  if (body == kMoon) return {2, 5};
  std::vector<int> points;
  for (int k = 1; k <= kPlacedSetPoints; ++k) points.push_back(k);
  return points;
}

bool MarksLunarPeriods(int body, int family) {
  if (body == kMars) return family == kConjunction || family == kHard;
  if (body == kVenus || body == kJupiter) return family == kConjunction || family == kSoft;
  return false;
}

std::string LibraryOf(int body, std::string_view ending) {
  return std::string(kLibraryStems[static_cast<std::size_t>(body)]) + std::string(ending);
}

const MonthDayRow& Row(const MonthForecast& forecast, int day_index) {
  return forecast.table[static_cast<std::size_t>(day_index)];
}

// The lines of the section's prologue, by d2 (section 1) or by the first section's
// choice (section 2).
void WritePrologue(MonthForecast& forecast, int section) {
  const int d2 = forecast.secondReturnDay;
  if (section == 2) {
    constexpr std::array<int, 5> kSecondParagraphs = {0, 5, 6, 8, 10};  // by prologueChoice
    PrintMonthParagraph(forecast, "prologo.30", kSecondParagraphs[static_cast<std::size_t>(forecast.prologueChoice)]);
    return;
  }
  if (d2 == 1) {
    forecast.prologueChoice = 3;
    PrintMonthParagraph(forecast, "prologo.30", 7);
  } else if (d2 <= 3) {
    forecast.prologueChoice = 1;
    forecast.shortStayPending = true;
    PrintMonthParagraph(forecast, "prologo.30", 2);
    PrintMonthParagraph(forecast, "prologo.30", 3);
  } else if (d2 <= 10) {
    forecast.prologueChoice = 2;
    PrintMonthParagraph(forecast, "prologo.30", 4);
  } else {
    forecast.prologueChoice = 4;
    PrintMonthParagraph(forecast, "prologo.30", 9);
  }
}

// An empty line and a paragraph of a lunar-return section.
void PrintSectionParagraph(MonthForecast& forecast, std::string_view library, int number) {
  forecast.out.Line();
  PrintMonthParagraph(forecast, library, number);
}

std::string_view CombinationSuffix(int house) {
  switch (house) {
    case 1: return "PRI.30";
    case 2: return "SEC.30";
    case 6: return "SES.30";
    case 10: return "DEC.30";
    default: return "DOD.30";  // 12, the only other house with a class
  }
}

// The combination paragraphs of one return point in house X: Venus and Jupiter when X
// is 2 or 10, Mars when it is 1, 6 or 12.
void WriteCombinations(MonthForecast& forecast, int section, std::string_view prefix, int house) {
  const CombinationClass house_class = ClassOfHouse(house, {12, 1, 6}, {10, 2});
  if (house_class == CombinationClass::None) return;
  const std::string_view suffix = CombinationSuffix(house);
  for (int body : {kVenus, kMars, kJupiter}) {
    const bool counts = house_class == CombinationClass::Hard ? body == kMars : body != kMars;
    if (!counts) continue;
    for (int r = 1; r <= 4; ++r) {
      const int family = forecast.marks[static_cast<std::size_t>(kKeyPoints[static_cast<std::size_t>(r)])]
                                       [static_cast<std::size_t>(section)][static_cast<std::size_t>(body)];
      if (family == kNoFamily) continue;
      PrintSectionParagraph(forecast, std::string(prefix) + std::string(suffix),
                            2 * r - 1 + (family == kConjunction ? 1 : 0) + (body == kJupiter ? 8 : 0));
    }
  }
}

}  // namespace

int MonthAspectFamily(double separation_deg) {
  for (const FamilyWindow& window : kFamilyWindows)
    if (separation_deg >= window.low_deg && separation_deg <= window.high_deg) return window.family;
  return kNoFamily;
}

void WriteHouseStays(MonthForecast& forecast, int body) {
  const auto b = static_cast<std::size_t>(body);
  // A body in no natal house on day 1 (house 0) starts the round from the first house.
  const int first_house = Row(forecast, 0).natalHouse[b];
  const int start = first_house >= 1 && first_house <= 12 ? first_house : 1;
  for (int t = 0; t < 12; ++t) {
    const int house = (start - 1 + t) % 12 + 1;
    std::vector<bool> hits(static_cast<std::size_t>(forecast.length));
    for (int d = 0; d < forecast.length; ++d) hits[static_cast<std::size_t>(d)] = Row(forecast, d).natalHouse[b] == house;
    const std::vector<DayRun> runs = RunsOfDays(hits);
    if (runs.empty()) continue;
    for (const DayRun& run : runs) forecast.out.Line(RunLine(Row(forecast, run.first).date, Row(forecast, run.last).date));
    forecast.out.Line();
    PrintMonthParagraph(forecast, LibraryOf(body, "CASA.30"), house);
    forecast.out.Line();
  }
}

void WriteAspectPeriods(MonthForecast& forecast, int body) {
  const auto b = static_cast<std::size_t>(body);
  for (int point : ScannedPoints(body)) {
    const double natal = forecast.set.grafoPoints[1][static_cast<std::size_t>(point)];
    for (int family = kConjunction; family <= kSoft; ++family) {
      // The last day of the month only closes a period: a hit there alone is none.
      std::vector<bool> hits(static_cast<std::size_t>(forecast.length - 1));
      for (int d = 0; d + 1 < forecast.length; ++d) {
        const MonthDayRow& row = Row(forecast, d);
        if (MonthAspectFamily(FoldedSeparation(natal, row.longitude_deg[b])) != family) continue;
        hits[static_cast<std::size_t>(d)] = true;
        if (MarksLunarPeriods(body, family)) MarkLunarPeriod(forecast, point, body, family, row.date.day);
      }
      const std::vector<DayRun> runs = RunsOfDays(hits);
      if (runs.empty()) continue;
      // A period ends on the first day outside the orb (at the latest the month's last).
      for (const DayRun& run : runs)
        forecast.out.Line(RunLine(Row(forecast, run.first).date, Row(forecast, run.last + 1).date));
      forecast.out.Line();
      PrintMonthParagraph(forecast, LibraryOf(body, "ASP.30"), 3 * (point - 1) + 4 - family);
      forecast.out.Line();
    }
  }
}

void MarkLunarPeriod(MonthForecast& forecast, int point, int body, int family, int day_of_month) {
  if (!IsKeyPoint(point)) return;
  const std::size_t period = day_of_month < forecast.secondReturnDay ? 1 : 2;
  int& mark = forecast.marks[static_cast<std::size_t>(point)][period][static_cast<std::size_t>(body)];
  if (mark == 0) mark = family;
}

void WriteLunarReturnSection(MonthForecast& forecast, int section) {
  const GrafoChartSet& set = forecast.set;
  const int chart = section + 1;
  auto date_text = [&set](int c) {
    const auto i = static_cast<std::size_t>(c);
    return NumberItemText(static_cast<int>(set.grafoDay[i])) + " /" + NumberItemText(static_cast<int>(set.grafoMonth[i])) +
           " /" + NumberItemText(static_cast<int>(set.grafoYear[i]));
  };
  const ForecastOutput& out = forecast.out;
  out.Line();
  out.Line("RIVOLUZIONE LUNARE VALIDA DAL " + date_text(chart) + " AL " + date_text(chart + 1));
  out.Line();
  WritePrologue(forecast, section);
  const int ascendant_house = set.chartPointHouses[1][static_cast<std::size_t>(chart)];
  const int sun_house = set.House(chart, SetPoint::Sun);
  PrintSectionParagraph(forecast, "ASCERIV.30", ascendant_house);
  PrintSectionParagraph(forecast, "SOLERIV.30", sun_house);
  const std::array<int, 13> bodies =
      BodiesPerHouse(set, chart,
                     {SetPoint::Moon, SetPoint::Mercury, SetPoint::Venus, SetPoint::Mars, SetPoint::Jupiter,
                      SetPoint::Saturn, SetPoint::Uranus, SetPoint::Neptune, SetPoint::Pluto});
  for (int house = 1; house <= 12; ++house) {
    if (bodies[static_cast<std::size_t>(house)] < kStelliumBodies) continue;
    PrintSectionParagraph(forecast, "stelcasa.30", house);
  }
  WriteCombinations(forecast, section, "ASC", ascendant_house);
  WriteCombinations(forecast, section, "SOL", sun_house);
}

}  // namespace zephon
