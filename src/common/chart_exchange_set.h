// The charts of one subject read back from the chart exchange file "grafo", for the
// reports that need several charts at once (the forecasts, the condition search, the
// couple report), and the house placement of their points.
//
// "grafo" as the readers take it (the engine appends one block per computed chart,
// natal chart first; see engine/exchange_block.h): blocks of 22 text lines, one value
// a line, CR LF:
//   1-3    day, month, year: a return's Greenwich date; a natal chart's second date
//   4-5    a return's Greenwich hour and whole minutes; empty lines for a natal chart
//   6-16   longitudes of Sun, Moon, Mercury .. Pluto, lunar node
//   17-18  Midheaven, Ascendant
//   19-22  cusps of houses 11, 12, 2, 3
// A value is the number its line begins with, blanks ignored; an empty line is 0.
// Angles are ecliptic degrees, 0 to 360.
//
// Every reading starts from an empty set and checks the file before it trusts it: a
// missing file, a file that ends inside a block, or a number of blocks other than the
// reading expects gives a message for the operator and no set. The set holds at most
// four charts (the cusp table's room).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>


namespace zephon {
namespace platform {
class FileChannels;
}

inline constexpr int kExchangeBlockLines = 22;
inline constexpr int kExchangeSetCharts = 4;

// One block as the engine wrote it, values in file order.
struct ExchangeBlock {
  double day = 0, month = 0, year = 0, hour = 0, minute = 0;
  // Sun, Moon, Mercury .. Pluto, node, Midheaven, Ascendant: the engine's listing order.
  std::array<double, 13> longitudes{};
  std::array<double, 4> cusps{};  // houses 11, 12, 2, 3
};

struct ExchangeFile {
  std::vector<ExchangeBlock> blocks;
  std::string error;  // empty when the file was read whole
  bool ok() const { return error.empty(); }
};

// Every block of "grafo", the exchange channel closed first (ending an append still
// open on it). The file stays. A missing file or a cut block gives the error.
ExchangeFile ReadExchangeBlocks(platform::FileChannels& files);

// "Il file "grafo" contiene 2 temi invece di 3." (fewest == most), or "... : ne
// servono da 3 a 4.".
std::string ExchangeBlockCountMessage(int found, int fewest, int most);

// The set's own point order (neither the file's nor ChartState's aspect order).
enum class SetPoint {
  Sun = 1,
  Moon,
  Mercury,
  Venus,
  Mars,
  Ascendant,
  Midheaven,
  Jupiter,
  Saturn,
  Uranus,
  Neptune,
  Pluto,
  Node
};
inline constexpr int kSetPoints = 13;
inline constexpr int kPlacedSetPoints = 12;  // the node is never placed in a house

// Charts, points and houses are numbered from 1; index 0 is unused.
struct GrafoChartSet {
  std::array<double, 6> grafoDay{}, grafoMonth{}, grafoHour{}, grafoMinute{};
  std::array<double, 8> grafoYear{};
  std::array<std::array<double, kSetPoints + 1>, 6> grafoPoints{};          // [chart][point]
  std::array<std::array<double, 13>, kExchangeSetCharts + 1> grafoCusps{};  // [chart][house], 1 = Ascendant
  // The year agenda's natal chart: 1-10 Sun .. Pluto in file order, 11-22 cusps of houses 1-12.
  std::array<double, 23> grafoNatal{};
  // [chart c][point k]: the house of chart c holding point k of chart c, 0 for none; in
  // chart 1, points 2, 3, 4 stand for the Ascendants of charts 2, 3, 4.
  std::array<std::array<int, kPlacedSetPoints + 1>, kExchangeSetCharts + 1> chartPointHouses{};

  double Point(int chart, SetPoint point) const {
    return grafoPoints[static_cast<std::size_t>(chart)][static_cast<std::size_t>(point)];
  }
  int House(int chart, SetPoint point) const {
    return chartPointHouses[static_cast<std::size_t>(chart)][static_cast<std::size_t>(point)];
  }
};

// The multi-chart readings. Each reads every block into charts 1 to n in the set's
// point order and deletes "grafo":
// - ScoreReading (solar-return score): exactly 3 blocks; a date of 30 or 31 December
//   becomes 1 January of the next year; at the end every cusp and point 1-12 of
//   charts 1-3 above 360 loses 360.
// - MonthReading (one-month forecast): exactly 4 blocks; the same final pass.
// - YearReading (twelve/twenty-four months): chart 1's day line less 2 is the number
//   of years N (1 or 2) and the day becomes 1; N + 2 to 4 blocks; each chart's cusps
//   above 360 lose 360 as it is read.
enum class ExchangeSetReading { ScoreReading, MonthReading, YearReading };

// The single-chart readings of block 1 (1 to 4 blocks, the first whole), no
// year-end rule, the Midheaven and Ascendant only as cusps:
// - AgendaReading (year agenda): Sun .. Pluto into grafoNatal 1-10 and the cusps of
//   houses 1-12 into grafoNatal 11-22; "grafo" deleted.
// - ConditioReading (condition search): Sun .. Pluto and the node into grafoPoints(1,
//   1..11) in file order (point 11 is then the node); "grafo" kept.
enum class FirstChartReading { AgendaReading, ConditioReading };

struct ExchangeSetResult {
  GrafoChartSet set;
  int chartCount = 0;  // blocks read
  int yearCount = 0;   // YearReading: the forecast's years
  std::string error;   // empty when read; else what the operator is told, and the set is empty
  bool ok() const { return error.empty(); }
};

ExchangeSetResult ReadChartExchangeSet(platform::FileChannels& files, ExchangeSetReading reading);
ExchangeSetResult ReadFirstExchangeChart(platform::FileChannels& files, FirstChartReading reading);

// The house 1-12 holding longitude x among cusps 1-12 (index 0 unused): x lies in
// house h when C(h) <= x < C(h+1) (13 read as 1), or, for the house that holds 0
// degrees (C(h) > 180 and C(h+1) < 180), when C(h) <= x <= 360 or 0 <= x < C(h+1); a
// later house that matches wins. 0 when none does (a point outside every house).
int HouseOfLongitude(double x, const std::array<double, 13>& cusps);

// Fills chartPointHouses of charts 1 to last_chart (at most 4) from grafoPoints and
// grafoCusps: points 1-12, each of 360 or more less 360; for chart 1, points 2, 3, 4
// replaced by the Ascendants of charts 2, 3, 4 as stored.
void PlaceExchangeChartPoints(GrafoChartSet& set, int last_chart);

}  // namespace zephon
