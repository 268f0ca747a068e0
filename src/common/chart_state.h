// The computed chart that the chart engine leaves for every later reader.
//
// chartPoints (degrees unless said), stage 1, while the engine runs:
//   1-13  longitudes in listing order: Sun, Moon, Mercury .. Pluto, node, Midheaven,
//         Ascendant
//   14-26 daily motion of listing point k at 13 + k: 16-23 Mercury .. Pluto in radians
//         per day (or -1 / 0 from a century file), the others 0
//   27-39 latitude of listing point k at 26 + k (the Moon's and the planets')
//   40-43 whole arc-minutes and arc-seconds of the Sun, then of the Moon
// stage 2, after the positions listing, what every reader sees:
//   1-13  longitudes in aspect order: Sun, Moon, Mercury, Venus, Mars, Ascendant,
//         Midheaven, Jupiter, Saturn, Uranus, node, Neptune, Pluto
//   14-26 motions unchanged; 27-29 latitudes of Sun, Moon, Mercury unchanged
//   30-40 longitudes in planet order: Sun .. Pluto, node
//   41-43 unchanged
//
// houseCusps, counted from the Midheaven: 1 tenth (Midheaven), 2 eleventh, 3 twelfth,
// 4 first (Ascendant), 5 second, 6 third, 7-12 fourth to ninth, 13-15 copies of 1-3.
// 1 and 4 are the exact angles; the others whole degrees, rounded up.
#pragma once

#include <array>
#include <string>

namespace zephon {

// Greenwich moment of the last solar or lunar return computed; whole numbers.
struct ReturnMoment {
  double returnHour = 0;
  double returnMinute = 0;
  double returnDay = 0;
  double returnMonth = 0;
  double returnYear = 0;
};

struct ChartState {
  std::array<double, 46> chartPoints{};
  std::array<double, 16> houseCusps{};
  double ascInSign = 0;  // degrees within the sign + minutes / 100
  double mcInSign = 0;
  int timeUnknown = 0;   // 1: birth time unknown, angles and houses of the substitute noon
  double vertexLongitude = 0;
  double lilithLongitude = 0;  // last chart of the esoteric program only
  double chironLongitude = 0;  // the same; negative when retrograde
  int workYear = 0;            // Greenwich year of the computed moment
  ReturnMoment returnMoment;
  std::array<std::string, 13> monthNames;  // 1-12: "gennaio" .. "dicembre"
  std::array<std::string, 10> orbLabels;   // 1-9: the orb list of the listing header
};

}  // namespace zephon
