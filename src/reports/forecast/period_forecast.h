// What the one-month and the twelve/twenty-four-month forecasts share: the forecast's
// start and the returns' dates read from the chart set, their libraries looked for
// before anything is printed, number and date texts, centred lines, runs of days, the
// count of a return's bodies per house and the class of a house for the combination
// paragraphs.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/chart_exchange_set.h"
#include "common/julian_day.h"
#include "common/text_library.h"

namespace zephon {
namespace platform {
class FileChannels;
}

// The month and year in which the forecast starts (chart 1's second date), day 1;
// nothing, after telling the operator, when they name no month ("Data della previsione
// non valida: 13/2010.").
std::optional<CalendarDate> ForecastStartOfChartSet(const GrafoChartSet& set);
// The Greenwich date of return `chart`; nothing, after telling the operator, when its
// lines name no day.
std::optional<CalendarDate> ReturnDateOfChart(const GrafoChartSet& set, int chart);

// Where a forecast's lines go and whence its paragraphs come.
struct ForecastOutput {
  platform::FileChannels& files;
  ReportLibraries& libraries;
  // One line of the report file (an empty line by default).
  void Line(std::string_view text = {}) const;
};

// The natal key points of the combination paragraphs, r = 1-4: Sun, Moon, Ascendant,
// Midheaven ([0] unused); only their aspects are marked for the return sections.
inline constexpr std::array<SetPoint, 5> kKeyPoints = {SetPoint::Sun, SetPoint::Sun, SetPoint::Moon,
                                                       SetPoint::Ascendant, SetPoint::Midheaven};
bool IsKeyPoint(int point);

// [natal point 0-7][return or lunar period 0-5][transiting body 0-6]: what the aspect
// scans record for the return sections.
using SummaryMarks = std::array<std::array<std::array<int, 7>, 6>, 8>;

// Every library the forecast may print from, read before it prints: the operator is
// told in one box which cannot be read, and their paragraphs are left out.
ReportLibraries LoadForecastLibraries(std::span<const std::string> names);

// " 5", " 2010": a blank, then the digits of a whole number 0 or more.
std::string NumberItemText(int n);
// " 5/ 3/ 2010": the date of a run line.
std::string LongDateText(const CalendarDate& date);
// "5/3/2010": the date of a period or validity line.
std::string ShortDateText(const CalendarDate& date);
// The text after 33 - L/2 blanks, L its length, the half rounded to the even
// neighbour (15 characters get 26 blanks, 25 get 20).
std::string CentredLine(std::string_view text);

// A stretch of consecutive days (indexes into the forecast's days, both included).
struct DayRun {
  int first = 0, last = 0;
  friend bool operator==(const DayRun&, const DayRun&) = default;
};
// The stretches of days on which `hits` holds, in order; a stretch still going on the
// last day ends there.
std::vector<DayRun> RunsOfDays(const std::vector<bool>& hits);
// "dal  5/ 3/ 2010 al  12/ 3/ 2010".
std::string RunLine(const CalendarDate& first, const CalendarDate& last);

// How many of the chart's `points` stand in each of its houses (index 1-12); a point
// in no house (0) counts nowhere.
std::array<int, 13> BodiesPerHouse(const GrafoChartSet& set, int chart, std::initializer_list<SetPoint> points);
// Three or more bodies in one house.
inline constexpr int kStelliumBodies = 3;

// Which transits a return's house lets into the combination paragraphs: those of the
// hard bodies when it is one of `hard_houses`, those of the benefic ones when it is
// one of `benefic_houses`, none otherwise (house 0 included).
enum class CombinationClass { None, Hard, Benefic };
CombinationClass ClassOfHouse(int house, std::initializer_list<int> hard_houses,
                              std::initializer_list<int> benefic_houses);

}  // namespace zephon
