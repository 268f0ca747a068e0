#include <gtest/gtest.h>

#include "platform/encoding.h"
#include "platform/picture.h"

namespace zephon::platform {
namespace {

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 255);
}

// A 2 x 2 24-bit bitmap, bottom row first: blue, green / red, white.
std::string TwoByTwoBitmap() {
  std::string bytes(54 + 16, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLittleEndian(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
  PutLittleEndian(bytes, 10, 54, 4);
  PutLittleEndian(bytes, 14, 40, 4);
  PutLittleEndian(bytes, 18, 2, 4);
  PutLittleEndian(bytes, 22, 2, 4);
  PutLittleEndian(bytes, 26, 1, 2);
  PutLittleEndian(bytes, 28, 24, 2);
  const unsigned char rows[16] = {0, 0, 255, 255, 255, 255, 0, 0,   // bottom: red, white
                                  255, 0, 0, 0, 255, 0, 0, 0};      // top: blue, green
  for (int i = 0; i < 16; ++i) bytes[54 + static_cast<std::size_t>(i)] = static_cast<char>(rows[i]);
  return bytes;
}

TEST(PictureTest, DecodesRowsBottomUp) {
  const auto picture = DecodeBitmap(TwoByTwoBitmap());
  ASSERT_TRUE(picture.has_value());
  EXPECT_EQ(picture->width_px, 2);
  EXPECT_EQ(picture->PixelAt(0, 0), 0xFF0000u);  // blue, as &HBBGGRR
  EXPECT_EQ(picture->PixelAt(1, 0), 0x00FF00u);
  EXPECT_EQ(picture->PixelAt(0, 1), 0x0000FFu);
  EXPECT_EQ(picture->PixelAt(1, 1), 0xFFFFFFu);
  EXPECT_DOUBLE_EQ(picture->WidthTwips(), 30);
}

TEST(PictureTest, DamagedBitmapsAreRefused) {
  const std::string good = TwoByTwoBitmap();
  EXPECT_FALSE(DecodeBitmap(good.substr(0, good.size() - 1)).has_value());  // cut short
  std::string wrong_depth = good;
  wrong_depth[28] = 16;
  EXPECT_FALSE(DecodeBitmap(wrong_depth).has_value());
  std::string huge = good;
  PutLittleEndian(huge, 18, 0x7FFFFFFF, 4);
  EXPECT_FALSE(DecodeBitmap(huge).has_value());
  EXPECT_FALSE(DecodeBitmap("").has_value());
  EXPECT_FALSE(LoadPicture("missing.bmp").has_value());
}

TEST(EncodingTest, Windows1252RoundTrip) {
  const std::string text = "Citt\xE0 \x80 \x93";
  EXPECT_EQ(Utf8FromWindows1252(text), "Citt\xC3\xA0 \xE2\x82\xAC \xE2\x80\x9C");
  EXPECT_EQ(Windows1252FromUtf8(Utf8FromWindows1252(text)), text);
  EXPECT_EQ(Windows1252FromUtf8("\xE2\x86\x92"), "?");  // an arrow has no single byte
  EXPECT_EQ(Windows1252FromUtf8("a\xC3"), "a?");
}

// Fault guarded: a name typed in Greek or Cyrillic was stored as "?????" without a word.
// The conversion names what it cannot write, and gives typographic signs that
// Windows-1252 lacks their plain form.
TEST(EncodingTest, WhatTheConversionChangesIsNamed) {
  const struct {
    const char *utf8, *text, *folded, *lost;
  } rows[] = {
      {"M\xC3\xBCller \xE2\x80\x93 Citt\xC3\xA0", "M\xFCller \x96 Citt\xE0", "", ""},  // all in Windows-1252
      {"\xCE\x91\xCE\xBB\xCE\xB1", "???", "", "\xCE\x91 \xCE\xBB \xCE\xB1"},         // Greek, each named once
      {"\xD0\x96\xD0\x96" "a", "??a", "", "\xD0\x96"},                              // Cyrillic
      {"12\xC2\xB0" "29\xE2\x80\xB2 \xE2\x88\x92" "5", "12\xB0" "29' -5", "\xE2\x80\xB2 \xE2\x88\x92",
       ""},  // prime, minus
      {"a?b", "a?b", "", ""},  // a question mark typed is no lost letter
  };
  for (const auto& row : rows) {
    const Windows1252Text converted = ConvertToWindows1252(row.utf8);
    EXPECT_EQ(converted.text, row.text) << row.utf8;
    EXPECT_EQ(converted.folded, row.folded) << row.utf8;
    EXPECT_EQ(converted.lost, row.lost) << row.utf8;
  }
}

}  // namespace
}  // namespace zephon::platform
