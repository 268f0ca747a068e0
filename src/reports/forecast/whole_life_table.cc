#include "reports/forecast/whole_life_table.h"

#include "common/chart_exchange_set.h"
#include "common/numeric.h"

namespace zephon {
namespace {

// A window of separations, both bounds included.
struct KindWindow {
  double low_deg, high_deg;
  int kind;
};

// The fixed windows of the transits; the sextile is 4 degrees wide, the others 6.
constexpr KindWindow kTransitWindows[] = {
    {0, 3, kConjunction}, {58, 62, kSoft}, {117, 123, kSoft}, {87, 93, kHard}, {177, 183, kHard},
};

// The natal aspects: an angle and the entry of aspectOrbs that widens it.
struct NatalAspect {
  double angle_deg;
  std::size_t orbEntry;
  int kind;
};

// In the order of the tests: a later one that holds replaces an earlier result.
constexpr NatalAspect kNatalAspects[] = {
    {0, 1, kConjunction}, {60, 4, kSoft}, {120, 6, kSoft}, {90, 5, kHard}, {180, 9, kHard},
};

// The chart point of each natal point of the forecast ([0] unused); the two angles are
// read from the cusps instead.
constexpr AspectPoint kPointBodies[kLifeNatalPoints + 1] = {
    AspectPoint::Sun,    AspectPoint::Sun,       AspectPoint::Moon,      AspectPoint::Mercury, AspectPoint::Venus,
    AspectPoint::Mars,   AspectPoint::Ascendant, AspectPoint::Midheaven, AspectPoint::Jupiter, AspectPoint::Saturn,
    AspectPoint::Uranus, AspectPoint::Neptune,   AspectPoint::Pluto};

constexpr bool IsLifeBody(int point) {
  return point <= kLifeComparedPoints && point != kLifeAscendant && point != kLifeMidheaven;
}

double BelowFullCircle(double longitude_deg) { return longitude_deg >= 360 ? longitude_deg - 360 : longitude_deg; }

}  // namespace

int LifeTransitKind(double separation_deg) {
  for (const KindWindow& window : kTransitWindows)
    if (separation_deg >= window.low_deg && separation_deg <= window.high_deg) return window.kind;
  return kNoKind;
}

int NatalAspectKind(double separation_deg, const Preferences& preferences) {
  int kind = kNoKind;
  for (const NatalAspect& aspect : kNatalAspects) {
    const double orb = preferences.aspectOrbs[aspect.orbEntry];
    if (separation_deg >= aspect.angle_deg - orb && separation_deg <= aspect.angle_deg + orb) kind = aspect.kind;
  }
  return kind;
}

WholeLifeFrame BuildWholeLifeFrame(const ChartState& chart, const Preferences& preferences) {
  WholeLifeFrame frame;
  // The houses are found on whole-degree cusps, the angles compared as whole degrees.
  std::array<double, 13> cusps{};
  for (int house = 1; house <= 12; ++house) cusps[static_cast<std::size_t>(house)] = Fix(chart.HouseCusp(house));
  for (int point = 1; point <= kLifeNatalPoints; ++point) {
    const auto p = static_cast<std::size_t>(point);
    if (point == kLifeAscendant) {
      frame.points[p] = Fix(BelowFullCircle(chart.HouseCusp(1)));
    } else if (point == kLifeMidheaven) {
      frame.points[p] = Fix(BelowFullCircle(chart.HouseCusp(10)));
    } else {
      frame.points[p] = BelowFullCircle(chart.Longitude(kPointBodies[p]));
    }
    if (IsLifeBody(point)) frame.houses[p] = HouseOfLongitude(frame.points[p], cusps);
  }
  for (std::size_t a = 1; a <= kLifeNatalPoints; ++a)
    for (std::size_t b = 1; b <= kLifeNatalPoints; ++b)
      if (a != b)
        frame.aspects[a][b] = NatalAspectKind(FoldedSeparation(frame.points[a], frame.points[b]), preferences);
  return frame;
}

LifeTransitTable::LifeTransitTable()
    : cells_(static_cast<std::size_t>(kLifeLastBody - kLifeFirstBody + 1) * kLifeComparedPoints * kPartners *
                 kLifeTableDays,
             0) {}

std::size_t LifeTransitTable::Index(int body, int point, int partner, int day_index) const {
  const auto row =
      static_cast<std::size_t>(((body - kLifeFirstBody) * kLifeComparedPoints + (point - 1)) * kPartners + partner);
  return row * kLifeTableDays + static_cast<std::size_t>(day_index - 1);
}

void LifeTransitTable::Set(int body, int point, int partner, int day_index, int value) {
  cells_[Index(body, point, partner, day_index)] = static_cast<std::uint8_t>(value);
}

int LifeTransitTable::Cell(int body, int point, int partner, int day_index) const {
  if (body < kLifeFirstBody || body > kLifeLastBody || point < 1 || point > kLifeComparedPoints || partner < 0 ||
      partner > kLifeComparedPoints || day_index < 1 || day_index > kLifeTableDays)
    return 0;
  return cells_[Index(body, point, partner, day_index)];
}

void LifeTransitTable::RecordDay(int day_index, const EphemerisDay& day, const WholeLifeFrame& frame) {
  for (int body = kLifeLastBody; body >= kLifeFirstBody; --body) {
    std::array<int, kLifeComparedPoints + 1> kinds{};
    for (int point = 1; point <= kLifeComparedPoints; ++point) {
      const auto p = static_cast<std::size_t>(point);
      kinds[p] = LifeTransitKind(FoldedSeparation(frame.points[p], day.longitude_deg[static_cast<std::size_t>(body)]));
      if (kinds[p] != kNoKind) Set(body, point, 0, day_index, kinds[p]);
    }
    if (body < kLifeFirstPairBody) continue;
    // A transit to both points of a natal aspect is told as the pair's, not as two singles.
    for (int n = 1; n <= kLifeComparedPoints; ++n) {
      for (int m = n + 1; m <= kLifeComparedPoints; ++m) {
        const auto un = static_cast<std::size_t>(n), um = static_cast<std::size_t>(m);
        const int aspect = frame.aspects[un][um];
        if (kinds[un] == kNoKind || kinds[um] == kNoKind || aspect == kNoKind) continue;
        Set(body, n, 0, day_index, 0);
        Set(body, m, 0, day_index, 0);
        const int value = 10 * aspect + kinds[um];  // the kind of the higher-numbered point
        Set(body, n, m, day_index, value);
        Set(body, m, n, day_index, value);
      }
    }
  }
}

}  // namespace zephon
