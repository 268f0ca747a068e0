#include "engine/placidus.h"

#include <array>
#include <cmath>

#include "common/numeric.h"

namespace zephon {
namespace {

constexpr double kHouseObliquity_deg = 23.45;
constexpr int kIterateSlots = 11;  // H0 .. H10
constexpr double kSettled_deg = 0.001;
constexpr int kHalvings = 60;      // far below a thousandth of a second of arc

struct SemiArcEquation {
  double ramc_deg;
  double k;  // -tan(latitude) tan(obliquity)
  double fraction;
  double operator()(double h) const { return k * SinDegrees(ramc_deg + fraction * h) - CosDegrees(h); }
};

bool IsSemiArc(double h) { return h >= 0 && h <= 180; }

// The secant iteration's last iterate, and whether its last step was kSettled_deg or less.
struct SecantOutcome {
  double semi_arc_deg;
  bool settled;
};

SecantOutcome SolveBySecant(const SemiArcEquation& r) {
  std::array<double, kIterateSlots> h{};
  std::array<double, kIterateSlots> value{};
  h[0] = 0.000000001;
  h[1] = 180.0000001;
  value[0] = r(h[0]);
  value[1] = r(h[1]);
  for (int k = 2; k < kIterateSlots; ++k) {
    const double slope_denominator = value[k - 1] - value[k - 2];
    if (slope_denominator == 0) return {h[k - 1], false};
    const double next = h[k - 1] - (h[k - 1] - h[k - 2]) / slope_denominator * value[k - 1];
    if (!std::isfinite(next)) return {h[k - 1], false};
    h[k] = next;
    value[k] = r(next);
    if (std::fabs(h[k] - h[k - 1]) <= kSettled_deg) return {h[k], true};
  }
  return {h[kIterateSlots - 1], false};
}

// A root between 0 and 180 degrees where R changes sign over that range.
std::optional<double> SolveByHalving(const SemiArcEquation& r) {
  double low = 0, high = 180;
  const bool low_positive = r(low) > 0;
  if (low_positive == (r(high) > 0)) return std::nullopt;
  for (int step = 0; step < kHalvings; ++step) {
    const double middle = (low + high) / 2;
    if ((r(middle) > 0) == low_positive)
      low = middle;
    else
      high = middle;
  }
  return (low + high) / 2;
}

std::optional<double> SolveSemiArc(const SemiArcEquation& equation) {
  const SecantOutcome secant = SolveBySecant(equation);
  if (secant.settled && IsSemiArc(secant.semi_arc_deg)) return secant.semi_arc_deg;
  const std::optional<double> halved = SolveByHalving(equation);
  // A last iterate already within the tolerance of the root is kept: the cusp every
  // listing gave there stays to the last character.
  if (halved && !secant.settled && std::fabs(*halved - secant.semi_arc_deg) <= kSettled_deg)
    return secant.semi_arc_deg;
  return halved;
}

std::optional<double> SolvePlacidusCusp(double ramc_deg, double k, double fraction) {
  const std::optional<double> semi_arc = SolveSemiArc({ramc_deg, k, fraction});
  if (!semi_arc) return std::nullopt;
  double ra = ramc_deg + *semi_arc * fraction;
  if (ra < 0) ra += 360;
  ra = ReduceModuloTruncated(ra, 360);
  return ReduceModuloTruncated(LongitudeFromRightAscension(ra), 360);
}

double ForwardArc(double from_deg, double to_deg) { return ReduceModulo(to_deg - from_deg, 360); }

// Midheaven, 11th, 12th, Ascendant, 2nd, 3rd, Lower Heaven, each further along the
// zodiac than the one before.
bool InZodiacOrder(const IntermediateCusps& c, double midheaven_deg, double ascendant_deg) {
  const double to_ascendant = ForwardArc(midheaven_deg, ascendant_deg);
  const double to_lower_heaven = ForwardArc(ascendant_deg, midheaven_deg + 180);
  return ForwardArc(midheaven_deg, c.eleventh_deg) < ForwardArc(midheaven_deg, c.twelfth_deg) &&
         ForwardArc(midheaven_deg, c.twelfth_deg) < to_ascendant &&
         ForwardArc(ascendant_deg, c.second_deg) < ForwardArc(ascendant_deg, c.third_deg) &&
         ForwardArc(ascendant_deg, c.third_deg) < to_lower_heaven;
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

std::optional<IntermediateCusps> ComputePlacidusCusps(double sidereal_deg, double latitude_dm) {
  const double ramc = HouseRamc(sidereal_deg);
  const double k = -TanDegrees(ConvertDegMinToDegrees(latitude_dm)) * TanDegrees(kHouseObliquity_deg);
  const std::optional<double> eleventh = SolvePlacidusCusp(ramc, k, 1.0 / 3);
  const std::optional<double> twelfth = SolvePlacidusCusp(ramc, k, 2.0 / 3);
  const std::optional<double> eighth = SolvePlacidusCusp(ramc, k, -2.0 / 3);
  const std::optional<double> ninth = SolvePlacidusCusp(ramc, k, -1.0 / 3);
  if (!eleventh || !twelfth || !eighth || !ninth) return std::nullopt;
  return IntermediateCusps{*eleventh, *twelfth, ReduceModuloTruncated(*eighth + 180, 360),
                           ReduceModuloTruncated(*ninth + 180, 360), HouseSystem::Placidus};
}

IntermediateCusps ComputePorphyryCusps(double midheaven_deg, double ascendant_deg) {
  const double upper_quadrant = ForwardArc(midheaven_deg, ascendant_deg);
  const double lower_quadrant = 180 - upper_quadrant;
  const auto along = [](double from_deg, double arc_deg) { return ReduceModulo(from_deg + arc_deg, 360); };
  return {along(midheaven_deg, upper_quadrant / 3), along(midheaven_deg, 2 * upper_quadrant / 3),
          along(ascendant_deg, lower_quadrant / 3), along(ascendant_deg, 2 * lower_quadrant / 3),
          HouseSystem::Porphyry};
}

IntermediateCusps ComputeHouseCusps(double sidereal_deg, double latitude_dm, double midheaven_deg,
                                    double ascendant_deg) {
  const std::optional<IntermediateCusps> placidus = ComputePlacidusCusps(sidereal_deg, latitude_dm);
  if (placidus && InZodiacOrder(*placidus, midheaven_deg, ascendant_deg)) return *placidus;
  return ComputePorphyryCusps(midheaven_deg, ascendant_deg);
}

}  // namespace zephon
