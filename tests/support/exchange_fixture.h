// Fixtures for the readers of the daily ephemeris and of the chart exchange file: an
// "effe.dat" whose ten longitudes come from a function of the day, and "grafo" blocks
// written from their values as the engine writes them.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "common/chart_exchange_set.h"
#include "common/ephemeris_day.h"
#include "common/number_text.h"
#include "temp_folder.h"

namespace zephon::testing {

// Writes "effe.dat" from 1 January 1900 to last_day; `longitudes` gives the ten bodies
// of a day (index 1 Sun .. 10 Pluto), each rounded to the hundredth.
inline void WriteEphemeris(long last_day, const std::function<EphemerisDay(long day_number)>& longitudes) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(last_day - kEphemerisDayZero) * kEphemerisRecordLength);
  for (long day = kEphemerisDayZero + 1; day <= last_day; ++day) {
    const EphemerisDay values = longitudes(day);
    for (int body = 1; body <= kEphemerisBodies; ++body) {
      const long hundredths = std::lround(values.longitude_deg[static_cast<std::size_t>(body)] * 100.0);
      bytes += static_cast<char>(hundredths / 255);
      bytes += static_cast<char>(hundredths % 255);
    }
  }
  WriteBytes("effe.dat", bytes);
}

// One block of "grafo" as the engine writes it (a natal block: hour and minute lines
// empty when `natal`).
inline std::string ExchangeBlockText(const ExchangeBlock& block, bool natal = false) {
  std::string text;
  auto line = [&text](const std::string& value) { text += value + "\r\n"; };
  line(NumberText(block.day) + " ");
  line(NumberText(block.month) + " ");
  line(NumberText(block.year) + " ");
  line(natal ? "" : NumberText(block.hour) + " ");
  line(natal ? "" : NumberText(block.minute) + " ");
  for (double longitude : block.longitudes) line(NumberText(longitude));
  for (double cusp : block.cusps) line(NumberText(cusp));
  return text;
}

inline void WriteGrafo(const std::vector<ExchangeBlock>& blocks) {
  std::string text;
  for (std::size_t i = 0; i < blocks.size(); ++i) text += ExchangeBlockText(blocks[i], i == 0);
  WriteBytes("grafo", text);
}

}  // namespace zephon::testing
