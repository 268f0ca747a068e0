#include "engine/lunar_theory.h"

#include "common/numeric.h"
#include "engine/angle_multiples.h"

namespace zephon {
namespace {

// amplitude (seconds of arc) x sin(l x anomaly + sun x l' + f x F + d x D)
struct LunarTerm {
  double amplitude_arcsec;
  int anomaly, sun, f, d;
};

constexpr LunarTerm kLongitudeTerms[71] = {
    {22639.55, 1, 0, 0, 0},   {-4586.465, 1, 0, 0, -2}, {2369.912, 0, 0, 0, 2},  {769.016, 2, 0, 0, 0},
    {-668.147, 0, 1, 0, 0},   {-411.608, 0, 0, 2, 0},   {-211.6562, 2, 0, 0, -2}, {-205.962, 1, 1, 0, -2},
    {191.953, 1, 0, 0, 2},    {-165.145, 0, 1, 0, -2},  {147.687, 1, -1, 0, 0}, {-125.154, 0, 0, 0, 1},
    {-109.673, 1, 1, 0, 0},   {-55.173, 0, 0, 2, -2},   {-45.099, 1, 0, 2, 0},  {39.529, 1, 0, -2, 0},
    {-38.428, 1, 0, 0, -4},   {36.124, 3, 0, 0, 0},     {-30.773, 2, 0, 0, -4}, {28.475, 1, -1, 0, -2},
    {-24.42, 0, 1, 0, 2},     {18.609, 1, 0, 0, -1},    {18.023, 0, 1, 0, 1},   {14.577, 1, -1, 0, 2},
    {14.387, 2, 0, 0, 2},     {13.902, 0, 0, 0, 4},     {-13.193, 3, 0, 0, -2}, {9.703, 2, -1, 0, 0},
    {9.366, 1, 0, -2, -2},    {-8.627, 2, 1, 0, -2},    {-8.465999, 1, 0, 0, 1}, {-8.096, 0, 2, 0, -2},
    {-7.649, 2, 1, 0, 0},     {-7.486, 0, 2, 0, 0},     {-7.412, 1, 2, 0, -2},  {-6.382, 1, 0, -2, 2},
    {-5.741, 0, 0, 2, 2},     {-4.391, 1, 1, 0, -4},    {-3.996, 2, 0, 2, 0},   {3.215, 1, 0, 0, -3},
    {-2.921, 1, 1, 0, 2},     {-2.74, 2, 1, 0, -4},     {-2.494, 2, -1, 0, -2}, {2.58, 1, -2, 0, 0},
    {2.533, 1, -2, 0, -2},    {-2.152, 0, 1, 2, -2},    {1.979, 1, 0, 0, 4},    {1.938, 4, 0, 0, 0},
    {-1.877, 0, 1, 0, -4},    {1.75, 2, 0, 0, -1},      {-1.44, 0, 1, -2, 2},   {-1.298, 2, 0, -2, 0},
    {1.267, 1, 1, 0, 1},      {1.225, 2, 0, 0, -3},     {-1.187, 3, 0, 0, -4},  {1.181, 2, -1, 0, 2},
    {-1.167, 1, 2, 0, 0},     {-1.089, 1, -1, 0, -1},   {1.06, 3, 0, 0, 2},     {0.922, 1, 0, 2, 2},
    {-0.952, 4, 0, 0, -2},    {-0.57, 2, 0, 0, -6},     {0.636, 1, 0, 0, -4},   {0.56, 0, 1, 0, -1},
    {0.757, 1, -2, 0, 2},     {-0.586, 2, 0, 0, 1},     {0.584, 0, 0, 2, -1},   {-0.551, 3, 1, 0, 0},
    {0.681, 3, -1, 0, 0},     {0.557, 2, 0, 2, -2},     {0.538, 2, 0, -2, -2},
};

// The series is summed in these partial sums, then the sums in order.
constexpr int kPartialSumEnds[10] = {5, 10, 15, 21, 31, 41, 50, 59, 66, 71};

// coefficient (seconds of arc) x sin(l x anomaly + sun x l' + f x F + d x D)
constexpr LunarTerm kLatitudeTerms[] = {
    {18465, 0, 0, 1, 0}, {1010, 1, 0, 1, 0},  {-999, -1, 0, 1, 0}, {-624, 0, 0, 1, -2},
    {199, -1, 0, 1, 2},  {-167, 1, 0, 1, -2}, {117, 0, 0, 1, 2},   {62, 2, 0, 1, 0},
    {-33, -1, 0, 1, -2}, {-32, -2, 0, 1, 0},  {-30, 0, 1, 1, -2},
};

// The four arguments of the series with the multiples their terms take.
struct LunarArguments {
  AngleMultiples<4> anomaly;
  AngleMultiples<2> sun;
  AngleMultiples<2> f;
  AngleMultiples<6> d;

  LunarArguments(double anomaly_deg, double sun_deg, double f_deg, double d_deg)
      : anomaly(anomaly_deg), sun(sun_deg), f(f_deg), d(d_deg) {}

  double TermValue(const LunarTerm& term) const {
    return term.amplitude_arcsec * (anomaly[term.anomaly] * sun[term.sun] * f[term.f] * d[term.d]).sin;
  }
};

}  // namespace

MoonMeanElements ComputeMoonMeanElements(double d, double t) {
  const double t2 = t * t;
  MoonMeanElements m;
  m.meanLongitude_deg = ReduceModulo(270.4341639 + 13.1763965268 * d + (-0.001133 + 0.0000019 * t) * t2, 360);
  m.perigee_deg = ReduceModulo(334.3295556 + 0.1114040803 * d + (0.010325 + 0.000012 * t) * t2, 360);
  m.node_deg = ReduceModulo(259.183275 - 0.0529539222 * d + (0.002078 + 0.000002 * t) * t2, 360);
  return m;
}

double ComputeMoonLongitude(const MoonMeanElements& mean, const SunResult& sun, double t) {
  double longitude = mean.meanLongitude_deg;
  double anomaly = longitude - mean.perigee_deg;
  double f = longitude - mean.node_deg;
  double d = sun.elongation_deg;
  double sun_anomaly = sun.meanAnomaly_deg;

  const double s1 = SinDegrees(51.2 + 20.2 * t);
  const double s2 = 14.27 * SinDegrees(193.4404 - 132.87 * t - 0.0091731 * t * t);
  const double s3 = SinDegrees(mean.node_deg);
  const double s4 = -15.58 * SinDegrees(mean.node_deg + 275.05 - 2.3 * t);
  longitude += (0.84 * s1 + s2 + 7.261 * s3) / 3600;
  anomaly += (2.94 * s1 + s2 + 9.337 * s3) / 3600;
  d += (7.24 * s1 + s2 + 7.261 * s3) / 3600;
  sun_anomaly += -6.4 * s1 / 3600;
  f += (0.21 * s1 + s2 - 88.699 * s3 + s4) / 3600;

  const LunarArguments arguments(anomaly, sun_anomaly, f, d);
  double series = 0;
  int next = 0;
  for (int end : kPartialSumEnds) {
    double partial = 0;
    for (; next < end; ++next) partial += arguments.TermValue(kLongitudeTerms[next]);
    series += partial;
  }
  return ReduceModulo(longitude + series / 3600, 360) + sun.nutation_deg;
}

double ComputeMoonLatitude(double t, double node_deg) {
  const double t2 = t * t;
  // The short series has its own mean elements in seconds of arc, rounded more coarsely
  // than those of ComputeMoonMeanElements (a second perigee polynomial among them):
  // the latitudes of every listing come from these, so they stay as they are.
  const double mean_longitude = 973563 + 1732564379 * t - 4 * t2;
  const double sun_perigee = 1012400 + 6189 * t;
  const double moon_perigee = 1203590 + 14648523 * t - 37 * t2;
  const double elongation = 1262660 + 1602961611 * t - 5 * t2;
  const double anomaly = (mean_longitude - moon_perigee) / 3600;
  const double sun_anomaly = (mean_longitude - elongation - sun_perigee) / 3600;
  const double f = (mean_longitude - 3600 * node_deg) / 3600;
  const double d = elongation / 3600;
  const LunarArguments arguments(anomaly, sun_anomaly, f, d);
  double sum = 0;
  for (const LunarTerm& term : kLatitudeTerms) sum += arguments.TermValue(term);
  return sum / 3600;
}

double ComputeLilith(double d2, double t2) {
  // Lilith's perigee is not the mean perigee of ComputeMoonMeanElements: it keeps its
  // own shorter constants, 0.0101325 (not 0.010325) and -0.000012 (not +0.000012),
  // and runs on the second day count. The esoteric reports were made with it; making
  // the two agree would move Lilith.
  const double perigee = ReduceModuloBySubtraction(334.32956 + 0.11140408 * d2 + (0.0101325 - 0.000012 * t2) * t2 * t2, 360);
  double lilith = perigee + 180;
  if (lilith > 360) lilith -= 360;
  return lilith;
}

}  // namespace zephon
