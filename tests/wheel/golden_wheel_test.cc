// The wheel of one fixed chart in both styles, compared primitive by primitive with
// the golden listings in golden/. Each run also leaves an SVG of each drawing in the
// build folder to look at (and a PNG of it where ImageMagick's convert is installed). After an intended change of the drawing, regenerate the
// listings with ZEPHON_UPDATE_GOLDEN=1 and look at the SVGs before committing them.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "temp_folder.h"
#include "wheel/chart_window.h"
#include "wheel/single_wheel.h"
#include "golden_drawing.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

using platform::Primitive;
using platform::PrimitiveKind;

class GoldenWheelTest : public zephon::testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    testing::PrepareFixedChart(state);
  }

  // Draws the chart and checks it against golden/<name>.txt; leaves <name>.svg.
  const platform::Recording& DrawAndCompare(const std::string& name, void (*draw)(SystemState&, Form3&)) {
    draw(state, window);
    const platform::Recording& drawing = window.Drawing();
    testing::WriteDrawingArtefacts(ZEPHON_WHEEL_ARTEFACT_DIR, name, drawing, window.AreaWidthTwips(), window.AreaHeightTwips());
    testing::CompareWithGolden(ZEPHON_WHEEL_GOLDEN_DIR, name, testing::DrawingListing(drawing));
    return drawing;
  }

  // Everything drawn lies inside the drawing area.
  void ExpectInsideTheWindow(const platform::Recording& drawing) {
    const double height = window.ScaleHeight();
    for (const Primitive& p : drawing.primitives) {
      if (p.kind == PrimitiveKind::Picture) continue;
      const double reach = p.kind == PrimitiveKind::Ellipse ? p.user_radius : 0;
      for (double x : {p.user_x1, p.user_x2})
        EXPECT_TRUE(x - reach >= 0 && x + reach <= 640) << "x " << x;
      for (double y : {p.user_y1, p.kind == PrimitiveKind::Line ? p.user_y2 : p.user_y1})
        EXPECT_TRUE(y - reach >= 0 && y + reach <= height) << "y " << y;
    }
  }

  static int CountTexts(const platform::Recording& drawing) {
    return static_cast<int>(std::count_if(drawing.primitives.begin(), drawing.primitives.end(),
                                          [](const Primitive& p) { return p.kind == PrimitiveKind::Text; }));
  }

  platform::HeadlessSession session;
  SystemState state;
  Form3 window{state};
};

TEST_F(GoldenWheelTest, PlainStyle) {
  testing::WriteJobFile({testing::FixedChartRecord(1)});
  const auto& drawing = DrawAndCompare("plain_wheel", DrawPlainWheel);
  ExpectInsideTheWindow(drawing);
  EXPECT_EQ(window.Label1.Caption(), "ROSSI MARIA");
  EXPECT_EQ(window.Label2.Caption(), "MILANO,  9 / 5 / 1985 alle ore  14.05 03\"");
  // The Midheaven's label stands above the centre, the Ascendant's left of it.
  for (const Primitive& p : drawing.primitives) {
    if (p.text == "M C") {
      EXPECT_LT(p.user_y1, window.ScaleHeight() / 2 - 100);
    }
    if (p.text == "AS") {
      EXPECT_LT(p.user_x1, 320 - 100);
    }
  }
  EXPECT_EQ(CountTexts(drawing), 6) << "four angle labels and two readouts";
}

TEST_F(GoldenWheelTest, HouseBandStyle) {
  testing::WriteJobFile({testing::FixedChartRecord(1)});
  const auto& drawing = DrawAndCompare("house_band_wheel", DrawHouseBandWheel);
  ExpectInsideTheWindow(drawing);
  EXPECT_EQ(CountTexts(drawing), 28) << "house numbers, cusp degrees and the four angle labels";
}

TEST_F(GoldenWheelTest, UnknownBirthTimeDrawsNoHouses) {
  testing::WriteJobFile({testing::FixedChartRecord(1, 'n')});
  DrawPlainWheel(state, window);
  EXPECT_EQ(CountTexts(window.Drawing()), 0);
  EXPECT_EQ(state.chart.timeUnknown, 1);
  DrawHouseBandWheel(state, window);
  EXPECT_EQ(CountTexts(window.Drawing()), 0);
}

TEST_F(GoldenWheelTest, LongitudeOfThreeSixtyIsDrawnAtAries) {
  // Guards a longitude of exactly 360 (a cusp raised to the next whole degree) being
  // taken for a thirteenth sign: it is drawn as 0 Aries.
  testing::WriteJobFile({testing::FixedChartRecord(1)});
  state.chart.chartPoints[4] = 360;  // Venus
  DrawPlainWheel(state, window);
  const std::string at_360 = testing::DrawingListing(window.Drawing());
  state.chart.chartPoints[4] = 0;
  DrawPlainWheel(state, window);
  EXPECT_EQ(at_360, testing::DrawingListing(window.Drawing()));
}

}  // namespace
}  // namespace zephon
