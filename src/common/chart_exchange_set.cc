/*
 * Turns the text of the exchange file into numbered charts and finds the houses of their points.
 * Both set readers go through ReadCheckedBlocks, which parses the blocks, may delete the file and
 * checks the count; only then are blocks copied into a set. The file carries six cusps, counting
 * the two angles, and the other six are formed as their opposites. Errors travel as text in the
 * result, so ok() has to be tested before the set is used. PlaceExchangeChartPoints is a separate
 * step that needs a set already read.
 */
#include "common/chart_exchange_set.h"

#include <optional>

#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {
namespace {

using Cusps = std::array<double, 13>;

// The set's point of each of the block's first eleven longitudes (Sun .. node).
constexpr std::array<SetPoint, 11> kSetPointOfFileLongitude = {
    SetPoint::Sun,    SetPoint::Moon,   SetPoint::Mercury, SetPoint::Venus, SetPoint::Mars, SetPoint::Jupiter,
    SetPoint::Saturn, SetPoint::Uranus, SetPoint::Neptune, SetPoint::Pluto, SetPoint::Node};
constexpr int kFileMidheaven = 11, kFileAscendant = 12;  // indexes into ExchangeBlockRule::longitudes
// The houses of the block's four cusps.
constexpr std::array<int, 4> kHouseOfFileCusp = {11, 12, 2, 3};
// Each opposite cusp from its source, in the order they are formed.
struct OppositeCusp {
  int house, from;
};
// The sources are the two angles and the four file cusps, so no entry relies on another one having
// been formed.
constexpr std::array<OppositeCusp, 6> kOppositeCusps = {{{4, 10}, {5, 11}, {8, 2}, {9, 3}, {6, 12}, {7, 1}}};

std::string TemiText(int count) { return std::to_string(count) + (count == 1 ? " tema" : " temi"); }

// The caller guarantees 22 lines from `first` on; nothing here checks the bound. Line numbers
// count from 1 within the block, so with first = 22, value(1) reads lines[22].
ExchangeBlock ParseBlock(const std::vector<std::string_view>& lines, std::size_t first) {
  // The engine prints its values as number texts, tiny ones in the exponent form (" 1E-05").
  auto value = [&](int line) {
    // A line that gives no number counts as 0, as the empty time lines of a natal chart must.
    return ReadWrittenNumber(lines[first + static_cast<std::size_t>(line - 1)]).value_or(0.0);
  };
  ExchangeBlock block;
  block.day = value(1);
  block.month = value(2);
  block.year = value(3);
  block.hour = value(4);
  block.minute = value(5);
  for (int k = 0; k < 13; ++k) block.longitudes[static_cast<std::size_t>(k)] = value(6 + k);
  for (int k = 0; k < 4; ++k) block.cusps[static_cast<std::size_t>(k)] = value(19 + k);
  return block;
}

// Takes off one turn at most, and exactly 360 stays 360: 380 gives 20, 725 gives 365.
double Reduced(double angle) { return angle > 360 ? angle - 360 : angle; }

// The twelve cusps of a block by house number, each opposite cusp reduced as formed
// or, with `reduce_later`, left as the sum for the caller's pass.
Cusps CuspsOfBlock(const ExchangeBlock& block, bool reduce_later) {
  Cusps cusps{};
  cusps[10] = block.longitudes[kFileMidheaven];
  cusps[1] = block.longitudes[kFileAscendant];
  for (std::size_t k = 0; k < kHouseOfFileCusp.size(); ++k)
    cusps[static_cast<std::size_t>(kHouseOfFileCusp[k])] = block.cusps[k];
  for (const OppositeCusp& opposite : kOppositeCusps) {
    // A tenth cusp of 200 gives 380 for the fourth, stored as 20, or as 380 when the caller
    // reduces later. The six source cusps are left as read in either case.
    const double sum = cusps[static_cast<std::size_t>(opposite.from)] + 180;
    cusps[static_cast<std::size_t>(opposite.house)] = reduce_later ? sum : Reduced(sum);
  }
  return cusps;
}

// The block counts each reading accepts.
struct BlockCounts {
  int fewest, most;
};

std::optional<std::string> CountFault(int found, BlockCounts expected) {
  if (found >= expected.fewest && found <= expected.most) return std::nullopt;
  return ExchangeBlockCountMessage(found, expected.fewest, expected.most);
}

// The blocks of "grafo" with their count checked, the file deleted or kept.
ExchangeFile ReadCheckedBlocks(platform::FileChannels& files, BlockCounts expected, bool delete_file) {
  ExchangeFile file = ReadExchangeBlocks(files);
  // Deleted before the checks, so a cut file or one with the wrong count does not stay behind for
  // a later run to append to.
  if (delete_file) platform::DeleteFile(kChartExchangeFileName);
  // A read error is kept: the count of a cut file would only hide the real cause.
  if (file.ok()) {
    if (const auto fault = CountFault(static_cast<int>(file.blocks.size()), expected)) file.error = *fault;
  }
  return file;
}

void ReadMultiChart(GrafoChartSet& set, int chart, const ExchangeBlock& block, ExchangeSetReading reading) {
  const auto c = static_cast<std::size_t>(chart);
  set.grafoDay[c] = block.day;
  set.grafoMonth[c] = block.month;
  set.grafoYear[c] = block.year;
  // Only the date moves, the hour and minute stay: 31 December 1990 becomes 1 January 1991.
  if (reading == ExchangeSetReading::ScoreReading && (block.day == 30 || block.day == 31) && block.month == 12) {
    set.grafoDay[c] = 1;
    set.grafoMonth[c] = 1;
    set.grafoYear[c] = block.year + 1;
  }
  set.grafoHour[c] = block.hour;
  set.grafoMinute[c] = block.minute;
  for (std::size_t k = 0; k < kSetPointOfFileLongitude.size(); ++k)
    set.grafoPoints[c][static_cast<std::size_t>(kSetPointOfFileLongitude[k])] = block.longitudes[k];
  set.grafoPoints[c][static_cast<std::size_t>(SetPoint::Midheaven)] = block.longitudes[kFileMidheaven];
  set.grafoPoints[c][static_cast<std::size_t>(SetPoint::Ascendant)] = block.longitudes[kFileAscendant];
  const bool year = reading == ExchangeSetReading::YearReading;
  set.grafoCusps[c] = CuspsOfBlock(block, year);
  if (year) {
    // This pass also reduces the cusps taken straight from the file, which CuspsOfBlock never
    // does. The points of a year reading stay as read.
    for (int h = 1; h <= 12; ++h)
      set.grafoCusps[c][static_cast<std::size_t>(h)] = Reduced(set.grafoCusps[c][static_cast<std::size_t>(h)]);
  }
}

// Score and month readings: charts 1 to 3, cusps and points 1 to 12 (not the node).
void ReduceFirstThreeCharts(GrafoChartSet& set) {
  for (std::size_t c = 1; c <= 3; ++c) {
    // One index serves as house number and as SetPoint value, since both run from 1 to 12. A
    // fourth chart keeps its file angles unreduced.
    for (std::size_t h = 1; h <= 12; ++h) {
      set.grafoCusps[c][h] = Reduced(set.grafoCusps[c][h]);
      set.grafoPoints[c][h] = Reduced(set.grafoPoints[c][h]);
    }
  }
}

ExchangeSetResult Failed(std::string error) {
  ExchangeSetResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

ExchangeFile ReadExchangeBlocks(platform::FileChannels& files) {
  files.Close(kGrafoChannel);
  ExchangeFile file;
  const std::optional<std::string> text = platform::ReadWholeFile(kChartExchangeFileName);
  if (!text) {
    file.error = "Manca il file \"grafo\" con i temi calcolati.";
    return file;
  }
  const std::vector<std::string_view> lines = SplitTextLines(*text);
  // With 50 lines there are 2 whole blocks and 6 lines over, so the error names chart 3; the 2
  // whole blocks are still returned beside it.
  const std::size_t whole = lines.size() / kExchangeBlockLines;
  for (std::size_t b = 0; b < whole; ++b) file.blocks.push_back(ParseBlock(lines, b * kExchangeBlockLines));
  if (lines.size() % kExchangeBlockLines != 0) {
    file.error = "Il file \"grafo\" si interrompe a met\xE0 del tema " + std::to_string(whole + 1) + ".";
  }
  return file;
}

std::string ExchangeBlockCountMessage(int found, int fewest, int most) {
  const std::string head = "Il file \"grafo\" contiene " + TemiText(found);
  if (fewest == most) return head + " invece di " + std::to_string(fewest) + ".";
  return head + ": ne servono da " + std::to_string(fewest) + " a " + std::to_string(most) + ".";
}

ExchangeSetResult ReadChartExchangeSet(platform::FileChannels& files, ExchangeSetReading reading) {
  const bool year = reading == ExchangeSetReading::YearReading;
  BlockCounts expected{3, 3};
  if (reading == ExchangeSetReading::MonthReading) expected = {4, 4};
  if (year) expected = {1, kExchangeSetCharts};  // narrowed below, once the years are known
  ExchangeFile file = ReadCheckedBlocks(files, expected, true);
  if (!file.ok()) return Failed(file.error);

  ExchangeSetResult result;
  result.chartCount = static_cast<int>(file.blocks.size());
  if (year) {
    // The count check has refused an empty file, so front() exists. A day line of 3 asks for one
    // year, 4 for two.
    const double years = file.blocks.front().day - 2;
    if (years != 1 && years != 2) {
      return Failed("Il file \"grafo\" chiede una previsione di " + PlainNumberText(years) +
                    " anni: sono possibili 1 o 2.");
    }
    result.yearCount = static_cast<int>(years);
    // One year needs 3 or 4 blocks, two years exactly 4.
    if (const auto fault = CountFault(result.chartCount, {result.yearCount + 2, kExchangeSetCharts}))
      return Failed(*fault);
  }
  for (int chart = 1; chart <= result.chartCount; ++chart)
    ReadMultiChart(result.set, chart, file.blocks[static_cast<std::size_t>(chart - 1)], reading);
  if (year) {
    // The day line carried the number of years, so it is replaced once the charts are copied.
    result.set.grafoDay[1] = 1;
  } else {
    ReduceFirstThreeCharts(result.set);
  }
  return result;
}

ExchangeSetResult ReadFirstExchangeChart(platform::FileChannels& files, FirstChartReading reading) {
  const bool agenda = reading == FirstChartReading::AgendaReading;
  // Further blocks are counted, and a cut one is refused, but only the first is used.
  ExchangeFile file = ReadCheckedBlocks(files, {1, kExchangeSetCharts}, agenda);
  if (!file.ok()) return Failed(file.error);

  ExchangeSetResult result;
  result.chartCount = 1;
  GrafoChartSet& set = result.set;
  const ExchangeBlock& block = file.blocks.front();
  set.grafoDay[1] = block.day;
  set.grafoMonth[1] = block.month;
  set.grafoYear[1] = block.year;
  set.grafoHour[1] = block.hour;
  set.grafoMinute[1] = block.minute;
  set.grafoCusps[1] = CuspsOfBlock(block, false);
  for (std::size_t k = 1; k <= 11; ++k) {
    // File order, not SetPoint order: in grafoPoints slot 6 now holds Jupiter, where Point(1,
    // SetPoint::Ascendant) would look for the Ascendant.
    const double longitude = block.longitudes[k - 1];
    if (agenda) {
      set.grafoNatal[k] = longitude;
    } else {
      set.grafoPoints[1][k] = longitude;
    }
  }
  // The condition search skips this pass, so its file cusps may stay above 360.
  if (agenda) {
    for (std::size_t h = 1; h <= 12; ++h) {
      set.grafoCusps[1][h] = Reduced(set.grafoCusps[1][h]);
      set.grafoNatal[10 + h] = set.grafoCusps[1][h];  // entry 11, the node, becomes the Ascendant
    }
  }
  return result;
}

int HouseOfLongitude(double x, const Cusps& cusps) {
  int house = 0;
  for (std::size_t h = 1; h <= 12; ++h) {
    const double start = cusps[h];
    const double next = cusps[h == 12 ? 1 : h + 1];
    if (start <= x && x < next) house = static_cast<int>(h);
    // The test above cannot match a house that crosses 0 degrees, because its start is the larger
    // number. With cusps 350 and 20, 355 matches the first half and 10 the second.
    if (start > 180 && next < 180 && ((start <= x && x <= 360) || (0 <= x && x < next))) house = static_cast<int>(h);
  }
  return house;
}

void PlaceExchangeChartPoints(GrafoChartSet& set, int last_chart) {
  for (std::size_t c = 1; c <= static_cast<std::size_t>(last_chart) && c <= kExchangeSetCharts; ++c) {
    std::array<double, kPlacedSetPoints + 1> x{};
    for (std::size_t k = 1; k <= kPlacedSetPoints; ++k) {
      x[k] = set.grafoPoints[c][k];
      // Works on the copy, leaving the set's points alone. A point at 360 becomes 0.
      if (x[k] >= 360) x[k] -= 360;
    }
    // Must follow the loop above, which would overwrite these entries. A chart that was not read
    // has an Ascendant of 0, so its entry then gives the house of 0 degrees and means nothing.
    if (c == 1) {
      for (std::size_t other = 2; other <= 4; ++other) x[other] = set.grafoCusps[other][1];
    }
    for (std::size_t k = 1; k <= kPlacedSetPoints; ++k)
      set.chartPointHouses[c][k] = HouseOfLongitude(x[k], set.grafoCusps[c]);
  }
}

}  // namespace zephon
