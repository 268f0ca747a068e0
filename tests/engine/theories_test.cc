// The Sun, the Moon, the sidereal time, the chart angles and the Placidus cusps against
// worked examples.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/numeric.h"
#include "engine/angle_multiples.h"
#include "engine/chart_angles.h"
#include "engine/lunar_theory.h"
#include "engine/placidus.h"
#include "engine/solar_theory.h"
#include "expect_near.h"

namespace zephon {
namespace {

using testing::ExpectNear;

TEST(SolarAndLunarTheory, AgreeWithPublishedPositions) {
  // 1992 October 13.0: apparent Sun 199 54' 21.8" (a minute of Delta T moves it 2.5").
  const double sun_count = 2448908.5 - 2415020;
  const double sun_t = sun_count / 36525;
  const SunResult sun = ComputeSunLongitude(sun_t, ComputeMoonMeanElements(sun_count, sun_t).node_deg);
  ExpectNear("Sun 1992-10-13", 199.906060, sun.apparentLongitude_deg, 0.0005);

  // 1992 April 12.0: apparent Moon 133.16266.
  const double moon_count = 2448724.5 - 2415020;
  const double t = moon_count / 36525;
  const MoonMeanElements mean = ComputeMoonMeanElements(moon_count, t);
  const double moon = ComputeMoonLongitude(mean, ComputeSunLongitude(t, mean.node_deg), t);
  ExpectNear("Moon 1992-04-12", 133.16266, moon, 0.005);
  ExpectNear("Moon latitude 1992-04-12", -3.229126, ComputeMoonLatitude(t, ComputeNodeAndNutation(t).node_deg), 0.01);
}

TEST(SolarAndLunarTheory, MeanElementsAtTheEpoch) {
  const MoonMeanElements m = ComputeMoonMeanElements(0, 0);
  ExpectNear("L", 270.4341639, m.meanLongitude_deg, 1e-9);
  ExpectNear("perigee", 334.3295556, m.perigee_deg, 1e-9);
  ExpectNear("node", 259.183275, m.node_deg, 1e-9);
}

TEST(SolarAndLunarTheory, ArcMinutesAndSecondsComeFromTheUnreducedValue) {
  const ArcMinutesSeconds below_zero = SplitArcMinutesSeconds(-0.001);
  EXPECT_EQ(below_zero.minutes, 59);
  EXPECT_EQ(below_zero.seconds, 56);
  const ArcMinutesSeconds plain = SplitArcMinutesSeconds(123.758333333);
  EXPECT_EQ(plain.minutes, 45);
  EXPECT_EQ(plain.seconds, 29);
}

// A term's sine and cosine from products of multiples are those of its summed argument,
// for the unreduced arguments of two centuries (the elongation passes 500,000 degrees),
// as closely as the rounding of that summed argument itself allows (some 1e-11).
TEST(SolarAndLunarTheory, MultiplesGiveTheSineOfTheSummedArgument) {
  const struct {
    double a_deg, b_deg;
    int ka, kb;
  } cases[] = {
      {134.96, 357.53, 1, 0}, {134.96, 357.53, 2, -1}, {-47.2, 93.27, 4, 2},
      {534'123.456, 18'000.9, -6, 1}, {534'123.456, 477'198.8, 6, -2}, {0, 359.999, 0, -2},
  };
  for (const auto& c : cases) {
    const AngleMultiples<6> a(c.a_deg);
    const AngleMultiples<2> b(c.b_deg);
    const UnitTurn product = a[c.ka] * b[c.kb];
    const double argument = c.ka * c.a_deg + c.kb * c.b_deg;
    EXPECT_NEAR(product.sin, SinDegrees(argument), 1e-10) << c.ka << " x " << c.a_deg << " + " << c.kb << " x " << c.b_deg;
    EXPECT_NEAR(product.cos, CosDegrees(argument), 1e-10) << c.ka << " x " << c.a_deg << " + " << c.kb << " x " << c.b_deg;
  }
}

TEST(ChartAngles, SiderealAngleOfTheWorkedExample) {
  ExpectNear("theta 1990-08-15 13:05 at Greenwich", 159.9275,
             ComputeSiderealAngle(33099.0451389 / 36525, 13 + 5.0 / 60, 0), 0.0005);
  EXPECT_GT(ComputeSiderealAngle(0.5, 3, -10), ComputeSiderealAngle(0.5, 3, 0));  // east adds
}

// South of the equator the Vertex is the chart's own: it once repeated the Vertex of the
// same latitude north (56.36 for theta 123.5 at 45 S), which is the fault these rows guard.
TEST(ChartAngles, MidheavenAscendantAndVertex) {
  const double epsilon = ConvertDegreesToRadians(23.44);
  struct Row {
    const char* what;
    double theta_deg, latitude_deg, mc, asc, vertex;
  } rows[] = {
      {"theta 0, 45 N", 0, 45, 0, 111.69, 248.31},
      {"theta 0, 45 S", 0, -45, 0, 68.31, 291.69},
      {"theta 123.5, 45 N", 123.5, 45, 121.27, 205.39, 56.36},
      {"theta 123.5, 45 S", 123.5, -45, 121.27, 236.36, 25.39},
      {"theta 90", 90, 45, 90, NAN, NAN},
      {"theta 180", 180, 45, 180, NAN, NAN},
      {"theta 270", 270, 45, 270, NAN, NAN},
  };
  for (const Row& r : rows) {
    const ChartAngles a = ComputeChartAngles(ConvertDegreesToRadians(r.theta_deg), epsilon,
                                             ConvertDegreesToRadians(r.latitude_deg));
    ExpectNear(std::string(r.what) + " MC (difference across 0)", 0, std::remainder(a.midheaven_deg - r.mc, 360), 0.006);
    if (!std::isnan(r.asc)) ExpectNear(std::string(r.what) + " Asc", r.asc, a.ascendant_deg, 0.006);
    if (!std::isnan(r.vertex)) ExpectNear(std::string(r.what) + " Vertex", r.vertex, a.vertex_deg, 0.006);
  }
}

TEST(Placidus, WorkedExamples) {
  struct Row {
    const char* what;
    double theta_deg, latitude_dm, c11, c12, c2, c3;
  } rows[] = {
      {"theta 123.5, 41 55 N", 123.5, 41.55, 154.6201, 183.0286, 234.0227, 266.2204},
      {"theta 0.3, 45 N", 0.3, 45.00, 37.4721, 78.0099, 130.2442, 151.9602},
  };
  for (const Row& r : rows) {
    const std::optional<IntermediateCusps> c = ComputePlacidusCusps(r.theta_deg, r.latitude_dm);
    ASSERT_TRUE(c) << r.what;
    ExpectNear(std::string(r.what) + " 11th", r.c11, c->eleventh_deg, 0.0001);
    ExpectNear(std::string(r.what) + " 12th", r.c12, c->twelfth_deg, 0.0001);
    ExpectNear(std::string(r.what) + " 2nd", r.c2, c->second_deg, 0.0001);
    ExpectNear(std::string(r.what) + " 3rd", r.c3, c->third_deg, 0.0001);
  }
  ExpectNear("12th at theta 300, 33 52 S", 0.0002, ComputePlacidusCusps(300, -33.52)->twelfth_deg, 0.0001);
  ExpectNear("RAMC of 123.4567", 123.4584321, HouseRamc(123.4567), 1e-7);
  ExpectNear("RAMC of 0.3", 0.30000024, HouseRamc(0.3), 1e-8);
}

// Fault guarded: near the polar circles the secant steps can stop short of settling
// with their last iterate already within 0.001 degree of the root; finding the root by
// halving there moved the 11th cusp of these charts by a few ten-thousandths of a
// degree (72.914509883 at 65 45 N), and the listing with it. The cusps stay as the
// secant steps give them.
TEST(Placidus, AnAlmostSettledSecantKeepsItsCusps) {
  struct Row {
    double theta_deg, latitude_dm, c11, c12, c2, c3;
  } rows[] = {
      {19.5, 65.45, 72.914278936, 116.198989597, 153.384506752, 171.345683116},
      {29.5, 66.15, 86.348654469, 122.954575235, 160.060601948, 179.589806788},
  };
  for (const Row& r : rows) {
    const std::string what = "theta " + std::to_string(r.theta_deg) + ", latitude " + std::to_string(r.latitude_dm);
    const std::optional<IntermediateCusps> c = ComputePlacidusCusps(r.theta_deg, r.latitude_dm);
    ASSERT_TRUE(c) << what;
    ExpectNear(what + " 11th", r.c11, c->eleventh_deg, 1e-9);
    ExpectNear(what + " 12th", r.c12, c->twelfth_deg, 1e-9);
    ExpectNear(what + " 2nd", r.c2, c->second_deg, 1e-9);
    ExpectNear(what + " 3rd", r.c3, c->third_deg, 1e-9);
  }
}

double ForwardArc(double from_deg, double to_deg) { return std::fmod(std::fmod(to_deg - from_deg, 360) + 360, 360); }

struct ChartHouses {
  ChartAngles angles;
  IntermediateCusps cusps;
};

ChartHouses HousesAt(double theta_deg, double latitude_dm) {
  const double epsilon = ConvertDegreesToRadians(23.44);
  ChartHouses out;
  out.angles = ComputeChartAngles(ConvertDegreesToRadians(theta_deg), epsilon,
                                  ConvertDegreesToRadians(ConvertDegMinToDegrees(latitude_dm)));
  out.cusps = ComputeHouseCusps(theta_deg, latitude_dm, out.angles.midheaven_deg, out.angles.ascendant_deg);
  return out;
}

// Midheaven, 11th, 12th, Ascendant, 2nd, 3rd, Lower Heaven further and further along
// the zodiac: the distances from the Midheaven, in order.
std::vector<double> ArcsFromMidheaven(const ChartHouses& h) {
  const double mc = h.angles.midheaven_deg;
  return {ForwardArc(mc, h.cusps.eleventh_deg), ForwardArc(mc, h.cusps.twelfth_deg),
          ForwardArc(mc, h.angles.ascendant_deg), ForwardArc(mc, h.cusps.second_deg),
          ForwardArc(mc, h.cusps.third_deg), 180};
}

// Between the polar circles every semi-arc has its solution; from about 65 degrees the
// secant steps no longer always find it, and the range is halved instead.
TEST(HouseCusps, PlacidusInZodiacOrderBetweenThePolarCircles) {
  for (double latitude : {0.0, 41.55, 60.0, 64.45, 65.0, 65.3, 66.0, 66.3, -45.0, -65.3, -66.3}) {
    for (double theta = 0; theta < 360; theta += 0.25) {
      const ChartHouses h = HousesAt(theta, latitude);
      ASSERT_EQ(h.cusps.system, HouseSystem::Placidus) << "latitude " << latitude << " theta " << theta;
      const std::vector<double> arcs = ArcsFromMidheaven(h);
      ASSERT_TRUE(std::is_sorted(arcs.begin(), arcs.end())) << "latitude " << latitude << " theta " << theta;
    }
  }
}

// Fault guarded: beyond the polar circles the program listed cusps out of zodiac order
// where the Placidus semi-arcs have no solution, and put every body in the 3rd house.
// Such a chart takes the Porphyry cusps: each quadrant between the angles in thirds.
TEST(HouseCusps, PorphyryFallBackWhereTheSemiArcsHaveNoSolution) {
  int porphyry_charts = 0;
  for (double latitude : {67.0, 69.39, 75.0, 80.0, 85.0, 89.54, 89.99, -67.0, -69.39, -80.0, -89.99}) {
    for (double theta = 0; theta < 360; theta += 0.75) {
      const ChartHouses h = HousesAt(theta, latitude);
      const std::vector<double> arcs = ArcsFromMidheaven(h);
      ASSERT_TRUE(std::is_sorted(arcs.begin(), arcs.end())) << "latitude " << latitude << " theta " << theta;
      if (h.cusps.system != HouseSystem::Porphyry) continue;
      ++porphyry_charts;
      const double upper = arcs[2];
      ExpectNear("11th a third of the upper quadrant", upper / 3, arcs[0], 1e-9);
      ExpectNear("12th two thirds of it", 2 * upper / 3, arcs[1], 1e-9);
      ExpectNear("2nd a third of the lower quadrant", upper + (180 - upper) / 3, arcs[3], 1e-9);
      ExpectNear("3rd two thirds of it", upper + 2 * (180 - upper) / 3, arcs[4], 1e-9);
    }
  }
  EXPECT_GT(porphyry_charts, 1000);
  EXPECT_FALSE(ComputePlacidusCusps(90, 80.00)) << "no semi-arc at 80 N with the meridian at 90";
}

}  // namespace
}  // namespace zephon
