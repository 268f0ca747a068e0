// The computed chart that the chart engine leaves for every later reader.
//
// chartPoints keeps the layout the listing and the exchange block were built on; read
// and write it through the names below, never by counting slots.
//
// Stage 1, while the engine runs (and what the research run's positions leave):
//   1-13  longitudes in listing order (ListingPoint)
//   14-26 daily motion of listing point k at 13 + k: Mercury .. Pluto in radians per
//         day (or -1 retrograde / 0 from a century file), the others 0
//   27-39 latitude of listing point k at 26 + k (the Moon's and the planets')
//   40-43 whole arc-minutes and arc-seconds of the Sun, then of the Moon
// Stage 2, after ReorderChartPoints (engine/positions_listing.h), what every reader
// sees:
//   1-13  longitudes in aspect order (AspectPoint)
//   14-26 motions unchanged; 27-29 latitudes of Sun, Moon, Mercury unchanged
//   30-40 longitudes in planet order (kPlanetOrder)
//   41-43 unchanged
//
// houseCusps, counted from the Midheaven: 1 tenth (Midheaven), 2 eleventh, 3 twelfth,
// 4 first (Ascendant), 5 second, 6 third, 7-12 fourth to ninth, 13-15 copies of 1-3.
// 1 and 4 are the exact angles; the others whole degrees, rounded up.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace zephon {

// The thirteen chart points in the aspect order: the order of the aspects listing, of
// the wheels' aspect lines and of stage 2.
enum class AspectPoint {
  Sun = 1, Moon, Mercury, Venus, Mars, Ascendant, Midheaven, Jupiter, Saturn, Uranus, Node, Neptune, Pluto
};
inline constexpr int kAspectPointCount = 13;

// Position 1-13 in the aspect order.
constexpr AspectPoint AspectPointAt(int position) { return static_cast<AspectPoint>(position); }
constexpr int PositionOf(AspectPoint point) { return static_cast<int>(point); }
constexpr bool IsAngle(AspectPoint point) { return point == AspectPoint::Ascendant || point == AspectPoint::Midheaven; }

// The eleven bodies in planet order (Sun .. Pluto, node): the glyph slots of the wheels
// and the lines of the bodies in houses.
inline constexpr std::array<AspectPoint, 11> kPlanetOrder = {
    AspectPoint::Sun,     AspectPoint::Moon,   AspectPoint::Mercury, AspectPoint::Venus,
    AspectPoint::Mars,    AspectPoint::Jupiter, AspectPoint::Saturn, AspectPoint::Uranus,
    AspectPoint::Neptune, AspectPoint::Pluto,  AspectPoint::Node};

// The thirteen points in the listing order: the order of the positions listing, of the
// exchange block and of stage 1.
enum class ListingPoint {
  Sun = 1, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Node, Midheaven, Ascendant
};

constexpr ListingPoint ListingPointAt(int position) { return static_cast<ListingPoint>(position); }
constexpr int PositionOf(ListingPoint point) { return static_cast<int>(point); }

// A point's place in the listing order, where its motion and latitude stay.
constexpr ListingPoint ListingPointOf(AspectPoint point) {
  switch (point) {
    case AspectPoint::Ascendant: return ListingPoint::Ascendant;
    case AspectPoint::Midheaven: return ListingPoint::Midheaven;
    case AspectPoint::Jupiter: return ListingPoint::Jupiter;
    case AspectPoint::Saturn: return ListingPoint::Saturn;
    case AspectPoint::Uranus: return ListingPoint::Uranus;
    case AspectPoint::Node: return ListingPoint::Node;
    case AspectPoint::Neptune: return ListingPoint::Neptune;
    case AspectPoint::Pluto: return ListingPoint::Pluto;
    default: return static_cast<ListingPoint>(point);  // Sun to Mars share their places
  }
}

// Slots of chartPoints.
namespace chart_points {
constexpr std::size_t LongitudeSlot(ListingPoint point) { return static_cast<std::size_t>(point); }  // stage 1
constexpr std::size_t LongitudeSlot(AspectPoint point) { return static_cast<std::size_t>(point); }   // stage 2
constexpr std::size_t MotionSlot(ListingPoint point) { return 13 + static_cast<std::size_t>(point); }
constexpr std::size_t LatitudeSlot(ListingPoint point) { return 26 + static_cast<std::size_t>(point); }
// Stage 2: body k of the planet order at 29 + k.
constexpr std::size_t PlanetOrderSlot(int planet_order_position) {
  return 29 + static_cast<std::size_t>(planet_order_position);
}
// The slot of houseCusps that holds the cusp of house 1 to 12 (they count from the
// Midheaven).
constexpr std::size_t HouseCuspSlot(int house) { return static_cast<std::size_t>(house >= 10 ? house - 9 : house + 3); }
// Whole arc-minutes and arc-seconds within the degree; the Sun's minutes are stage 1 only.
inline constexpr std::size_t kSunArcMinutes = 40;
inline constexpr std::size_t kSunArcSeconds = 41;
inline constexpr std::size_t kMoonArcMinutes = 42;
inline constexpr std::size_t kMoonArcSeconds = 43;
}  // namespace chart_points

// Greenwich moment of the last solar or lunar return computed; whole numbers.
struct ReturnMoment {
  double returnHour = 0;
  double returnMinute = 0;
  double returnDay = 0;
  double returnMonth = 0;
  double returnYear = 0;
};

struct ChartState {
  // Stage 2: the point's longitude in degrees (the angles may exceed 360 by the
  // old-date correction), its daily motion (Mercury to Pluto; the others 0) and
  // whether that motion is backwards.
  double Longitude(AspectPoint point) const { return chartPoints[chart_points::LongitudeSlot(point)]; }
  double Motion(AspectPoint point) const { return chartPoints[chart_points::MotionSlot(ListingPointOf(point))]; }
  bool Retrograde(AspectPoint point) const { return Motion(point) < 0; }
  // The cusp of house 1 to 12 (houseCusps counts from the Midheaven).
  double HouseCusp(int house) const { return houseCusps[chart_points::HouseCuspSlot(house)]; }

  std::array<double, 46> chartPoints{};
  std::array<double, 16> houseCusps{};
  double ascInSign = 0;  // degrees within the sign + minutes / 100
  double mcInSign = 0;
  int timeUnknown = 0;   // 1: birth time unknown, angles and houses of the substitute noon
  double vertexLongitude = 0;
  double lilithLongitude = 0;  // last chart of the esoteric program only
  double chironLongitude = 0;  // the same; negative when retrograde
  // The esoteric program's chart has no Chiron ("KKK.sys" missing or without the date):
  // chironLongitude is then 0 and means nothing.
  bool chironMissing = false;
  int workYear = 0;            // Greenwich year of the computed moment
  ReturnMoment returnMoment;
  std::array<std::string, 13> monthNames;  // 1-12: "gennaio" .. "dicembre"
  std::array<std::string, 10> orbLabels;   // 1-9: the orb list of the listing header
};

}  // namespace zephon
