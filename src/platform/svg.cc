/*
 * Writes a recording as SVG text, one element for each primitive in recorded order, so later ones
 * lie on top. RenderSvg lays down the background and Element chooses the shape, with small helpers
 * for lengths, colours and attributes. Twips become screen pixels, while stroke widths are pixels
 * already.
 */
#include "platform/svg.h"

#include <cmath>
#include <cstdio>

#include "platform/encoding.h"

namespace zephon::platform {
namespace {

// Keeps two decimals instead of rounding to whole pixels: 100 twips give "6.67".
std::string Px(double twips) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", twips / kTwipsPerScreenPixel);
  return text;
}

std::string Css(Color colour) {
  // Room for "#", six digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

std::string Escaped(std::string_view text) {
  std::string out;
  // Converted before escaping: the bytes of a multi-byte UTF-8 character are all above 127, so
  // none is mistaken for markup.
  for (char c : Utf8FromWindows1252(text)) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Stroke(const Primitive& p) {
  return " stroke=\"" + Css(p.colour) + "\" stroke-width=\"" + std::to_string(p.width_px) + "\"";
}

// "none" is written out because SVG fills shapes with black by default.
std::string Fill(const Primitive& p) { return p.filled ? " fill=\"" + Css(p.fill_colour) + "\"" : " fill=\"none\""; }

// An arc from start to end counter-clockwise as seen: on the screen y grows downwards,
// so a point at angle a is (cx + rx cos a, cy - ry sin a).
std::string ArcPath(const Primitive& p) {
  // From 3π/2 to 0 the difference is negative; a turn added leaves π/2.
  double sweep = p.end_rad - p.start_rad;
  while (sweep <= 0) sweep += 2 * M_PI;
  const double x1 = p.x1_tw + p.radius_x_tw * std::cos(p.start_rad);
  const double y1 = p.y1_tw - p.radius_y_tw * std::sin(p.start_rad);
  const double x2 = p.x1_tw + p.radius_x_tw * std::cos(p.end_rad);
  const double y2 = p.y1_tw - p.radius_y_tw * std::sin(p.end_rad);
  // The two flags pick one of four possible arcs: the first asks for the longer way round when the
  // sweep exceeds half a turn, the second, 0, for counter-clockwise. From 0 to π/2 the path runs
  // from the right of the centre to its top.
  return "<path d=\"M " + Px(x1) + " " + Px(y1) + " A " + Px(p.radius_x_tw) + " " + Px(p.radius_y_tw) + " 0 " +
         (sweep > M_PI ? "1" : "0") + " 0 " + Px(x2) + " " + Px(y2) + "\" fill=\"none\"" + Stroke(p) + "/>\n";
}

std::string Element(const Primitive& p) {
  switch (p.kind) {
    case PrimitiveKind::Line:
      return "<line x1=\"" + Px(p.x1_tw) + "\" y1=\"" + Px(p.y1_tw) + "\" x2=\"" + Px(p.x2_tw) + "\" y2=\"" +
             Px(p.y2_tw) + "\"" + Stroke(p) + "/>\n";
    case PrimitiveKind::Box:
      // SVG allows no negative width or height, so the smaller coordinates give the corner and the
      // differences lose their sign.
      return "<rect x=\"" + Px(std::min(p.x1_tw, p.x2_tw)) + "\" y=\"" + Px(std::min(p.y1_tw, p.y2_tw)) +
             "\" width=\"" + Px(std::fabs(p.x2_tw - p.x1_tw)) + "\" height=\"" + Px(std::fabs(p.y2_tw - p.y1_tw)) +
             "\"" + Fill(p) + Stroke(p) + "/>\n";
    case PrimitiveKind::Ellipse:
      if (!p.full_ellipse) return ArcPath(p);
      return "<ellipse cx=\"" + Px(p.x1_tw) + "\" cy=\"" + Px(p.y1_tw) + "\" rx=\"" + Px(p.radius_x_tw) +
             "\" ry=\"" + Px(p.radius_y_tw) + "\"" + Fill(p) + Stroke(p) + "/>\n";
    case PrimitiveKind::Point:
      return "<rect x=\"" + Px(p.x1_tw) + "\" y=\"" + Px(p.y1_tw) + "\" width=\"1\" height=\"1\" fill=\"" +
             Css(p.colour) + "\"/>\n";
    case PrimitiveKind::Text:
      // The hanging baseline makes y the top of the text, near enough to where PaintText puts it.
      return "<text x=\"" + Px(p.x1_tw) + "\" y=\"" + Px(p.y1_tw) + "\" dominant-baseline=\"hanging\" font-family=\"" +
             Escaped(p.font.name) + "\" font-size=\"" + Px(p.font.size_pt * kTwipsPerPoint) + "\"" +
             (p.font.bold ? " font-weight=\"bold\"" : "") + " fill=\"" + Css(p.colour) + "\">" + Escaped(p.text) +
             "</text>\n";
    case PrimitiveKind::Picture:
      // A picture appears only as a grey outline of its box; its pixels are not written.
      return "<rect x=\"" + Px(p.x1_tw) + "\" y=\"" + Px(p.y1_tw) + "\" width=\"" + Px(p.x2_tw - p.x1_tw) +
             "\" height=\"" + Px(p.y2_tw - p.y1_tw) + "\" fill=\"none\" stroke=\"#c0c0c0\"/>\n";
  }
  return {};
}

}  // namespace

std::string RenderSvg(const Recording& recording, double width_tw, double height_tw) {
  // The background rectangle comes first, since SVG paints in document order.
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Px(width_tw) + "\" height=\"" +
                    Px(height_tw) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"" +
                    Css(recording.background) + "\"/>\n";
  for (const Primitive& p : recording.primitives) svg += Element(p);
  return svg + "</svg>\n";
}

}  // namespace zephon::platform
