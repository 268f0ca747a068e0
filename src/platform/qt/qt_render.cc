/*
 * Turns recorded primitives into QPainter calls for the screen, printers and images alike.
 * Coordinates arrive in twips and are multiplied by the device's pixels per twip, while line
 * widths are already in device pixels. PaintPrimitive chooses by kind and hands text to PaintText,
 * which picks a font and finds the baseline. Text is converted from Windows-1252 just before Qt
 * sees it, and pictures are converted once and cached.
 */
#include "platform/qt/qt_render.h"

#include <cmath>
#include <map>
#include <memory>

#include <QFontMetricsF>
#include <QPainterPath>

#include "platform/encoding.h"

namespace zephon::platform::qt {

// Goes by way of UTF-8 with an explicit length, so a zero byte does not cut the text short.
QString ToQString(std::string_view windows1252) {
  const std::string utf8 = Utf8FromWindows1252(windows1252);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string FromQString(const QString& text) { return Windows1252FromUtf8(text.toUtf8().toStdString()); }

QColor ToQColor(Color colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

// Names are compared exactly, case included; one not listed goes to Qt as it is. The style hints
// steer Qt's choice where a Liberation font is not installed.
QFont ToQFont(const Font& font, int pixel_size) {
  QFont qfont;
  if (font.name == "Times New Roman") {
    qfont.setFamily("Liberation Serif");
    qfont.setStyleHint(QFont::Serif);
  } else if (font.name == "Courier New" || font.name == "Courier") {
    qfont.setFamily("Liberation Mono");
    qfont.setStyleHint(QFont::Monospace);
  } else if (font.name == "Arial" || font.name == "MS Sans Serif") {
    qfont.setFamily("Liberation Sans");
    qfont.setStyleHint(QFont::SansSerif);
  } else {
    qfont.setFamily(ToQString(font.name));
  }
  // Qt refuses a pixel size of 0 or less, which tiny text at a small scale could round to.
  qfont.setPixelSize(std::max(1, pixel_size));
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  qfont.setUnderline(font.underline);
  return qfont;
}

QFont ScreenFont(const Font& font) {
  // 8 points are 160 twips, or 10.67 pixels, rounded to 11.
  return ToQFont(font, static_cast<int>(std::lround(font.size_pt * kTwipsPerPoint / kTwipsPerScreenPixel)));
}

bool IsPrinterSymbolFont(const Font& font) { return font.name == "Wingdings"; }

QImage PrinterIcon(int size, Color colour) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared first.
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  // The shapes are laid out on a 16 by 16 grid: at size 32 a unit is 2 pixels and the body is 28
  // wide and 12 high.
  const double unit = size / 16.0;
  painter.setPen(QPen(ToQColor(colour), std::max(1.0, unit)));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(4 * unit, 1 * unit, 8 * unit, 5 * unit));    // paper going in
  painter.setBrush(ToQColor(colour));
  painter.drawRect(QRectF(1 * unit, 6 * unit, 14 * unit, 6 * unit));   // the body
  painter.setBrush(Qt::white);
  // Drawn last, because the sheet overlaps the lower part of the body.
  painter.drawRect(QRectF(4 * unit, 10 * unit, 8 * unit, 5 * unit));   // paper coming out
  return icon;
}

TextExtent MeasureTextTwips(const Font& font, std::string_view text) {
  // 10 points become a font 200 pixels high, so the metrics come out directly in twips. The height
  // is the font's, the same for an empty text.
  const QFontMetricsF metrics(ToQFont(font, static_cast<int>(std::lround(font.size_pt * kTwipsPerPoint))));
  return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
}

QImage ToQImage(const Picture& picture) {
  QImage image(picture.width_px, picture.height_px, QImage::Format_RGB32);
  for (int y = 0; y < picture.height_px; ++y) {
    // In Format_RGB32 each pixel is one QRgb, so a row can be written as an array.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width_px; ++x) {
      const auto colour = picture.PixelAt(x, y);
      line[x] = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
    }
  }
  return image;
}

namespace {

// A tile is painted many times over: each picture is converted once while it lives.
const QImage& CachedImage(const std::shared_ptr<const Picture>& picture) {
  struct Entry {
    std::weak_ptr<const Picture> owner;
    QImage image;
  };
  // Keyed by address, which a new picture may reuse after an old one is gone; the weak pointer
  // tells the two apart without keeping a picture alive.
  static std::map<const Picture*, Entry> cache;
  std::erase_if(cache, [](const auto& item) { return item.second.owner.expired(); });
  Entry& entry = cache[picture.get()];
  // A new entry has an empty owner, which differs from the picture, so it is converted here. The
  // image is not refreshed later: pixels must not change after the first painting.
  if (entry.owner.lock() != picture) entry = {picture, ToQImage(*picture)};
  return entry.image;
}

void PaintText(QPainter& painter, const Primitive& p, double scale) {
  const double x = p.x1_tw * scale;
  const double y = p.y1_tw * scale;
  const int pixel_size = static_cast<int>(std::lround(p.font.size_pt * kTwipsPerPoint * scale));
  if (p.opaque_text)
    painter.fillRect(QRectF(x, y, (p.x2_tw - p.x1_tw) * scale, (p.y2_tw - p.y1_tw) * scale),
                     ToQColor(p.background_colour));
  // The text itself is not drawn: this font gives the icon, at least 8 pixels in size.
  if (IsPrinterSymbolFont(p.font)) {
    painter.drawImage(QPointF(x, y), PrinterIcon(std::max(8, pixel_size), p.colour));
    return;
  }
  const QFont font = ToQFont(p.font, pixel_size);
  painter.setFont(font);
  painter.setPen(ToQColor(p.colour));
  // The primitive gives the top of the text but drawText wants the baseline, so the ascent is
  // added, measured for the device painted on.
  painter.drawText(QPointF(x, y + QFontMetricsF(font, painter.device()).ascent()), ToQString(p.text));
}

}  // namespace

void PaintPrimitive(QPainter& painter, const Primitive& p, double scale) {
  QPen pen(ToQColor(p.colour));
  // Not scaled: a width of 1 is one dot on a printer as on the screen.
  pen.setWidthF(p.width_px);
  painter.setPen(pen);
  painter.setBrush(p.filled ? QBrush(ToQColor(p.fill_colour)) : QBrush(Qt::NoBrush));
  switch (p.kind) {
    case PrimitiveKind::Line:
      painter.drawLine(QPointF(p.x1_tw * scale, p.y1_tw * scale), QPointF(p.x2_tw * scale, p.y2_tw * scale));
      break;
    case PrimitiveKind::Box:
      // The corners may come in any order; normalized() makes width and height positive.
      painter.drawRect(QRectF(QPointF(p.x1_tw * scale, p.y1_tw * scale), QPointF(p.x2_tw * scale, p.y2_tw * scale))
                           .normalized());
      break;
    case PrimitiveKind::Ellipse: {
      // Here x1, y1 is the centre, not a corner.
      const QRectF bounds((p.x1_tw - p.radius_x_tw) * scale, (p.y1_tw - p.radius_y_tw) * scale,
                          2 * p.radius_x_tw * scale, 2 * p.radius_y_tw * scale);
      if (p.full_ellipse) {
        painter.drawEllipse(bounds);
        break;
      }
      // Qt counts angles in sixteenths of a degree, counter-clockwise as seen.
      double sweep = p.end_rad - p.start_rad;
      while (sweep <= 0) sweep += 2 * M_PI;
      // From 270 to 90 degrees the difference is -180, and one turn added makes a sweep of 180.
      // Equal angles give a whole turn.
      QPainterPath arc;
      // Moves to the start of the arc first; otherwise arcTo would draw a line to it from the
      // path's origin.
      arc.arcMoveTo(bounds, p.start_rad * 180 / M_PI);
      arc.arcTo(bounds, p.start_rad * 180 / M_PI, sweep * 180 / M_PI);
      // An arc stays open and unfilled even when the primitive is marked as filled.
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(arc);
      break;
    }
    case PrimitiveKind::Point:
      // A point is a square of width_px, placed by its top left corner.
      painter.fillRect(QRectF(p.x1_tw * scale, p.y1_tw * scale, p.width_px, p.width_px), ToQColor(p.colour));
      break;
    case PrimitiveKind::Text:
      PaintText(painter, p, scale);
      break;
    case PrimitiveKind::Picture:
      // The picture is stretched to the box between its two corners.
      if (p.picture)
        painter.drawImage(QRectF(p.x1_tw * scale, p.y1_tw * scale, (p.x2_tw - p.x1_tw) * scale,
                                 (p.y2_tw - p.y1_tw) * scale),
                          CachedImage(p.picture));
      break;
  }
}

QImage RenderRecording(const Recording& recording, double width_tw, double height_tw) {
  // At least one pixel each way, since an image of zero size is null and cannot be painted on.
  QImage image(std::max(1, static_cast<int>(std::lround(width_tw / kTwipsPerScreenPixel))),
               std::max(1, static_cast<int>(std::lround(height_tw / kTwipsPerScreenPixel))), QImage::Format_RGB32);
  image.fill(ToQColor(recording.background));
  QPainter painter(&image);
  // Recorded order matters: later primitives cover earlier ones.
  for (const Primitive& primitive : recording.primitives)
    PaintPrimitive(painter, primitive, 1.0 / kTwipsPerScreenPixel);
  return image;
}

}  // namespace zephon::platform::qt
