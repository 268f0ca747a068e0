/*
 * Supplies the checks, texts and counts from which the longer forecasts are built. Dates from the
 * chart set are handled as floating-point numbers and become calendar dates only after a check.
 * Day hits are gathered into runs that become printed lines, and a return's houses are counted and
 * classed to decide which paragraphs apply. Bad dates and unreadable libraries are told in message
 * boxes.
 */
#include "reports/forecast/period_forecast.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/file_channels.h"
#include "common/number_text.h"
#include "platform/dialogs.h"

namespace zephon {
namespace {

// The limit of 9999 keeps the cast to int within range; a fraction such as 3.5 is refused instead
// of being cut to 3.
bool IsWhole(double value) { return std::isfinite(value) && value == std::floor(value) && std::fabs(value) <= 9999; }

std::optional<CalendarDate> WholeDate(double day, double month, double year) {
  if (!IsWhole(day) || !IsWhole(month) || !IsWhole(year)) return std::nullopt;
  const CalendarDate date{static_cast<int>(day), static_cast<int>(month), static_cast<int>(year)};
  if (!IsCalendarDate(date)) return std::nullopt;
  return date;
}

}  // namespace

std::optional<CalendarDate> ForecastStartOfChartSet(const GrafoChartSet& set) {
  const std::optional<CalendarDate> start = WholeDate(1, set.grafoMonth[1], set.grafoYear[1]);
  if (!start) {
    platform::MsgBox("Data della previsione non valida: " + PlainNumberText(set.grafoMonth[1]) + "/" +
                     PlainNumberText(set.grafoYear[1]) + ".");
  }
  return start;
}

std::optional<CalendarDate> ReturnDateOfChart(const GrafoChartSet& set, int chart) {
  const auto c = static_cast<std::size_t>(chart);
  const std::optional<CalendarDate> date = WholeDate(set.grafoDay[c], set.grafoMonth[c], set.grafoYear[c]);
  if (!date) platform::MsgBox("Il file \"grafo\" ha una data non valida nel tema " + std::to_string(chart) + ".");
  return date;
}

// Slot 0 is a filler that repeats the Sun, so the loop starts at 1. MarkLunarPeriod relies on this
// test to keep its index inside the marks, which have rows 0-7 while the scans go up to point 12.
bool IsKeyPoint(int point) {
  for (std::size_t r = 1; r < kKeyPoints.size(); ++r)
    if (static_cast<int>(kKeyPoints[r]) == point) return true;
  return false;
}

void ForecastOutput::Line(std::string_view text) const { files.PrintLine(kReportChannel, text); }

ReportLibraries LoadForecastLibraries(std::span<const std::string> names) {
  // Shared, because the callback leaves with the returned libraries and may append to the list
  // after this function has ended.
  auto missing = std::make_shared<std::vector<std::string>>();
  ReportLibraries libraries([missing](std::string_view name) { missing->emplace_back(name); });
  const std::vector<std::string_view> wanted(names.begin(), names.end());
  libraries.AllReadable(wanted);
  if (!missing->empty()) {
    platform::MsgBox(MissingLibraryMessage(*missing), platform::MessageButtons::Ok,
                     platform::MessageIcon::Exclamation);
  }
  return libraries;
}

std::string NumberItemText(int n) { return " " + std::to_string(n); }

std::string LongDateText(const CalendarDate& date) {
  return NumberItemText(date.day) + "/" + NumberItemText(date.month) + "/" + NumberItemText(date.year);
}

std::string ShortDateText(const CalendarDate& date) {
  return std::to_string(date.day) + "/" + std::to_string(date.month) + "/" + std::to_string(date.year);
}

std::string CentredLine(std::string_view text) {
  const int length = static_cast<int>(text.size());
  // 33 - L/2 with an exact half going to the even neighbour.
  int blanks = 33 - length / 2;
  // For an odd length the integer division leaves the upper neighbour of the half: 17 gives 25 for
  // 24.5 and drops to 24, while 19 gives 24 for 23.5 and stays.
  if (length % 2 == 1 && blanks % 2 == 1) --blanks;
  // A text of 68 characters gives -1; without the floor at 0 the cast would turn that into an
  // enormous count.
  return std::string(static_cast<std::size_t>(std::max(blanks, 0)), ' ') + std::string(text);
}

std::vector<DayRun> RunsOfDays(const std::vector<bool>& hits) {
  std::vector<DayRun> runs;
  const int days = static_cast<int>(hits.size());
  for (int day = 0; day < days; ++day) {
    if (!hits[static_cast<std::size_t>(day)]) continue;
    // Hits on days 0, 1 and 4 give {0, 1} and {4, 4}: day 4 finds the last run ending at 1, not 3,
    // and opens a new one.
    if (runs.empty() || runs.back().last != day - 1) runs.push_back({day, day});
    runs.back().last = day;
  }
  return runs;
}

std::string RunLine(const CalendarDate& first, const CalendarDate& last) {
  return "dal " + LongDateText(first) + " al " + LongDateText(last);
}

std::array<int, 13> BodiesPerHouse(const GrafoChartSet& set, int chart, std::initializer_list<SetPoint> points) {
  std::array<int, 13> counts{};
  for (SetPoint point : points) {
    const int house = set.House(chart, point);
    if (house >= 1 && house <= 12) ++counts[static_cast<std::size_t>(house)];
  }
  return counts;
}

CombinationClass ClassOfHouse(int house, std::initializer_list<int> hard_houses,
                              std::initializer_list<int> benefic_houses) {
  // The hard list is searched first, so a house in both lists counts as Hard.
  if (std::find(hard_houses.begin(), hard_houses.end(), house) != hard_houses.end()) return CombinationClass::Hard;
  if (std::find(benefic_houses.begin(), benefic_houses.end(), house) != benefic_houses.end())
    return CombinationClass::Benefic;
  return CombinationClass::None;
}

}  // namespace zephon
