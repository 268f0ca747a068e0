// The aspect lines and the planets of the plotted chart wheel.
//
// Both put a longitude L at direction MC + 361 - L, one degree clockwise of the zodiac
// scale (whose doubled angle lines cover both).
#pragma once

#include <array>
#include <string_view>

#include "common/chart_state.h"
#include "plotter/hpgl_text.h"
#include "plotter/plot_pens.h"
#include "plotter/plotter_glyphs.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

// The two-letter codes of the glyphs in "dati3.sys", body slot k at 2k - 1: Sun, Moon,
// Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, lunar node.
inline constexpr std::string_view kPlotBodyCodes = "SOLUMEVNMAGISTURNEPLNO";

// The rings of the body glyphs, 1 to 5 outwards from the wheel, each anchored at radius
// 5000 of a window five times its half-width and half-height.
inline constexpr std::array<GlyphLevel, 6> kGlyphLevels{{
    {},
    {2183, 1575, 90},
    {1866, 1337, 120},
    {1690, 1130, 150},
    {1360, 957, 140},
    {1199, 836, 150},
}};

// Section 6: the aspect lines across the inner circle, soft ones solid with pen 3, then
// hard ones dash-dotted with pen 1; conjunctions get none. `chart` holds the thirteen
// points in aspect order and the houses.
void PlotAspectLines(HpglText& out, const PenTable& pens, const ChartState& chart,
                     const std::array<double, 12>& aspectOrbs);

// The ring of each body glyph for directions `angles` 1 to 11 sorted ascending (index 0
// unused): ring 1, and glyphs within 5 degrees of the one before them one ring further
// out, skipping a ring whose last glyph lies within 5 degrees; after ring 5 the next
// glyph goes back to ring 1; the last glyph within 5 degrees of the first across the
// top goes on ring 3.
std::array<int, 12> PlanetGlyphRings(const std::array<double, 12>& angles);

// Section 9: a tick for each of the eleven bodies and its glyph from "dati3.sys".
// Leaves the first eleven longitude slots of chart.chartPoints holding the bodies'
// directions, sorted: the chart state no longer holds the chart.
void PlotPlanets(HpglText& out, const PenTable& pens, ChartState& chart, platform::FileChannels& files);

}  // namespace zephon
