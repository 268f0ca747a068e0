/*
 * Draws two charts into one window over two separate calls, keeping the window alive between them
 * in a PairChartWindow. Each call goes through the same preparation, which sets the window, scale,
 * palette and headers and returns a PairWheel that the drawing steps of either style read. The
 * chart positions come from the shared state, so the engine must have computed the matching record
 * before each call. The closing step does nothing for the left wheel, and for the right one shows
 * the window and then destroys it.
 */
#include "wheel/pair_wheel.h"

#include <cmath>
#include <string>

#include "common/chart_record.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/program_table.h"
#include "platform/backend.h"
#include "wheel/aspect_lines.h"
#include "wheel/glyph_pen.h"
#include "wheel/glyph_tables.h"
#include "wheel/wheel_bodies.h"
#include "wheel/wheel_frame.h"
#include "wheel/wheel_header.h"
#include "wheel/wheel_radii.h"

namespace zephon {

namespace {

// The window leaves this much of the screen's height free below it, in twips.
constexpr double kScreenHeightLeftFree_tw = 400;

// What one call needs while it draws. The window is only referred to, not owned: PairChartWindow
// owns it, so a PairWheel must not be used for drawing once FinishPair has released the window.
struct PairWheel {
  Form3& window;
  SingleWheelChart chart;
  bool left = true;
  double scaledWidth = 0;
  double scaledHeight = 0;
};

// Title, return line and birth line of one wheel, from its job record.
void WriteHeaders(SystemState& state, Form3& window, const std::string& record, bool left) {
  // The kind comes from the record itself, so the two wheels of a pair can carry different
  // prefixes, for instance a natal chart on the left and a solar return on the right.
  const ChartKind kind = ChartKindOfRecord(record);
  const std::string prefix = kind == ChartKind::LunarReturn   ? "RL per "
                             : kind == ChartKind::SolarReturn ? "RS per "
                                                              : "";
  // The name is shown with the trailing blanks of its field.
  (left ? window.Label1 : window.Label3)
      .SetCaption(prefix + std::string(FieldText(record, chart_record::kName)));
  // Only the right wheel has a return line, and only when its chart is a return; the left wheel's
  // return shows just in the name prefix.
  if (!left && kind != ChartKind::Natal) window.Label5.SetCaption(ReturnLine(record, state.chart.returnMoment));
  (left ? window.Label2 : window.Label4).SetCaption(BirthLine(record, kShortRemarks.summer, kShortRemarks.unknown));
}

// Steps shared by both styles: the window (fresh for the left wheel), its layout, the
// background behind the left wheel, the scale, the palette, the record and headers.
PairWheel PreparePairWheel(SystemState& state, PairChartWindow& pair, int pairSide, double drawing_width) {
  // Any value other than 1 counts as the right wheel.
  const bool left = pairSide == 1;
  // A left call replaces a window left over from a pair that never got its right call. A right
  // call keeps the existing window, as a new one would lose the left wheel; it makes one only when
  // there is none.
  if (left || !pair.window) pair.window = std::make_unique<Form3>(state, pair.hooks);
  Form3& window = *pair.window;
  LoadGlyphStrings(state.wheel.glyphs);
  // The window is loaded before it is moved and laid out, and the right call finds it loaded
  // already.
  if (!window.IsLoaded()) window.Load();
  window.Move(0, 0, platform::ScreenWidthTwips(), platform::ScreenHeightTwips() - kScreenHeightLeftFree_tw);
  window.SetDrawWidth(1);
  window.LayOutPairWheel(pairSide);
  // Tiled for the left wheel only, before anything is drawn, so that the right call does not lay
  // the background over the finished left wheel.
  if (left) TileWheelBackground(window);

  // Keeps units square by giving the height the same twips per unit as the width. An area of 12000
  // by 9000 twips with a drawing width of 800 gets 9000 * 800 / 12000 = 600 units of height. The
  // area is measured after the move and layout, which settle its size.
  const double scaled_height = window.AreaHeightTwips() * drawing_width / window.AreaWidthTwips();
  window.Scale(0, 0, drawing_width, scaled_height);
  state.wheel.colourTable = ScreenPalette();

  // A record that cannot be read becomes a full-length blank one, so the field lookups below still
  // have their whole width to read.
  const std::string record =
      ReadChartRecord(state.files, state.job.currentRecord).value_or(std::string(kChartRecordLength, ' '));
  state.job.programCode = FixToInt(FieldNumber(record, chart_record::kProgramCode)).value_or(kNoProgram);
  // Must be set before ChartForWheel is called below, which takes both the chart and this flag.
  state.chart.timeUnknown = TimeFlagOf(record) == "N" ? 1 : 0;

  PairWheel wheel{window, ChartForWheel(state.chart, state.chart.timeUnknown == 1), left, drawing_width,
                  scaled_height};
  // The centres as the window has always placed them, in single precision.
  const float seventh = static_cast<float>(drawing_width) / 7;
  // For a width of 800 a seventh is about 114.29, which puts the centres near 228.57 and 571.43.
  wheel.chart.frame.centreX = seventh * (left ? 2 : 5);
  wheel.chart.frame.centreY = scaled_height / 2;
  wheel.chart.scaledHeight = scaled_height;
  WriteHeaders(state, window, record, left);
  return wheel;
}

// Colour commands for the glyph pen: entry 4, red, for the left wheel's bodies and entry 5, blue,
// for the right's.
std::string_view GlyphColour(const PairWheel& wheel) { return wheel.left ? "c4" : "c5"; }

void DrawAspects(SystemState& state, const PairWheel& wheel, double radius) {
  // Passes OrbRule::ZeroMeansExact, which the one-chart wheels do not, so a change to the orb rule
  // here leaves those untouched.
  DrawAspectLines(wheel.window, wheel.chart.frame, radius,
                  FindAspectLines(wheel.chart.aspectPoints, state.preferences.aspectOrbs, wheel.chart.timeUnknown,
                                  OrbRule::ZeroMeansExact),
                  state.wheel.colourTable);
}

// The right wheel ends the pair: the window is shown and, once closed, let go.
void FinishPair(PairChartWindow& pair, const PairWheel& wheel) {
  // The left wheel's window stays in the pair, unshown, for the next call to draw into.
  if (wheel.left) return;
  pair.window->ShowModal();
  // ShowModal has returned, so the operator is done with the window. Letting it go here means the
  // next pair cannot pick it up; the caller's PairWheel still refers to it and must not be touched
  // afterwards.
  pair.window.reset();
}

namespace plain {

using namespace plain_radii;
constexpr double kDrawingWidth = 800;
constexpr double kTextSize_pt = 10;

constexpr CuspTickStyle kCuspTicks{kOuterRing, 123, 123, 123, kTextSize_pt,
                                   {"AS", -16, 0}, {"F C", -7, 0}, {"DS", 1, 0}, {"M C", -12, -12}};

void DrawCuspsAndReadouts(SystemState& state, const PairWheel& wheel) {
  Form3& window = wheel.window;
  // The labels and readouts take pen colour 1.
  DrawGlyph(window, state.wheel.pen, state.wheel.colourTable, "c 1");
  window.SetFontSize(kTextSize_pt);
  // Fractions of the drawing width put each readout beside its own wheel: at x = 320 for the left
  // and 720 for the right when the width is 800.
  const double readout_x = (wheel.left ? 0.4 : 0.9) * wheel.scaledWidth;
  // Acts on houses 1 and 10 alone and ignores the others, so DrawCuspTicks can pass it a house
  // number without knowing about readouts.
  const auto readout = [&](int house) {
    if (house == 1)
      PrintAt(window, readout_x, 0.125 * wheel.scaledHeight, kTextSize_pt, "ASC : " + AngleText(state.chart.ascInSign));
    if (house == 10)
      PrintAt(window, readout_x, 0.15 * wheel.scaledHeight, kTextSize_pt, "MC :  " + AngleText(state.chart.mcInSign));
  };
  DrawCuspTicks(window, wheel.chart.frame, wheel.chart.cuspsByHouse, kCuspTicks, state.wheel.colourTable[0], readout);
}

}  // namespace plain

namespace house_band {

using namespace house_band_radii;
constexpr double kDrawingWidth = 950;
constexpr double kCuspDegrees = 168;
constexpr double kTextSize_pt = 8;

constexpr CuspTickStyle kCuspTicks{kZodiacOuter, 157, 160, 160, kTextSize_pt,
                                   {"AS", -30, 0}, {"F C", -10, 13}, {"DS", 23, 0}, {"M C", -12, -28}};

// The degree of a cusp outside the ring: the Ascendant's degrees over its minutes, the
// Midheaven's degrees.minutes, any other cusp's whole degree within its sign.
void DrawCuspDegree(SystemState& state, Form3& window, const WheelPoint& at, int house, int cusp) {
  // Houses 1 and 7 lie on one axis and share the same degrees within their opposite signs, so the
  // Ascendant's value serves both; houses 4 and 10 share the Midheaven's likewise.
  if (house == 1 || house == 7) {
    const double degrees = Int(state.chart.ascInSign);
    PrintAt(window, at.x - 8, at.y - 6, kTextSize_pt, NumberText(degrees));
    // The minutes are held as hundredths after the point. For 12.34 the difference times 100 comes
    // out slightly under 34 in binary, and rounding gives 34 where cutting off would give 33.
    PrintAt(window, at.x - 8, at.y + 6, kTextSize_pt, NumberText(std::round(100 * (state.chart.ascInSign - degrees))));
  } else if (house == 4 || house == 10) {
    // Half the text height is taken off because PrintAt places text by its top, which centres the
    // line on the point.
    PrintAt(window, at.x - 16, at.y - window.TextHeight() / 2, kTextSize_pt, AngleText(state.chart.mcInSign));
  } else {
    PrintCentredAt(window, at, kTextSize_pt, NumberText(DegreesInSign(cusp)));
  }
}

// The numbers and degrees print in whatever text colour the window holds: the
// window's own for the left wheel, the left wheel's last glyph colour for the right.
void DrawHouseBand(SystemState& state, const PairWheel& wheel) {
  // The cusp lines and circle name their colour in the call, so they do not depend on the window's
  // text colour and do not alter it for the printing in between.
  Form3& window = wheel.window;
  const WheelFrame& frame = wheel.chart.frame;
  const std::uint32_t colour = state.wheel.colourTable[1];
  window.Circle(frame.centreX, frame.centreY, kHouseCircle, colour);
  for (int house = 1; house <= 12; ++house) {
    const int cusp = wheel.chart.cuspsByHouse[house];
    const WheelPoint inner = PointOnWheel(frame, kHouseCircle, cusp), outer = PointOnWheel(frame, kBodyCircle, cusp);
    window.Line(inner.x, inner.y, outer.x, outer.y, colour);
    PrintCentredAt(window, PointOnWheel(frame, kHouseNumbers, HouseMiddle(wheel.chart.cuspsByHouse, house)),
                   kTextSize_pt, NumberText(house));
    DrawCuspDegree(state, window, PointOnWheel(frame, kCuspDegrees, cusp), house, cusp);
  }
}

}  // namespace house_band

}  // namespace

// The rings come first and the aspect lines last, just before FinishPair, which must stay the
// final step because it blocks on the right wheel.
void DrawDoublePlainWheel(SystemState& state, PairChartWindow& pair, int pairSide) {
  using namespace plain;
  const PairWheel wheel = PreparePairWheel(state, pair, pairSide, kDrawingWidth);
  const WheelFrame& frame = wheel.chart.frame;
  for (double radius : {kOuterRing, kInnerRing})
    wheel.window.Circle(frame.centreX, frame.centreY, radius, state.wheel.colourTable[1]);
  DrawZodiacBand(state, wheel.window, frame, {kInnerRing, kTickInner, kOuterRing, kSignGlyphs});
  if (!wheel.chart.timeUnknown) DrawCuspsAndReadouts(state, wheel);
  DrawStackedBodies(state, wheel.window, wheel.chart, GlyphColour(wheel));
  DrawAspects(state, wheel, kInnerRing);
  FinishPair(pair, wheel);
}

void DrawDoubleHouseBandWheel(SystemState& state, PairChartWindow& pair, int pairSide) {
  using namespace house_band;
  const PairWheel wheel = PreparePairWheel(state, pair, pairSide, kDrawingWidth);
  const WheelFrame& frame = wheel.chart.frame;
  // Set before the house band, which measures text height for the Midheaven's degree.
  wheel.window.SetFontSize(kTextSize_pt);
  for (double radius : {kZodiacOuter, kZodiacInner, kBodyCircle})
    wheel.window.Circle(frame.centreX, frame.centreY, radius, state.wheel.colourTable[1]);
  if (!wheel.chart.timeUnknown) DrawHouseBand(state, wheel);
  DrawZodiacBand(state, wheel.window, frame, {kZodiacInner, kTickInner, kZodiacOuter, kSignGlyphs});
  if (!wheel.chart.timeUnknown) {
    // The house band leaves the text colour alone, so entry 1 is chosen only here, for the tick
    // labels.
    DrawGlyph(wheel.window, state.wheel.pen, state.wheel.colourTable, "c 1");
    DrawCuspTicks(wheel.window, frame, wheel.chart.cuspsByHouse, kCuspTicks, state.wheel.colourTable[0], {});
  }
  DrawFannedBodies(state, wheel.window, wheel.chart, GlyphColour(wheel));
  DrawAspects(state, wheel, kBodyCircle);
  FinishPair(pair, wheel);
}

PairWheelDrawers MakePairWheelDrawers(SystemState& state, ChartWindowHooks hooks) {
  // Both routines hold the same shared pair, so it lives as long as either does, copies included.
  // The state is captured by reference and must outlive them.
  auto pair = std::make_shared<PairChartWindow>();
  // The hooks stay in the pair because every fresh window is built from them.
  pair->hooks = std::move(hooks);
  return {[&state, pair](int pairSide) { DrawDoublePlainWheel(state, *pair, pairSide); },
          [&state, pair](int pairSide) { DrawDoubleHouseBandWheel(state, *pair, pairSide); }};
}

}  // namespace zephon
