/*
 * Pins the exact bytes HpglText builds and the integer points the direction helpers supply to it.
 * Builder calls chain and append in order, so one wrong blank or line end fails a comparison. The
 * last check joins both halves: a computed step is negated and written by PutPoint.
 */
#include "plotter/hpgl_text.h"

#include <gtest/gtest.h>

#include "plotter/plot_directions.h"

namespace zephon {
namespace {

TEST(HpglTextTest, NumberFormsAndLines) {
  HpglText out;
  out.Put("PA").Item(0).Put(",").Item(1000).Line(";PD;");
  out.Put("SC").Item(-10915).Put(",").Item(10915).EndLine();
  out.Put("PU;PA").Number(4847).Put(",").Number(5069).Put(";PD;PA").Number(-20).Line(";");
  // Item leaves a blank after its number and Number does not; in both, a minus sign takes the
  // place of the leading blank.
  EXPECT_EQ(out.Text(), "PA 0 , 1000 ;PD;\r\nSC-10915 , 10915 \r\nPU;PA 4847, 5069;PD;PA-20;\r\n");
}

// Fault guarded: an ETX in a name ended the label and ran the rest of the name as
// plotter commands.
TEST(HpglTextTest, ControlCharactersInALabelBecomeBlanks) {
  HpglText out;
  out.Put("LB").Label("Ros\x03si;IN;\x1b\r\n\xE8");
  EXPECT_EQ(out.Text(), "LBRos si;IN;   \xE8\x03");
}

struct DirectionCase {
  double angle_deg;
  double radius_or_divisor;
  bool step;
  PlotPoint expected;
};

TEST(PlotDirectionsTest, PointsAndStepsRoundDown) {
  // Angles run clockwise from straight up, so x follows the sine. Fractions go down, not towards
  // zero: 181 degrees with divisor 7 gives -2.49 and -142.8, hence -3 and -143.
  const DirectionCase cases[] = {
      {0, 1000, false, {0, 1000}},     {90, 1000, false, {1000, -1}},
      {180, 1000, false, {-1, -1000}}, {270, 1000, false, {-1000, 0}},
      {360, 1000, false, {0, 1000}},   {3, 1000, false, {52, 998}},
      {0, 7, true, {0, 142}},          {90, 20, true, {50, -1}},
      {181, 7, true, {-3, -143}},      {415.5, 5000, false, {4120, 2832}},
  };
  for (const DirectionCase& c : cases) {
    const PlotPoint got =
        c.step ? StepOfDirection(c.angle_deg, c.radius_or_divisor) : PointOfDirection(c.angle_deg, c.radius_or_divisor);
    EXPECT_EQ(got.x, c.expected.x) << c.angle_deg << (c.step ? " step" : " point");
    EXPECT_EQ(got.y, c.expected.y) << c.angle_deg << (c.step ? " step" : " point");
  }
  HpglText out;
  PutPoint(out, Negated(StepOfDirection(0, 20)));
  EXPECT_EQ(out.Text(), " 0 ,-50 ");
}

}  // namespace
}  // namespace zephon
