/*
 * Turns drawing calls given in the current scale into primitives measured in twips. Each shape or
 * text operation builds a Primitive, and Emit sends it to the device, if there is one, and appends
 * it to the recording. The scale methods supply the factors and origin for that conversion, and
 * the drawing methods also move the current point, which LineTo and the printing calls start from.
 * Primitives already recorded keep their twips when the scale changes later.
 */
#include "platform/drawing.h"

#include <cmath>

namespace zephon::platform {

double DrawingSurface::TwipsPerUnit(ScaleMode mode, bool horizontal) const {
  switch (mode) {
    // FactorX and FactorY call back here only for a mode other than User, so the two cannot
    // recurse endlessly.
    case ScaleMode::User: return horizontal ? FactorX() : FactorY();
    case ScaleMode::Twips: return 1.0;
    case ScaleMode::Points: return kTwipsPerPoint;
    case ScaleMode::Pixels: return TwipsPerPixel();
    case ScaleMode::Characters: return horizontal ? 120.0 : 240.0;
    case ScaleMode::Inches: return kTwipsPerInch;
    case ScaleMode::Millimeters: return kTwipsPerMillimetre;
    case ScaleMode::Centimeters: return kTwipsPerMillimetre * 10.0;
  }
  return 1.0;
}

void DrawingSurface::SetScaleMode(ScaleMode mode) {
  if (mode == ScaleMode::User) {
    // Choosing User keeps the present extents as the user scale; if it is already in force,
    // nothing changes.
    FreezeUserScale();
    return;
  }
  scale_mode_ = mode;
}

// The user scale starts from the current one, so that setting one of its four values
// leaves the other three as they were.
void DrawingSurface::FreezeUserScale() {
  if (scale_mode_ == ScaleMode::User) return;
  user_left_ = 0;
  user_top_ = 0;
  // Both extents must be read before the mode changes, because in User mode ScaleWidth and
  // ScaleHeight return these very fields. An area 14400 twips wide in Inches starts its user scale
  // with a width of 10.
  user_width_ = ScaleWidth();
  user_height_ = ScaleHeight();
  scale_mode_ = ScaleMode::User;
}

double DrawingSurface::ScaleLeft() const { return scale_mode_ == ScaleMode::User ? user_left_ : 0; }
double DrawingSurface::ScaleTop() const { return scale_mode_ == ScaleMode::User ? user_top_ : 0; }
double DrawingSurface::ScaleWidth() const {
  if (scale_mode_ == ScaleMode::User) return user_width_;
  return AreaWidthTwips() / TwipsPerUnit(scale_mode_, true);
}
double DrawingSurface::ScaleHeight() const {
  if (scale_mode_ == ScaleMode::User) return user_height_;
  return AreaHeightTwips() / TwipsPerUnit(scale_mode_, false);
}

void DrawingSurface::SetScaleLeft(double value) {
  FreezeUserScale();
  user_left_ = value;
}
void DrawingSurface::SetScaleTop(double value) {
  FreezeUserScale();
  user_top_ = value;
}
// A zero extent would make every coordinate infinite; it is refused.
void DrawingSurface::SetScaleWidth(double value) {
  FreezeUserScale();
  if (value != 0) user_width_ = value;
}
void DrawingSurface::SetScaleHeight(double value) {
  FreezeUserScale();
  if (value != 0) user_height_ = value;
}

void DrawingSurface::Scale(double x1, double y1, double x2, double y2) {
  FreezeUserScale();
  user_left_ = x1;
  user_top_ = y1;
  // Equal coordinates keep the former extent, as a zero one would be divided by later. With y1 =
  // 100 and y2 = 0 the height becomes -100, so y grows upwards.
  if (x2 != x1) user_width_ = x2 - x1;
  if (y2 != y1) user_height_ = y2 - y1;
}

double DrawingSurface::FactorX() const {
  if (scale_mode_ != ScaleMode::User) return TwipsPerUnit(scale_mode_, true);
  // Takes the sign of the user width, so callers that need a size rather than a direction apply
  // fabs.
  return AreaWidthTwips() / user_width_;
}
double DrawingSurface::FactorY() const {
  if (scale_mode_ != ScaleMode::User) return TwipsPerUnit(scale_mode_, false);
  return AreaHeightTwips() / user_height_;
}

double DrawingSurface::ScaleX(double width, ScaleMode from, ScaleMode to) const {
  // Converts a length, not a position, so the origin plays no part: 1 inch to points is 1 * 1440 /
  // 20 = 72.
  return width * TwipsPerUnit(from, true) / TwipsPerUnit(to, true);
}
double DrawingSurface::ScaleY(double height, ScaleMode from, ScaleMode to) const {
  return height * TwipsPerUnit(from, false) / TwipsPerUnit(to, false);
}

double DrawingSurface::ToTwipsX(double x) const { return (x - ScaleLeft()) * FactorX(); }
// With an area 7200 twips high, top 100 and height -100, the factor is -72: y = 100 maps to 0, and
// y = 0 maps to (0 - 100) * -72 = 7200, the bottom edge.
double DrawingSurface::ToTwipsY(double y) const { return (y - ScaleTop()) * FactorY(); }
double DrawingSurface::FromTwipsX(double x_tw) const { return x_tw / FactorX() + ScaleLeft(); }
double DrawingSurface::FromTwipsY(double y_tw) const { return y_tw / FactorY() + ScaleTop(); }

void DrawingSurface::SetBackColor(Color colour) {
  // Stored before clearing, because ClearAll paints with this field.
  back_colour_ = colour;
  ClearAll();
}

void DrawingSurface::ClearAll() {
  recording_.Clear(back_colour_);
  if (SurfaceDevice* device = Device()) device->Clear(back_colour_);
}

void DrawingSurface::Cls() {
  // Runs before the device is touched, as it does for a primitive in Emit.
  BeforeDrawing();
  ClearAll();
  current_x_ = ScaleLeft();
  current_y_ = ScaleTop();
}

void DrawingSurface::Emit(Primitive primitive) {
  // Must come before Device() is asked for, since a surface may open its output in this call.
  BeforeDrawing();
  // The line width is stamped here for every primitive, so the methods that build them leave it
  // alone.
  primitive.width_px = draw_width_px_;
  // The device draws before the primitive is moved into the recording; after the move its text and
  // picture would be gone.
  if (SurfaceDevice* device = Device()) device->Draw(primitive);
  recording_.primitives.push_back(std::move(primitive));
}

void DrawingSurface::PSet(double x, double y, std::optional<Color> colour) {
  Primitive p;
  p.kind = PrimitiveKind::Point;
  p.x1_tw = p.x2_tw = ToTwipsX(x);
  p.y1_tw = p.y2_tw = ToTwipsY(y);
  // The caller's own numbers are kept beside the twips, as they could not be recovered once the
  // scale changes.
  p.user_x1 = p.user_x2 = x;
  p.user_y1 = p.user_y2 = y;
  p.colour = colour.value_or(fore_colour_);
  Emit(std::move(p));
  current_x_ = x;
  current_y_ = y;
}

Primitive DrawingSurface::TwoPointPrimitive(PrimitiveKind kind, double x1, double y1, double x2, double y2,
                                            std::optional<Color> colour) const {
  Primitive p;
  p.kind = kind;
  p.x1_tw = ToTwipsX(x1);
  p.y1_tw = ToTwipsY(y1);
  p.x2_tw = ToTwipsX(x2);
  p.y2_tw = ToTwipsY(y2);
  p.user_x1 = x1;
  p.user_y1 = y1;
  p.user_x2 = x2;
  p.user_y2 = y2;
  p.colour = colour.value_or(fore_colour_);
  return p;
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2, std::optional<Color> colour) {
  Emit(TwoPointPrimitive(PrimitiveKind::Line, x1, y1, x2, y2, colour));
  current_x_ = x2;
  current_y_ = y2;
}

void DrawingSurface::LineTo(double x2, double y2, std::optional<Color> colour) {
  Line(current_x_, current_y_, x2, y2, colour);
}

void DrawingSurface::Box(double x1, double y1, double x2, double y2, std::optional<Color> colour,
                         bool filled) {
  Primitive p = TwoPointPrimitive(PrimitiveKind::Box, x1, y1, x2, y2, colour);
  // Either the argument or a solid fill style fills the box. The argument wins on colour: the
  // inside then takes the outline's colour, not the fill colour.
  p.filled = filled || fill_style_ == FillStyle::Solid;
  p.fill_colour = filled ? p.colour : fill_colour_;
  Emit(std::move(p));
  current_x_ = x2;
  current_y_ = y2;
}

void DrawingSurface::Circle(double x, double y, double radius, std::optional<Color> colour) {
  Ellipse(x, y, radius, 1.0, colour);
}

void DrawingSurface::Ellipse(double x, double y, double radius, double aspect,
                             std::optional<Color> colour) {
  // Both points are the centre; the extent is carried by the radii alone.
  Primitive p = TwoPointPrimitive(PrimitiveKind::Ellipse, x, y, x, y, colour);
  p.user_radius = radius;
  // The radius follows the horizontal scale; the shape is round as seen.
  const double radius_tw = std::fabs(radius * FactorX());
  aspect = std::fabs(aspect);
  // The given radius stays the larger one. For 1000 twips, aspect 0.5 gives radii of 1000 across
  // and 500 down, and aspect 2 gives 500 across and 1000 down.
  if (aspect <= 1.0) {
    p.radius_x_tw = radius_tw;
    p.radius_y_tw = radius_tw * aspect;
  } else {
    p.radius_x_tw = radius_tw / aspect;
    p.radius_y_tw = radius_tw;
  }
  p.filled = fill_style_ == FillStyle::Solid;
  p.fill_colour = fill_colour_;
  Emit(std::move(p));
  current_x_ = x;
  current_y_ = y;
}

void DrawingSurface::Arc(double x, double y, double radius, double start_rad, double end_rad,
                         std::optional<Color> colour) {
  Primitive p = TwoPointPrimitive(PrimitiveKind::Ellipse, x, y, x, y, colour);
  p.user_radius = radius;
  p.radius_x_tw = p.radius_y_tw = std::fabs(radius * FactorX());
  // The fill settings are not applied, so an arc stays unfilled even when the fill style is Solid.
  p.full_ellipse = false;
  p.start_rad = std::fabs(start_rad);
  p.end_rad = std::fabs(end_rad);
  // Passed as a copy, because the spokes below still need the centre, radii and colour.
  Emit(p);
  // A negative angle draws the radius to that end as well.
  for (double angle : {start_rad, end_rad}) {
    // Zero counts as not negative, so an angle of 0 cannot ask for a spoke.
    if (angle >= 0) continue;
    Primitive spoke;
    spoke.kind = PrimitiveKind::Line;
    spoke.x1_tw = p.x1_tw;
    spoke.y1_tw = p.y1_tw;
    spoke.x2_tw = p.x1_tw + p.radius_x_tw * std::cos(-angle);
    // Subtracted because twips grow downwards while angles turn counter-clockwise: an angle of
    // -pi/2 with a radius of 100 ends 100 twips above the centre.
    spoke.y2_tw = p.y1_tw - p.radius_y_tw * std::sin(-angle);
    spoke.user_x1 = x;
    spoke.user_y1 = y;
    // The end point is computed in twips, so its user coordinates are derived back through the
    // current scale.
    spoke.user_x2 = FromTwipsX(spoke.x2_tw);
    spoke.user_y2 = FromTwipsY(spoke.y2_tw);
    spoke.colour = p.colour;
    Emit(std::move(spoke));
  }
  current_x_ = x;
  current_y_ = y;
}

void DrawingSurface::EmitText(std::string_view text) {
  // Leaves the current point where it is; Print and PrintContinued each move it afterwards in
  // their own way.
  const TextExtent extent = MeasureText(font_, text);
  Primitive p;
  p.kind = PrimitiveKind::Text;
  p.x1_tw = ToTwipsX(current_x_);
  p.y1_tw = ToTwipsY(current_y_);
  p.x2_tw = p.x1_tw + extent.width_tw;
  p.y2_tw = p.y1_tw + extent.height_tw;
  p.user_x1 = current_x_;
  p.user_y1 = current_y_;
  p.user_x2 = FromTwipsX(p.x2_tw);
  p.user_y2 = FromTwipsY(p.y2_tw);
  p.text = std::string(text);
  p.font = font_;
  p.colour = fore_colour_;
  p.opaque_text = !font_transparent_;
  p.background_colour = back_colour_;
  Emit(std::move(p));
}

void DrawingSurface::Print(std::string_view text) {
  EmitText(text);
  // Empty text is measured as "A", so printing nothing still advances by a line.
  const double height_tw = MeasureText(font_, text.empty() ? std::string_view("A") : text).height_tw;
  current_x_ = ScaleLeft();
  // The step is made in twips, so the next line lies lower on the surface even when the user scale
  // has y growing upwards.
  current_y_ = FromTwipsY(ToTwipsY(current_y_) + height_tw);
}

void DrawingSurface::PrintContinued(std::string_view text) {
  EmitText(text);
  current_x_ = FromTwipsX(ToTwipsX(current_x_) + MeasureText(font_, text).width_tw);
}

double DrawingSurface::TextWidth(std::string_view text) const {
  // The factor is negative when the scale runs backwards; fabs keeps the size positive.
  return MeasureText(font_, text).width_tw / std::fabs(FactorX());
}

double DrawingSurface::TextHeight(std::string_view text) const {
  return MeasureText(font_, text.empty() ? std::string_view("A") : text).height_tw / std::fabs(FactorY());
}

void DrawingSurface::PaintPicture(std::shared_ptr<const Picture> picture, double x, double y) {
  // A null or empty picture draws nothing and does not trigger BeforeDrawing.
  if (!picture || picture->IsEmpty()) return;
  Primitive p;
  p.kind = PrimitiveKind::Picture;
  p.x1_tw = ToTwipsX(x);
  p.y1_tw = ToTwipsY(y);
  // A picture keeps the size it has on the screen, on a printer page too.
  p.x2_tw = p.x1_tw + picture->WidthTwips();
  p.y2_tw = p.y1_tw + picture->HeightTwips();
  p.user_x1 = x;
  p.user_y1 = y;
  p.user_x2 = FromTwipsX(p.x2_tw);
  p.user_y2 = FromTwipsY(p.y2_tw);
  // Moved only after the size has been read. The primitive shares ownership, so the recording
  // keeps the picture alive for repainting.
  p.picture = std::move(picture);
  Emit(std::move(p));
}

}  // namespace zephon::platform
