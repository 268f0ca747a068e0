/*
 * Turns a computed chart into the geometry of a wheel and supplies the drawing steps shared by the
 * styles. ChartForWheel copies cusps, bodies and aspect points out of the chart state and fixes
 * the rotation; the centre is added by whoever knows the surface, PrepareSingleWheel for the
 * window or the page code for paper. The drawing helpers then place everything through
 * PointOnWheel with that frame. Glyphs go through the one pen in state.wheel, so colour and
 * position left by one call carry over to the next.
 */
#include "wheel/wheel_frame.h"

#include "common/chart_record.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/program_table.h"
#include "platform/backend.h"
#include "wheel/chart_window.h"
#include "wheel/glyph_pen.h"
#include "wheel/glyph_tables.h"
#include "wheel/wheel_header.h"

namespace zephon {

namespace {

constexpr double kDrawingWidth = 640;
// The window leaves this much of the screen's height free below it, in twips.
constexpr double kScreenHeightLeftFree_tw = 400;

}  // namespace

// Switches the window to twips, so a caller that wants other units must set its scale after this
// call, as PrepareSingleWheel does.
void TileWheelBackground(Form3& window) {
  window.SetScaleMode(platform::ScaleMode::Twips);
  window.TileBackground(window.Image1);
}

// Longitudes are normalised before use, and cusps are then cut to whole degrees, so 123.9 becomes
// 123. The arrays are filled from index 1. The frame's centre is left for the caller to set.
SingleWheelChart ChartForWheel(const ChartState& chart, bool time_unknown) {
  SingleWheelChart wheel;
  wheel.timeUnknown = time_unknown;
  for (int house = 1; house <= 12; ++house)
    wheel.cuspsByHouse[house] =
        static_cast<int>(Fix(NormalisedLongitude(chart.HouseCusp(house))));
  // The glyph slots follow the planet order.
  for (int slot = 1; slot <= kWheelBodies; ++slot) {
    // Slots count from 1 but kPlanetOrder from 0.
    const AspectPoint body = kPlanetOrder[static_cast<std::size_t>(slot - 1)];
    wheel.pointLongitudes[slot] = NormalisedLongitude(chart.Longitude(body));
    wheel.retrograde[slot] = chart.Retrograde(body);
  }
  for (int position = 1; position <= kAspectPointCount; ++position)
    wheel.aspectPoints[position] = NormalisedLongitude(chart.Longitude(AspectPointAt(position)));
  // Needs the tenth cusp, so it must follow the loop that fills the cusps.
  wheel.frame.rotation_deg = WheelRotation(wheel.cuspsByHouse[10], time_unknown);
  return wheel;
}

SingleWheelChart PrepareSingleWheel(SystemState& state, Form3& window) {
  LoadGlyphStrings(state.wheel.glyphs);
  if (!window.IsLoaded()) window.Load();
  // A record that cannot be read is replaced by blanks of the full record length, so the field
  // reads below still find their columns.
  const std::string record =
      ReadChartRecord(state.files, state.job.dispatchIndex).value_or(std::string(kChartRecordLength, ' '));
  state.job.programCode = FixToInt(FieldNumber(record, chart_record::kProgramCode)).value_or(kNoProgram);

  window.Cls();
  window.Move(0, 0, platform::ScreenWidthTwips(), platform::ScreenHeightTwips() - kScreenHeightLeftFree_tw);
  TileWheelBackground(window);
  window.SetDrawWidth(1);
  window.LayOutSingleWheel(TraitsOf(state.job.programCode).chartMoves);

  // Keeps the units square: an area of 9600 by 7200 twips becomes 640 by 480, with the wheel's
  // centre at (320, 240).
  const double scaled_height = window.AreaHeightTwips() * kDrawingWidth / window.AreaWidthTwips();
  window.Scale(0, 0, kDrawingWidth, scaled_height);
  state.wheel.colourTable = ScreenPalette();

  // Only "N" marks the time as unknown. The flag is stored in the chart state before ChartForWheel
  // is called, and the printed wheels read it from there later.
  state.chart.timeUnknown = TimeFlagOf(record) == "N" ? 1 : 0;
  SingleWheelChart wheel = ChartForWheel(state.chart, state.chart.timeUnknown == 1);
  wheel.scaledHeight = scaled_height;
  wheel.frame.centreX = kDrawingWidth / 2;
  wheel.frame.centreY = scaled_height / 2;

  window.Label1.SetCaption(ChartHeaderLine1(record, state.chart.returnMoment));
  window.Label2.SetCaption(ChartHeaderLine2(record));
  return wheel;
}

// Takes two passes of the pen, first the colour command and then the glyph. The pen is moved in
// between, so the glyph starts at `where` whatever the previous drawing left behind.
void DrawGlyphAt(SystemState& state, platform::DrawingSurface& surface, std::string_view colour,
                 const WheelPoint& where, std::string_view glyph) {
  DrawGlyph(surface, state.wheel.pen, state.wheel.colourTable, colour);
  state.wheel.pen.penX = where.x;
  state.wheel.pen.penY = where.y;
  DrawGlyph(surface, state.wheel.pen, state.wheel.colourTable, glyph);
}

// The pattern keeps two digits on each side of the separator, so 5.07 is written 05.07, or 05,07
// where the locale uses a comma.
std::string AngleText(double angle_deg_min) {
  return FormatNumber(angle_deg_min, "00.00", LocaleDecimalSeparator());
}

// Opposite angles share one text: they lie 180 degrees apart, exactly six signs, so their degrees
// within the sign are equal. The other houses show whole degrees only.
std::string CuspLabelText(const ChartState& chart, int house, int cusp_deg) {
  if (house == 1 || house == 7) return AngleText(chart.ascInSign);
  if (house == 4 || house == 10) return AngleText(chart.mcInSign);
  return NumberText(DegreesInSign(cusp_deg));
}

void PrintAt(platform::DrawingSurface& surface, double x, double y, double size_pt, std::string_view text) {
  surface.SetFontSize(size_pt);
  surface.SetCurrentX(x);
  surface.SetCurrentY(y);
  surface.Print(text);
}

void PrintCentredAt(platform::DrawingSurface& surface, const WheelPoint& centre, double size_pt, std::string_view text) {
  // The size must be set before measuring, because the text's width and height depend on it. A
  // text 20 units wide centred on x 320 then starts at 310.
  surface.SetFontSize(size_pt);
  PrintAt(surface, centre.x - surface.TextWidth(text) / 2, centre.y - surface.TextHeight(text) / 2, size_pt, text);
}

void DrawZodiacBand(SystemState& state, platform::DrawingSurface& surface, const WheelFrame& frame,
                    const ZodiacBandRadii& radii) {
  const std::uint32_t colour = state.wheel.colourTable[1];
  int sign = 1;
  for (int a = 0; a < 360; a += 5) {
    // Every 30 degrees the line starts at the boundary radius; the five lines between start at the
    // tick radius.
    const double inner = a % 30 == 0 ? radii.boundaryInner : radii.tickInner;
    const WheelPoint from = PointOnWheel(frame, inner, a), to = PointOnWheel(frame, radii.outer, a);
    surface.Line(from.x, from.y, to.x, to.y, colour);
    // True at 15, 45 and so on up to 345, the middle of each sign. That is twelve times, so `sign`
    // runs from 1 to 12 and stays within the sign glyphs.
    if ((a + 15) % 30 == 0)
      DrawGlyphAt(state, surface, "c1", PointOnWheel(frame, radii.glyph, a), state.wheel.glyphs.signStrings[sign++]);
  }
}

void DrawCuspTicks(platform::DrawingSurface& surface, const WheelFrame& frame, const std::array<int, 13>& cuspsByHouse,
                   const CuspTickStyle& style, std::uint32_t line_colour, const std::function<void(int house)>& after_label) {
  for (int house = 1; house <= 12; ++house) {
    const int cusp = cuspsByHouse[house];
    const bool horizontal_axis = house == 1 || house == 7;
    const bool vertical_axis = house == 4 || house == 10;
    const double outer = horizontal_axis ? style.outerAscendant : vertical_axis ? style.outerMidheaven : style.outer;
    const WheelPoint p = PointOnWheel(frame, style.inner, cusp), q = PointOnWheel(frame, outer, cusp);
    // A cusp that is not an angle gets one line, and neither a label nor the callback.
    if (!horizontal_axis && !vertical_axis) {
      surface.Line(p.x, p.y, q.x, q.y, line_colour);
      continue;
    }
    const AngleLabel& label = house == 1   ? style.ascendant
                              : house == 4 ? style.imumCoeli
                              : house == 7 ? style.descendant
                                           : style.midheaven;
    PrintAt(surface, q.x + label.dx, q.y + label.dy, style.labelSize_pt, label.text);
    const double dx = vertical_axis ? 2 : 0, dy = horizontal_axis ? 2 : 0;
    surface.Line(p.x - dx, p.y - dy, q.x - dx, q.y - dy, line_colour);
    surface.Line(p.x + dx, p.y + dy, q.x + dx, q.y + dy, line_colour);
    // The callback is optional; when given, it runs after the label and both lines, for the four
    // angles only.
    if (after_label) after_label(house);
  }
}

}  // namespace zephon
