// The stroke glyphs of the plotted chart wheel, from the two glyph files that come with
// the program: "dati4.sys" (the twelve signs) and "dati3.sys" (the eleven bodies).
//
// Both files are read item by item: items separated by commas or line ends, blanks
// around them ignored, a text item possibly in double quotes, numbers with a decimal
// point. A glyph is one or more PlotterGlyph records, each one stroke:
//   id      text   the body's two-letter code in "dati3.sys" ("SO" .. "NO"); in
//                  "dati4.sys" any text, never examined
//   n       whole  points of the stroke, 1 to 50
//   cont    whole  9: another record of the same glyph follows; else the glyph's last
//   n pairs dx, dy offsets in glyph units, x to the right, y upwards, -100 to 100
// The first point of a stroke is reached with the pen up, the others are drawn to.
// In "dati4.sys" the glyphs follow in the order of the ring (Pisces first, back to
// Aries); the first point of the first stroke is an offset from the glyph's centre, of
// every later stroke from where the previous one ended. In "dati3.sys" glyphs are found
// by their code, in any order, records of other codes possibly between them; every
// stroke starts from the glyph's anchor.
//
// A glyph is a few units across (the shipped ones within 7); an offset of more than 100
// would carry the pen out of the chart's window, and its plotter units beyond the
// -32768 to 32767 a plotter takes.
//
// A missing file, a file that ends inside a glyph (or holds fewer than twelve signs), a
// missing code, a record of more than 50 points, an item that is not a number or an
// offset beyond 100 throw GlyphFileError with an Italian message naming the file and
// the record.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "plotter/hpgl_text.h"
#include "plotter/plot_pens.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

inline constexpr int kMaxGlyphStrokePoints = 50;
inline constexpr double kMaxGlyphOffset = 100;
inline constexpr int kGlyphContinues = 9;

class GlyphFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct GlyphOffset {
  double dx = 0;
  double dy = 0;
};

// One stroke record.
struct PlotterGlyph {
  std::string id;
  int cont = 0;
  std::vector<GlyphOffset> points;
};

// Opens a glyph file for reading from its start on `channel`.
void OpenGlyphFile(platform::FileChannels& files, int channel, std::string_view file_name);

// The next record of the glyph file open on `channel`; nothing at the end of the file.
// `record_number` counts the records read so far, for the messages.
std::optional<PlotterGlyph> ReadPlotterGlyph(platform::FileChannels& files, int channel, std::string_view file_name,
                                             int& record_number);

// A ring of `window` half-width and height, level of a body glyph: the glyph's offsets
// are scaled by 5000 / strokeDivisor.
struct GlyphLevel {
  int halfWidth = 0;
  int halfHeight = 0;
  int strokeDivisor = 1;
};

// Reads sign glyphs one after the other from "dati4.sys".
class SignGlyphReader {
 public:
  explicit SignGlyphReader(platform::FileChannels& files);
  // Writes the next sign glyph where the pen stands, 20 user units a glyph unit.
  void PlotSignGlyph(HpglText& out);

 private:
  platform::FileChannels& files_;
  int records_read_ = 0;
};

// Writes the window of `level` and the glyph of body `code` around the point of
// direction `angle_deg` at radius 5000, searching "dati3.sys" from its start.
void PlotPlanetGlyph(HpglText& out, platform::FileChannels& files, const PenTable& pens, std::string_view code,
                     double angle_deg, const GlyphLevel& level);

}  // namespace zephon
