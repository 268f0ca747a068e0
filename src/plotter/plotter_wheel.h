// The frame of the plotted chart wheel: circles, the Midheaven axis, the 5-degree ticks,
// the ring of sign glyphs, the sign divisions and the houses.
//
// The Midheaven is at the top. On the zodiac scale (ticks, sign glyphs, divisions)
// longitude L lies at direction MC - L, so the zodiac runs counterclockwise; a house
// cusp c lies at MC + 360 - c. Every section works in the user units of its own "SC"
// window, all centred on the wheel:
//   window                       radius 1000 at (of the half-width)  used for
//   SC-5044,5044,-3654,3654      0.198   inner circle
//   SC-2830,2830,-2060,2060      0.353   outer circle, axis, ticks, cusps
//   SC-2530,2530,-1830,1830      0.395   "M C" and "F C"
//   SC-3812,3812,-2734,2734      0.262   sign glyph centres and strokes
//   SC-5044,5044,-3658,3658      0.198   aspect lines, sign divisions
//   SC-2440,2440,-1770,1770      0.410   "AS"
//   SC-2710,2710,-1980,1980      0.369   "DS"
#pragma once

#include <array>

#include "plotter/hpgl_text.h"
#include "plotter/plot_pens.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

// A circle of radius 1000 in the current window, with pen 4: 121 points 3 degrees apart.
void PlotCircle(HpglText& out, const PenTable& pens);
// A house cusp tick outwards from the outer circle at direction `angle_deg`.
void PlotCuspTick(HpglText& out, double angle_deg);
// The doubled line of the Ascendant or the Descendant at `angle_deg` and one degree on.
void PlotAngleTick(HpglText& out, double angle_deg);

// Sections 1 and 2 of the plot.
void PlotInnerCircle(HpglText& out, const PenTable& pens);
void PlotOuterCircle(HpglText& out, const PenTable& pens);
// Section 3, with the birth time known: "M C", "F C" and the doubled axis lines.
void PlotMidheavenAxis(HpglText& out, const PenTable& pens);
// Section 4: sixty ticks at the multiples of 5 degrees that are not sign boundaries.
void PlotFiveDegreeTicks(HpglText& out, const PenTable& pens, double midheaven_deg);
// Section 5: the twelve sign glyphs of "dati4.sys", each in the middle of its sign.
void PlotSignRing(HpglText& out, const PenTable& pens, double midheaven_deg, platform::FileChannels& files);
// Section 7: the lines between the signs, from the inner circle outwards.
void PlotSignDivisions(HpglText& out, const PenTable& pens, double midheaven_deg);
// Section 8, with the birth time known: the Ascendant and Descendant with "AS" and
// "DS", and the other eight cusps (houseCusps as the chart engine leaves them).
void PlotHouses(HpglText& out, const PenTable& pens, const std::array<double, 16>& houseCusps);

}  // namespace zephon
