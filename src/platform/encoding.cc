/*
 * Converts text between Windows-1252 and UTF-8. Going to UTF-8, each byte maps to one code point
 * and nothing is lost. Going back, each sequence is decoded and checked, then folded to a plain
 * sign, mapped to its byte or replaced by '?', while the folded and lost characters are listed for
 * the caller.
 */
#include "platform/encoding.h"

#include <algorithm>
#include <cstdint>

namespace zephon::platform {
namespace {

// Code points of bytes 0x80 to 0x9F; 0 where Windows-1252 leaves the byte undefined
// (such a byte passes as the C1 control of the same number).
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t CodePointOf(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80] != 0) return kHighControls[byte - 0x80];
  return byte;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    // Three bytes are enough, since no code point from CodePointOf exceeds 0x2122. Byte 0x80
    // becomes 0x20AC, written as E2 82 AC.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Typographic signs without a Windows-1252 form, and the plain sign each is held as.
struct PlainForm {
  char32_t code;
  char plain;
};
constexpr PlainForm kPlainForms[] = {
    {0x2010, '-'}, {0x2011, '-'}, {0x2012, '-'}, {0x2015, '-'}, {0x2212, '-'},  // hyphens, dashes, minus
    {0x2032, '\''}, {0x2033, '"'},  // prime, double prime (minutes and seconds of arc)
};

// Appends the character to a list of distinct characters, blank-separated.
void NameOnce(std::string& names, std::string_view character) {
  std::size_t at = 0;
  while (at < names.size()) {
    // At the last name find returns npos, which min turns into the end of the list.
    const std::size_t end = std::min(names.find(' ', at), names.size());
    if (std::string_view(names).substr(at, end - at) == character) return;
    at = end + 1;
  }
  if (!names.empty()) names += ' ';
  names += character;
}

char ByteOf(char32_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<char>(code);
  // The zero entries cannot match here, because code 0 has already returned above.
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == code) return static_cast<char>(0x80 + i);
  // Undefined bytes survive a round trip: U+0081 becomes 0x81 again. U+0080 does not qualify, as
  // its byte stands for another character.
  if (code >= 0x80 && code <= 0x9F && kHighControls[code - 0x80] == 0) return static_cast<char>(code);
  return '?';
}

}  // namespace

std::string Utf8FromWindows1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
  return out;
}

Windows1252Text ConvertToWindows1252(std::string_view text) {
  Windows1252Text out;
  out.text.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The leading bits give the sequence length; 0 marks a byte that cannot start one, such as a
    // stray continuation byte.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
      out.text += '?';
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.text += '?';
      ++i;
      continue;
    }
    const std::string_view character = text.substr(i, static_cast<std::size_t>(length));
    i += static_cast<std::size_t>(length);
    // Looked up before ByteOf, which would turn these signs into '?' and report them as lost
    // instead of folded.
    const auto plain = std::find_if(std::begin(kPlainForms), std::end(kPlainForms),
                                    [code](const PlainForm& form) { return form.code == code; });
    if (plain != std::end(kPlainForms)) {
      out.text += plain->plain;
      NameOnce(out.folded, character);
      continue;
    }
    const char byte = ByteOf(code);
    out.text += byte;
    // A '?' that was really in the text is not a loss, hence the check on the code point.
    if (byte == '?' && code != '?') NameOnce(out.lost, character);
  }
  return out;
}

std::string Windows1252FromUtf8(std::string_view text) { return ConvertToWindows1252(text).text; }

}  // namespace zephon::platform
