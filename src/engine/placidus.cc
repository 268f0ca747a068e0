#include "engine/placidus.h"

#include <array>
#include <cmath>

#include "common/numeric.h"

namespace zephon {
namespace {

constexpr double kHouseObliquity_deg = 23.45;
constexpr int kIterateSlots = 11;  // H0 .. H10
constexpr double kSettled_deg = 0.001;

struct SemiArcEquation {
  double ramc_deg;
  double k;  // -tan(latitude) tan(obliquity)
  double fraction;
  double operator()(double h) const { return k * SinDegrees(ramc_deg + fraction * h) - CosDegrees(h); }
};

double SolveSemiArc(const SemiArcEquation& r) {
  std::array<double, kIterateSlots> h{};
  std::array<double, kIterateSlots> value{};
  h[0] = 0.000000001;
  h[1] = 180.0000001;
  value[0] = r(h[0]);
  value[1] = r(h[1]);
  for (int k = 2; k < kIterateSlots; ++k) {
    const double slope_denominator = value[k - 1] - value[k - 2];
    if (slope_denominator == 0) return h[k - 1];
    const double next = h[k - 1] - (h[k - 1] - h[k - 2]) / slope_denominator * value[k - 1];
    if (!std::isfinite(next)) return h[k - 1];
    h[k] = next;
    value[k] = r(next);
    if (std::fabs(h[k] - h[k - 1]) <= kSettled_deg) return h[k];
  }
  return h[kIterateSlots - 1];
}

double SolvePlacidusCusp(double ramc_deg, double k, double fraction) {
  const double semi_arc = SolveSemiArc({ramc_deg, k, fraction});
  double ra = ramc_deg + semi_arc * fraction;
  if (ra < 0) ra += 360;
  ra = ReduceModuloTruncated(ra, 360);
  return ReduceModuloTruncated(LongitudeFromRightAscension(ra), 360);
}

}  // namespace

double HouseRamc(double sidereal_deg) {
  const double seconds_of_time = Ceiling(sidereal_deg * 3600 / 15);
  // 15 / 3600 written to eight places, not the exact 1/240: the cusps of every listing
  // were computed with it, and with the exact value a cusp can round to another degree.
  return seconds_of_time * 0.00416667;
}

double LongitudeFromRightAscension(double ra_deg) {
  double longitude = AtanDegrees(TanDegrees(ra_deg) / CosDegrees(kHouseObliquity_deg));
  if (longitude < 0) longitude += 180;
  if (ra_deg > 180) longitude += 180;
  return longitude;
}

PlacidusCusps ComputeHouseCusps(double sidereal_deg, double latitude_dm) {
  const double ramc = HouseRamc(sidereal_deg);
  const double k = -TanDegrees(ConvertDegMinToDegrees(latitude_dm)) * TanDegrees(kHouseObliquity_deg);
  PlacidusCusps cusps;
  cusps.eleventh_deg = SolvePlacidusCusp(ramc, k, 1.0 / 3);
  cusps.twelfth_deg = SolvePlacidusCusp(ramc, k, 2.0 / 3);
  cusps.second_deg = ReduceModuloTruncated(SolvePlacidusCusp(ramc, k, -2.0 / 3) + 180, 360);
  cusps.third_deg = ReduceModuloTruncated(SolvePlacidusCusp(ramc, k, -1.0 / 3) + 180, 360);
  return cusps;
}

}  // namespace zephon
