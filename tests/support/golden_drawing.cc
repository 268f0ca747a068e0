/*
 * Turns a recorded drawing into text with numbers at two decimals, checks such a text against a
 * stored listing, and writes the drawing out as pictures. Listing and pictures both pass over the
 * Picture primitives, so a change in the background tiles does not alter the listing. The
 * comparison works on text alone: a test makes the listing first and hands it over. The pictures
 * play no part in passing or failing.
 */
#include "golden_drawing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/window_look.h"
#include "platform/svg.h"

namespace zephon::testing {

namespace {

using platform::Primitive;
using platform::PrimitiveKind;

std::string Fixed(double value) {
  char text[32];
  // Values that round to zero are printed as plain zero; otherwise -0.001 would come out as
  // "-0.00" and differ from a golden "0.00".
  std::snprintf(text, sizeof text, "%.2f", std::fabs(value) < 0.005 ? 0.0 : value);
  return text;
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

// One line per primitive in the wheel's own units; the background tiles are left out.
std::string DrawingListing(const platform::Recording& recording) {
  // Indexed by the numeric value of PrimitiveKind, so the names must stay in the order of that
  // enum.
  static const char* const kKinds[] = {"line", "box", "ellipse", "point", "text", "picture"};
  std::ostringstream out;
  for (const Primitive& p : recording.primitives) {
    if (p.kind == PrimitiveKind::Picture) continue;
    out << kKinds[static_cast<int>(p.kind)] << ' ' << Fixed(p.user_x1) << ' ' << Fixed(p.user_y1);
    if (p.kind == PrimitiveKind::Line) out << ' ' << Fixed(p.user_x2) << ' ' << Fixed(p.user_y2);
    if (p.kind == PrimitiveKind::Ellipse) {
      out << " r " << Fixed(p.user_radius);
      if (!p.full_ellipse) out << " arc " << Fixed(p.start_rad) << ' ' << Fixed(p.end_rad);
    }
    char colour[16];
    std::snprintf(colour, sizeof colour, " #%06X", p.colour);
    out << colour;
    if (p.kind == PrimitiveKind::Text) out << " " << p.font.size_pt << " \"" << p.text << '"';
    out << '\n';
  }
  return out.str();
}

void CompareWithGolden(const std::string& golden_folder, const std::string& name, const std::string& listing) {
  const std::string golden_path = golden_folder + "/" + name + ".txt";
  // Only the presence of the variable counts, not its value. Writing comes before reading, so an
  // update run compares the listing with what it has just stored.
  if (std::getenv("ZEPHON_UPDATE_GOLDEN")) WriteText(golden_path, listing);
  const std::string golden = ReadText(golden_path);
  // A file that cannot be opened reads as empty text and fails here, even when the listing is
  // empty too.
  EXPECT_FALSE(golden.empty()) << "no golden listing " << golden_path;
  if (listing == golden) return;
  std::istringstream got(listing), want(golden);
  std::string got_line, want_line;
  // The golden text drives the loop. When the listing is the shorter one, its missing lines are
  // read as empty and reported against the expected ones.
  for (int line = 1; std::getline(want, want_line); ++line) {
    std::getline(got, got_line);
    if (got_line != want_line) {
      ADD_FAILURE() << name << " line " << line << ": expected " << want_line << ", got " << got_line;
      break;
    }
  }
  // Catches what the loop does not meet: lines the listing has after the golden text ends, or a
  // final newline present in only one of them.
  EXPECT_EQ(listing.size(), golden.size()) << name;
}

// <name>.svg, and <name>.png when ImageMagick is at hand, in the build folder: the
// drawing on the tile's colour (the SVG renderer would show each tile as a frame).
void WriteDrawingArtefacts(const std::string& artefact_folder, const std::string& name,
                           const platform::Recording& drawing, double width_tw, double height_tw) {
  platform::Recording plain;
  plain.background = MakeBackgroundTile().pixels.front();
  for (const Primitive& p : drawing.primitives)
    if (p.kind != PrimitiveKind::Picture) plain.primitives.push_back(p);
  const std::string stem = artefact_folder + "/" + name;
  WriteText(stem + ".svg", platform::RenderSvg(plain, width_tw, height_tw));
  // The SVG must be on disk by now, because convert reads it. A missing convert and a failed
  // conversion both give a non-zero status, which prints a note and leaves the test's result
  // alone.
  const std::string command = "command -v convert >/dev/null 2>&1 && convert '" + stem + ".svg' '" + stem + ".png'";
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "no PNG made of %s.svg\n", stem.c_str());
}


}  // namespace zephon::testing
