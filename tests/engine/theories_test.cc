// The Sun, the Moon, the sidereal time, the chart angles and the Placidus cusps against
// worked examples.
#include <cmath>
#include <string>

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
    const PlacidusCusps c = ComputeHouseCusps(r.theta_deg, r.latitude_dm);
    ExpectNear(std::string(r.what) + " 11th", r.c11, c.eleventh_deg, 0.0001);
    ExpectNear(std::string(r.what) + " 12th", r.c12, c.twelfth_deg, 0.0001);
    ExpectNear(std::string(r.what) + " 2nd", r.c2, c.second_deg, 0.0001);
    ExpectNear(std::string(r.what) + " 3rd", r.c3, c.third_deg, 0.0001);
  }
  ExpectNear("12th at theta 300, 33 52 S", 0.0002, ComputeHouseCusps(300, -33.52).twelfth_deg, 0.0001);
  ExpectNear("RAMC of 123.4567", 123.4584321, HouseRamc(123.4567), 1e-7);
  ExpectNear("RAMC of 0.3", 0.30000024, HouseRamc(0.3), 1e-8);
}

// Guards the fault in which the iteration did not settle at high latitudes and wrote
// past its eleven-slot table: every sidereal angle at every latitude to 89.99 now gives
// four finite cusps in [0, 360).
TEST(Placidus, HighLatitudesNeverFailOrLeaveTheirTable) {
  const double latitudes_dm[] = {60, 65.3, 66.33, 70, 75.45, 80, 85, 89.59, 89.99, 90, -66.33, -80, -89.59, -89.99};
  for (double latitude : latitudes_dm) {
    for (double theta = 0; theta < 360; theta += 0.75) {
      const PlacidusCusps c = ComputeHouseCusps(theta, latitude);
      for (double cusp : {c.eleventh_deg, c.twelfth_deg, c.second_deg, c.third_deg}) {
        ASSERT_TRUE(std::isfinite(cusp)) << "latitude " << latitude << " theta " << theta;
        ASSERT_GE(cusp, 0) << "latitude " << latitude << " theta " << theta;
        ASSERT_LE(cusp, 360) << "latitude " << latitude << " theta " << theta;
      }
    }
  }
}

}  // namespace
}  // namespace zephon
