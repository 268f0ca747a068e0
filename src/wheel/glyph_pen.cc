#include "wheel/glyph_pen.h"

#include <string>

#include "common/text_case.h"

namespace zephon {

namespace {

constexpr double kStep = 1.5;
// The arcs convert degrees with this turn, as the stored drawings always have.
constexpr double kFullTurnRadians = 6.283185;

// Reads glyph strings token by token: a command letter, or a count of one or two digits.
class GlyphReader {
 public:
  explicit GlyphReader(std::string_view glyph) {
    text_ = UpperCase1252(glyph);
  }

  bool HasCommand() const { return text_.size() - position_ >= 2; }

  // The next token, blanks before it skipped; two characters when both are digits.
  std::string_view Token() {
    if (position_ >= text_.size()) return {};
    std::size_t start = position_++;
    while (text_[start] == ' ' && position_ < text_.size()) start = position_++;
    if (IsDigit(text_[start]) && position_ < text_.size() && IsDigit(text_[position_])) ++position_;
    return std::string_view(text_).substr(start, position_ - start);
  }

  // The next token's value; 0 when it is not a count.
  int Count() {
    const std::string_view token = Token();
    if (token.empty() || !IsDigit(token[0])) return 0;
    int value = 0;
    for (char c : token) value = value * 10 + (c - '0');
    return value;
  }

  // `width` characters taken as they stand (the fixed fields of an arc).
  int FixedField(std::size_t width) {
    int value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      const char c = position_ < text_.size() ? text_[position_] : ' ';
      if (position_ < text_.size()) ++position_;
      value = value * 10 + (IsDigit(c) ? c - '0' : 0);
    }
    return value;
  }

 private:
  std::string text_;
  std::size_t position_ = 0;
};

struct Move {
  char letter;
  int dx;
  int dy;
};

constexpr Move kMoves[] = {{'U', 0, -1}, {'D', 0, 1},  {'L', -1, 0}, {'R', 1, 0},
                           {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1}};

const Move* FindMove(char letter) {
  for (const Move& move : kMoves)
    if (move.letter == letter) return &move;
  return nullptr;
}

}  // namespace

ColourTable ScreenPalette() {
  return {0x000000, 0xA00000, 0x009000, 0x000000, 0x0000FF, 0xFF0000, 0x008080, 0xC0C0C0, 0x808080,
          0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF, 0x000000};
}

void DrawGlyph(platform::DrawingSurface& surface, PenState& pen, const ColourTable& palette,
               std::string_view glyph) {
  GlyphReader reader(glyph);
  while (reader.HasCommand()) {
    std::string_view command = reader.Token();
    bool pen_down = true;
    if (command == "B") {
      pen_down = false;
      command = reader.Token();
    }
    if (command.size() != 1) continue;
    const char letter = command[0];
    if (const Move* move = FindMove(letter)) {
      const double length = kStep * reader.Count();
      const double from_x = pen.penX, from_y = pen.penY;
      pen.penX += move->dx * length;
      pen.penY += move->dy * length;
      if (pen_down) surface.Line(from_x, from_y, pen.penX, pen.penY);
    } else if (letter == 'C') {
      const int colour = reader.Count();
      if (colour < static_cast<int>(palette.size())) {
        pen.glyphColour = colour;
        surface.SetForeColor(palette[static_cast<std::size_t>(colour)]);
      }
    } else if (letter == 'X') {
      surface.Circle(pen.penX, pen.penY, kStep * reader.Count());
    } else if (letter == 'A') {
      const int radius = reader.FixedField(1);
      const int start_deg = reader.FixedField(3);
      const int end_deg = reader.FixedField(3);
      if (start_deg <= 360 && end_deg <= 360)
        surface.Arc(pen.penX, pen.penY, kStep * radius, start_deg * kFullTurnRadians / 360,
                    end_deg * kFullTurnRadians / 360);
    }
  }
}

}  // namespace zephon
