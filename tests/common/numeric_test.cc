/*
 * Runs the numeric and text helpers on fixed inputs and compares the results with known answers.
 * One table holds cases for functions that return a double, and a single loop checks them;
 * separate tests take results that a near-comparison cannot express, such as an absent value or a
 * text. Many inputs are negative or lie on a boundary, where rounding down, cutting toward zero
 * and wrapping part ways.
 */
#include "common/numeric.h"

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

namespace zephon {
namespace {

struct Case {
  const char* what;
  std::function<double()> compute;
  double expected;
  // Largest difference allowed; with 0 the result must equal the expected value exactly.
  double tolerance;
};

TEST(NumericHelpers, WorkedExamples) {
  // Negative inputs tell similar helpers apart: -30 within 360 wraps to 330 or stays -30, and -2.5
  // goes to -3 by Int but to -2 by Fix. Degrees and minutes share one number, so 41.30 is 41 +
  // 30/60 = 41.5. Halves round upward: 0.125 gives 0.13, -0.125 gives -0.12.
  const Case cases[] = {
      {"ReduceModulo(-30,360)", [] { return ReduceModulo(-30, 360); }, 330, 1e-9},
      {"ReduceModuloTruncated(-30,360)", [] { return ReduceModuloTruncated(-30, 360); }, -30, 1e-9},
      {"ReduceModuloBySubtraction(725,360)", [] { return ReduceModuloBySubtraction(725, 360); }, 5, 1e-9},
      {"ConvertDegMinToDegrees(41.30)", [] { return ConvertDegMinToDegrees(41.30); }, 41.5, 1e-9},
      {"ConvertDegMinToDegrees(-0.50)", [] { return ConvertDegMinToDegrees(-0.50); }, -0.833333333, 1e-8},
      {"MinutesPart(-12.45)", [] { return MinutesPart(-12.45); }, -45, 1e-9},
      {"Ceiling(2.1)", [] { return Ceiling(2.1); }, 3, 0},
      {"Ceiling(2)", [] { return Ceiling(2); }, 2, 0},
      {"Ceiling(-2.5)", [] { return Ceiling(-2.5); }, -2, 0},
      {"RoundToHundredths(0.125)", [] { return RoundToHundredths(0.125); }, 0.13, 1e-12},
      {"RoundToHundredths(-0.125)", [] { return RoundToHundredths(-0.125); }, -0.12, 1e-12},
      {"TrueAnomaly(0,1.2)", [] { return TrueAnomaly(0, 1.2); }, 1.2, 1e-12},
      {"Int(-2.5)", [] { return Int(-2.5); }, -3, 0},
      {"Fix(-2.5)", [] { return Fix(-2.5); }, -2, 0},
      {"FractionalPart(-2.25)", [] { return FractionalPart(-2.25); }, -0.25, 1e-12},
      {"AsinDegrees(1)", [] { return AsinDegrees(1); }, 90, 0},
      {"AsinDegrees(-1)", [] { return AsinDegrees(-1); }, -90, 0},
      {"AsinDegrees(0.5)", [] { return AsinDegrees(0.5); }, 30, 1e-7},
      {"AsinRadians(-1)", [] { return AsinRadians(-1); }, -kPi / 2, 0},
      {"AcosDegrees(0.5)", [] { return AcosDegrees(0.5); }, 60, 1e-7},
      {"AcosDegrees(-0.5) (arccos - 180)", [] { return AcosDegrees(-0.5); }, -60, 1e-7},
      {"SinDegrees(30)", [] { return SinDegrees(30); }, 0.5, 1e-9},
      {"AtanDegrees(1)", [] { return AtanDegrees(1); }, 45, 1e-7},
  };
  for (const Case& c : cases) {
    const double actual = c.compute();
    EXPECT_NEAR(actual, c.expected, c.tolerance)
        << c.what << ": expected " << c.expected << ", actual " << actual << ", difference "
        << actual - c.expected;
  }
}

TEST(NumericHelpers, CeilingOfZeroIsZeroWithoutDividingZeroByZero) {
  EXPECT_EQ(Ceiling(0.0), 0.0);
  EXPECT_FALSE(std::isnan(Ceiling(-0.0)));
}

TEST(NumericHelpers, ConversionsUseTheProgramsPi) {
  // This pi lies about 7e-10 above the true value. EXPECT_DOUBLE_EQ allows only four units in the
  // last place, so a more exact pi would fail here.
  EXPECT_DOUBLE_EQ(ConvertDegreesToRadians(180), 3.1415926543);
  EXPECT_DOUBLE_EQ(ConvertRadiansToDegrees(3.1415926543), 180);
}

TEST(NumericHelpers, FixToIntRefusesWhatIsNotAWholeNumberInRange) {
  EXPECT_EQ(FixToInt(1985.9), 1985);
  EXPECT_EQ(FixToInt(-3.7), -3);
  // A cast to int is undefined for a NaN, an infinity or a value out of range, so these must come
  // back empty; a fraction is merely cut toward zero.
  EXPECT_FALSE(FixToInt(1e300).has_value());
  EXPECT_FALSE(FixToInt(std::numeric_limits<double>::quiet_NaN()).has_value());
  EXPECT_FALSE(FixToInt(-std::numeric_limits<double>::infinity()).has_value());
}

TEST(NumericHelpers, TextHelpers) {
  EXPECT_EQ(ReplaceCommaWithDot("12,5,3"), "12.5.3");
  EXPECT_EQ(ReplaceCommaWithDot(""), "");
  // Texts are seven characters wide, set to the right, with two decimals. -0.5 loses its leading
  // zero while 0.25 keeps it. -1000 would need eight characters, "-1000.00", hence the asterisks.
  const std::pair<double, const char*> coordinates[] = {
      {41.54, "  41.54"}, {-12.3, " -12.30"}, {-1.05, "  -1.05"},
      {-0.5, "   -.50"},  {5.07, "   5.07"},  {0.25, "   0.25"},
      {9999.5, "9999.50"}, {-999.5, "-999.50"},
      // What seven characters cannot hold (a NaN was cast to int, 1E300 shown "+300.00").
      {10000, "*******"}, {-1000, "*******"}, {1E300, "*******"},
      {std::numeric_limits<double>::quiet_NaN(), "*******"}, {-std::numeric_limits<double>::infinity(), "*******"},
  };
  for (const auto& [value, text] : coordinates) EXPECT_EQ(FormatCoordinateText(value), text) << value;
}

}  // namespace
}  // namespace zephon
