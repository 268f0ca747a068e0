/*
 * Builds the frame of the chart wheel as HP-GL text, each function appending its commands to the
 * HpglText it is handed. No state is kept here between calls: pen, scaling window and pen position
 * exist only in the command stream, so a function that sends no SC command draws in the window
 * left by the one before it. Lines start at directions on a radius of 1000 and run on as relative
 * steps.
 */
#include "plotter/plotter_wheel.h"

#include "common/numeric.h"
#include "plotter/plot_directions.h"
#include "plotter/plotter_glyphs.h"

namespace zephon {
namespace {

constexpr double kRadius = 1000;
constexpr std::string_view kOuterWindow = "SC-2830,2830,-2060,2060";
constexpr std::string_view kZodiacWindow = "SC-5044,5044,-3658,3658";

HpglText& PutPointAt(HpglText& out, double angle_deg) { return PutPoint(out, PointOfDirection(angle_deg, kRadius)); }

HpglText& PutStep(HpglText& out, double angle_deg, double divisor) {
  return PutPoint(out, StepOfDirection(angle_deg, divisor));
}

// The Midheaven's degrees within its sign, [0, 30).
double DegreesInSign(double midheaven_deg) { return 30 * FractionalPart(midheaven_deg / 30); }

}  // namespace

// Sets no window, so the caller's last SC command decides the size. The pen goes down only after
// the move to the first point, and the pass at 360 closes the figure.
void PlotCircle(HpglText& out, const PenTable& pens) {
  out.Put(pens.Pen(4)).Put(";").Line("PU;");
  for (int q = 0; q <= 360; q += 3) {
    out.Put("PA");
    PutPointAt(out, q).Line(";PD;");
  }
}

void PlotCuspTick(HpglText& out, double angle_deg) {
  out.Put(kOuterWindow).Put(";PU;PA");
  PutPointAt(out, angle_deg).Put(";PD;PR");
  PutStep(out, angle_deg, 10).EndLine();
}

void PlotAngleTick(HpglText& out, double angle_deg) {
  out.Put(kOuterWindow).Put(";PU;PA");
  PutPointAt(out, angle_deg).EndLine();
  out.Put("PD;PR");
  // Both strokes take the step of angle_deg, which keeps the second parallel to the first.
  PutStep(out, angle_deg, 7).Put(";PU;PA");
  PutPointAt(out, angle_deg + 1).Put(";PD;PR");
  PutStep(out, angle_deg, 7).EndLine();
}

void PlotInnerCircle(HpglText& out, const PenTable& pens) {
  out.Line("SC-5044,5044,-3654,3654");
  PlotCircle(out, pens);
}

void PlotOuterCircle(HpglText& out, const PenTable& pens) {
  out.Line(kOuterWindow);
  out.Put("PU;PA");
  PutPointAt(out, 360).EndLine();
  PlotCircle(out, pens);
}

void PlotMidheavenAxis(HpglText& out, const PenTable& pens) {
  out.Line("IN;");
  out.Line("SC-2530,2530,-1830,1830");
  out.Put(pens.Pen(1)).Put(";PU;PA");
  // Directions run clockwise from the top, so 354 lies left of it and 4 right; at the bottom 176
  // lies right and 186 left, and the pair reads F C.
  PutPointAt(out, 354).Put(";LB").Label("M").Put(";PU;PA");
  PutPointAt(out, 4).Put(";LB").Label("C").EndLine();
  // "F C" at the bottom and the return to the outer window share one line.
  out.Put("PU;PA");
  PutPointAt(out, 176).Put(";LB").Label("C").Put(";PU;PA");
  PutPointAt(out, 186).Put(";LB").Label("F");
  out.Put(";IN;").Put(kOuterWindow).Line("; SP1);");
  out.Put("PU;PA0,1000;PD;PR");
  PutStep(out, 0, 7).Put(";PU;PA");
  PutPointAt(out, 1).Put(";PD;PR");
  PutStep(out, 1, 7).EndLine();
  out.Put("PU;PA");
  PutPointAt(out, 180).Put(";PD;PR");
  PutStep(out, 180, 7).Put(";PU;PA");
  PutPointAt(out, 181).EndLine();
  out.Put("PD;PR");
  PutStep(out, 181, 7).EndLine();
}

// Sends no window: PlotOuterCircle and PlotMidheavenAxis both end in the outer one, so the ticks
// meet the outer circle with or without the axis.
void PlotFiveDegreeTicks(HpglText& out, const PenTable& pens, double midheaven_deg) {
  const double m = DegreesInSign(midheaven_deg);
  out.Put(pens.Pen(4)).Line(";");
  for (int t = 5; t <= 355; t += 5) {
    if (t % 30 == 0) continue;
    const double a = m + t;
    out.Put("PU;PA");
    PutPointAt(out, a).EndLine();
    out.Put("PD;PR");
    // The negated step runs inwards, opposite to the cusp ticks.
    PutPoint(out, Negated(StepOfDirection(a, 20))).EndLine();
  }
}

void PlotSignRing(HpglText& out, const PenTable& pens, double midheaven_deg, platform::FileChannels& files) {
  SignGlyphReader signs(files);
  out.Put("SC-3812,3812,-2734,2734;").Put(pens.Pen(4)).EndLine();
  for (int k = 0; k < 12; ++k) {
    out.Put("PU;PA");
    // By direction MC - L, k = 0 is longitude 345 and each pass goes one sign back, down to 15 at
    // k = 11. PlotSignGlyph is told no sign, so the order of calls on this one reader matters.
    PutPointAt(out, midheaven_deg + 15 + 30 * k).Line(";");
    signs.PlotSignGlyph(out);
  }
}

void PlotSignDivisions(HpglText& out, const PenTable& pens, double midheaven_deg) {
  const double m = DegreesInSign(midheaven_deg);
  out.Line(kZodiacWindow);
  out.Put(pens.Pen(4)).Line(";");
  // A Midheaven at 75 gives m = 15 and twelve lines, at 15, 45 and so on to 345. With m = 0 there
  // are thirteen, the last at 360 on top of the first.
  for (int k = 0; m + 30 * k <= 360; ++k) {
    const double q = m + 30 * k;
    out.Put("PU;PA");
    PutPointAt(out, q).Put(";PD;PR");
    PutStep(out, q, 1.3).Line(";");
  }
}

void PlotHouses(HpglText& out, const PenTable& pens, const std::array<double, 16>& houseCusps) {
  const double mc = houseCusps[1];
  const auto cusp_direction = [mc](double cusp_deg) { return mc + 360 - cusp_deg; };
  const double ascendant = cusp_direction(houseCusps[4]);
  out.Line(pens.Pen(1));
  PlotAngleTick(out, ascendant);
  out.Line("IN;SC-2440,2440,-1770,1770");
  // IN has reset the plotter, so the pen is selected again. The ticks further down send the outer
  // window themselves and are unaffected by the label windows.
  out.Put(pens.Pen(1)).Put(";PU;PA");
  PutPointAt(out, ascendant + 4).EndLine();
  out.Put("LB").Label("AS").Line(";IN;SC-2710,2710,-1980,1980;SP1");
  out.Put("PU;PA");
  PutPointAt(out, ascendant + 176).Put(";LB").Label("DS").EndLine();
  constexpr int kIntermediateCusps[] = {2, 3, 5, 6};  // the 11th, 12th, 2nd and 3rd houses
  for (int k : kIntermediateCusps) PlotCuspTick(out, cusp_direction(houseCusps[k]));
  PlotAngleTick(out, cusp_direction(houseCusps[4] + 180));
  for (int k : kIntermediateCusps) PlotCuspTick(out, cusp_direction(houseCusps[k] + 180));
}

}  // namespace zephon
