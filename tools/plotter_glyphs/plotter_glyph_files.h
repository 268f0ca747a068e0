// The glyph files of the plotted chart wheel, made from the glyph strings of the
// screen wheels: "dati4.sys" (the twelve signs, Pisces first back to Aries) and
// "dati3.sys" (the eleven bodies, "SO" to "NO"), in the layout that
// src/plotter/plotter_glyphs.h reads.
//
// Each string is drawn with the glyph pen on a surface that only records, from the
// pen's start (the glyph's centre or anchor). Then:
// - consecutive lines that meet become one stroke; circles and arcs become polylines,
//   a point every 15 degrees at most;
// - y turns upwards and 2 drawing units become 1 glyph unit, so glyphs come out 7 to 10
//   units across: the signs fit between the circles of the plotted wheel and the body
//   glyphs of neighbouring rings do not touch;
// - every point is rounded to a multiple of 0.05 units and the offsets are taken
//   between the rounded points, so floor(20 x offset) is exact and a sign glyph ends
//   where its drawing ends;
// - a stroke of more than 50 points goes on over several records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zephon::plotter_glyphs {

// A point in twentieths of a glyph unit.
struct GlyphPoint {
  long x = 0;
  long y = 0;
  bool operator==(const GlyphPoint&) const = default;
};
using GlyphStroke = std::vector<GlyphPoint>;

// The strokes of one glyph string, from the pen's start at (0, 0).
std::vector<GlyphStroke> TraceGlyphString(std::string_view glyph);

struct GlyphFileTexts {
  std::string signs;   // "dati4.sys"
  std::string bodies;  // "dati3.sys"
};

// Both files as they are shipped, CR LF line ends.
GlyphFileTexts MakePlotterGlyphFiles();

}  // namespace zephon::plotter_glyphs
