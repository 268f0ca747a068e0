// Drawing recorded primitives with QPainter, fonts by the program's family names, and
// text between the program's Windows-1252 and Qt.
#pragma once

#include <string>
#include <string_view>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "platform/drawing.h"
#include "platform/picture.h"

namespace zephon::platform::qt {

QString ToQString(std::string_view windows1252);
std::string FromQString(const QString& text);

QColor ToQColor(Color colour);

// The font for `font` at `pixel_size` device pixels: the metric-compatible Liberation
// fonts stand for "Times New Roman", "Arial" and "Courier New", Liberation Sans for
// "MS Sans Serif".
QFont ToQFont(const Font& font, int pixel_size);
// The same at the size it has on the screen (15 twips a pixel).
QFont ScreenFont(const Font& font);
// True for the symbol font whose only use is the printer symbol.
bool IsPrinterSymbolFont(const Font& font);
// A small printer, `size` pixels square, in `colour`.
QImage PrinterIcon(int size, Color colour);

// Size of a text in twips, measured at a size of one twip a pixel (for printers, whose
// fine dots follow the font's own proportions).
TextExtent MeasureTextTwips(const Font& font, std::string_view text);

QImage ToQImage(const Picture& picture);

// Paints `primitive` (in twips) on a device of `pixels_per_twip`.
void PaintPrimitive(QPainter& painter, const Primitive& primitive, double pixels_per_twip);

// A picture of a whole recording, `width_tw` x `height_tw` twips at 15 twips a pixel
// (for a look at what a headless test drew: save it as PNG).
QImage RenderRecording(const Recording& recording, double width_tw, double height_tw);

}  // namespace zephon::platform::qt
