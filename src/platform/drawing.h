// Drawing on a window or on a printer page through one interface.
//
// Coordinates given to DrawingSurface are in the surface's current scale: a scale mode
// (twips, points, pixels, inches, millimetres, centimetres) with its origin at the top
// left of the drawing area, or a user scale set with ScaleLeft/Top/Width/Height (a
// negative ScaleHeight makes y grow upwards). Angles of arcs are in radians, counted
// counter-clockwise as seen from the direction of growing x on the screen, whatever the
// sign of the scale. A circle's radius is measured along the horizontal scale.
//
// Everything drawn is kept as a list of primitives in twips (Recording) - on every back
// end - so tests can inspect it and a window can be repainted from it; a back end may
// also send each primitive to a device of its own (a backing pixmap, a PDF page).
//
// Colours are numbers in the blue-green-red order (&HBBGGRR): Rgb(255, 0, 0) is 255.
// Text is Windows-1252.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace zephon::platform {

using Color = std::uint32_t;

constexpr Color Rgb(int red, int green, int blue) {
  return static_cast<Color>((red & 255) | ((green & 255) << 8) | ((blue & 255) << 16));
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 255); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 255); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 255); }

inline constexpr Color kBlack = Rgb(0, 0, 0);
inline constexpr Color kWhite = Rgb(255, 255, 255);
// The usual face of windows and buttons.
inline constexpr Color kButtonFace = Rgb(212, 208, 200);

inline constexpr double kTwipsPerPoint = 20.0;
inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
// A screen pixel at the normal scale.
inline constexpr double kTwipsPerScreenPixel = 15.0;

// A font by the family names the windows and layouts were designed with ("Times New
// Roman", "Arial", "Courier New", "MS Sans Serif", "Wingdings"); each back end maps
// them to the fonts it has.
struct Font {
  std::string name = "MS Sans Serif";
  double size_pt = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// Width and height of a text in twips.
struct TextExtent {
  double width_tw = 0;
  double height_tw = 0;
};

enum class ScaleMode {
  User = 0,
  Twips = 1,
  Points = 2,
  Pixels = 3,
  Characters = 4,  // 120 twips across, 240 down
  Inches = 5,
  Millimeters = 6,
  Centimeters = 7,
};

enum class FillStyle { Solid = 0, Transparent = 1 };

enum class PrimitiveKind { Line, Box, Ellipse, Point, Text, Picture };

// One drawn thing, in twips from the top left of the drawing area (y downwards).
struct Primitive {
  PrimitiveKind kind = PrimitiveKind::Line;
  // Line: from (x1, y1) to (x2, y2). Box: corners. Ellipse: centre in (x1, y1).
  // Point: (x1, y1). Text and Picture: top left in (x1, y1), bottom right in (x2, y2).
  double x1_tw = 0, y1_tw = 0, x2_tw = 0, y2_tw = 0;
  // Ellipse: radii; an arc runs from start_rad to end_rad counter-clockwise as seen.
  double radius_x_tw = 0, radius_y_tw = 0;
  bool full_ellipse = true;
  double start_rad = 0, end_rad = 0;
  Color colour = kBlack;
  int width_px = 1;            // line width in device pixels (DrawWidth)
  bool filled = false;         // Box and Ellipse: the inside painted with fill_colour
  Color fill_colour = kBlack;
  std::string text;            // Text (Windows-1252)
  Font font;                   // Text
  bool opaque_text = false;    // Text: background painted with background_colour
  Color background_colour = kWhite;
  std::shared_ptr<const Picture> picture;  // Picture
  // The same coordinates as the caller gave them, in its scale at the time.
  double user_x1 = 0, user_y1 = 0, user_x2 = 0, user_y2 = 0, user_radius = 0;
};

struct Recording {
  Color background = kWhite;
  std::vector<Primitive> primitives;
  void Clear(Color new_background) {
    background = new_background;
    primitives.clear();
  }
};

// What a back end draws on. All geometry arrives in twips.
class SurfaceDevice {
 public:
  virtual ~SurfaceDevice() = default;
  virtual void Clear(Color background) = 0;
  virtual void Draw(const Primitive& primitive) = 0;
};

// The drawing state and operations shared by windows and printer pages.
class DrawingSurface {
 public:
  DrawingSurface() = default;
  virtual ~DrawingSurface() = default;
  DrawingSurface(const DrawingSurface&) = delete;
  DrawingSurface& operator=(const DrawingSurface&) = delete;

  // Scale. Choosing a mode other than User puts the origin at the top left and makes
  // ScaleWidth/ScaleHeight the drawing area's size in that unit; setting any of the four
  // user values (or Scale) switches to User.
  ScaleMode GetScaleMode() const { return scale_mode_; }
  void SetScaleMode(ScaleMode mode);
  double ScaleLeft() const;
  double ScaleTop() const;
  double ScaleWidth() const;
  double ScaleHeight() const;
  void SetScaleLeft(double value);
  void SetScaleTop(double value);
  void SetScaleWidth(double value);
  void SetScaleHeight(double value);
  // User scale with (x1, y1) at the top left and (x2, y2) at the bottom right.
  void Scale(double x1, double y1, double x2, double y2);
  // A horizontal or vertical length converted between two modes of this surface
  // (User meaning the current user scale).
  double ScaleX(double width, ScaleMode from, ScaleMode to) const;
  double ScaleY(double height, ScaleMode from, ScaleMode to) const;

  double CurrentX() const { return current_x_; }
  double CurrentY() const { return current_y_; }
  void SetCurrentX(double x) { current_x_ = x; }
  void SetCurrentY(double y) { current_y_ = y; }

  Color ForeColor() const { return fore_colour_; }
  void SetForeColor(Color colour) { fore_colour_ = colour; }
  Color BackColor() const { return back_colour_; }
  // Changing the background clears the surface, as on the screen.
  virtual void SetBackColor(Color colour);
  Color FillColor() const { return fill_colour_; }
  void SetFillColor(Color colour) { fill_colour_ = colour; }
  FillStyle GetFillStyle() const { return fill_style_; }
  void SetFillStyle(FillStyle style) { fill_style_ = style; }
  int DrawWidth() const { return draw_width_px_; }
  void SetDrawWidth(int width_px) { draw_width_px_ = width_px < 1 ? 1 : width_px; }

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font) { font_ = font; }
  const std::string& FontName() const { return font_.name; }
  void SetFontName(std::string_view name) { font_.name = std::string(name); }
  double FontSize() const { return font_.size_pt; }
  void SetFontSize(double size_pt) { font_.size_pt = size_pt; }
  bool FontBold() const { return font_.bold; }
  void SetFontBold(bool bold) { font_.bold = bold; }
  bool FontItalic() const { return font_.italic; }
  void SetFontItalic(bool italic) { font_.italic = italic; }
  bool FontUnderline() const { return font_.underline; }
  void SetFontUnderline(bool underline) { font_.underline = underline; }
  // True (the default): text leaves what is behind it visible.
  bool FontTransparent() const { return font_transparent_; }
  void SetFontTransparent(bool transparent) { font_transparent_ = transparent; }

  // Clears to the background colour and puts CurrentX/Y at the origin.
  void Cls();
  void PSet(double x, double y, std::optional<Color> colour = {});
  // A line; afterwards CurrentX/Y are at (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<Color> colour = {});
  // A line from CurrentX/Y.
  void LineTo(double x2, double y2, std::optional<Color> colour = {});
  // A rectangle; filled with its own colour when `filled`, else with FillColor when
  // FillStyle is Solid.
  void Box(double x1, double y1, double x2, double y2, std::optional<Color> colour = {},
           bool filled = false);
  void Circle(double x, double y, double radius, std::optional<Color> colour = {});
  // An arc from start_rad to end_rad, counter-clockwise as seen. A negative angle also
  // draws the radius to that end (its absolute value is the angle).
  void Arc(double x, double y, double radius, double start_rad, double end_rad,
           std::optional<Color> colour = {});
  // An ellipse: aspect = vertical / horizontal radius; `radius` is the larger one.
  void Ellipse(double x, double y, double radius, double aspect, std::optional<Color> colour = {});

  // Prints `text` with its top left at CurrentX/Y, then moves to the start of the next
  // line (CurrentX := ScaleLeft, CurrentY one text height lower).
  void Print(std::string_view text);
  // Prints `text` and leaves CurrentX just after it, on the same line.
  void PrintContinued(std::string_view text);
  // Size of `text` in the current font, in the current scale (positive).
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text = "Ag") const;

  // Draws `picture` at its own size with its top left at (x, y).
  void PaintPicture(std::shared_ptr<const Picture> picture, double x, double y);

  // What has been drawn since the last Cls (on a printer: on the current page).
  const Recording& Drawing() const { return recording_; }

  // The drawing area in twips and the size of one device pixel in twips.
  virtual double AreaWidthTwips() const = 0;
  virtual double AreaHeightTwips() const = 0;
  virtual double TwipsPerPixel() const = 0;

  // Conversions between the current scale and twips of the drawing area.
  double ToTwipsX(double x) const;
  double ToTwipsY(double y) const;
  double FromTwipsX(double x_tw) const;
  double FromTwipsY(double y_tw) const;

 protected:
  // The device receiving primitives besides the recording; null when there is none.
  virtual SurfaceDevice* Device() = 0;
  virtual TextExtent MeasureText(const Font& font, std::string_view text) const = 0;
  // Called before each primitive is drawn (a printer opens its document here).
  virtual void BeforeDrawing() {}
  // Starts afresh: the recording and the device are cleared.
  void ClearAll();
  Recording& MutableDrawing() { return recording_; }

 private:
  double TwipsPerUnit(ScaleMode mode, bool horizontal) const;
  double FactorX() const;  // twips per unit of the current scale
  double FactorY() const;
  void Emit(Primitive primitive);
  // A line or box between two points of the current scale, in the given or current colour.
  Primitive TwoPointPrimitive(PrimitiveKind kind, double x1, double y1, double x2, double y2,
                              std::optional<Color> colour) const;
  void EmitText(std::string_view text);
  void FreezeUserScale();

  ScaleMode scale_mode_ = ScaleMode::Twips;
  double user_left_ = 0, user_top_ = 0, user_width_ = 1, user_height_ = 1;
  double current_x_ = 0, current_y_ = 0;
  Color fore_colour_ = kBlack;
  Color back_colour_ = kWhite;
  Color fill_colour_ = kBlack;
  FillStyle fill_style_ = FillStyle::Transparent;
  int draw_width_px_ = 1;
  Font font_;
  bool font_transparent_ = true;
  Recording recording_;
};

}  // namespace zephon::platform
