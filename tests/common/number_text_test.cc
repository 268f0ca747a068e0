/*
 * Checks how numbers are turned into text and read back. Writing keeps 15 significant digits;
 * reading takes the leading number and ignores what follows. Text typed by a user and text written
 * by the program are read by different functions, because an exponent counts only in the second.
 * Pattern formatting and printing to a channel are tested at the end.
 */
#include "common/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "temp_folder.h"

namespace zephon {
namespace {

// A positive number has a blank where the minus would stand, and the zero before the point is
// dropped. Exponent form starts at 1E+15 and is still absent at .0001, but present at 1E-05.
TEST(NumberText, WrittenAsTheProgramWritesNumbers) {
  const std::pair<double, const char*> cases[] = {
      {0.5, " .5"},           {-0.25, "-.25"},         {12, " 12"},
      {0, " 0"},              {1e-5, " 1E-05"},        {0.0001, " .0001"},
      {-1.5e-7, "-1.5E-07"},  {123456789012345.0, " 123456789012345"},
      {1e15, " 1E+15"},       {2.0 / 3.0, " .666666666666667"},
      {-1234.5678, "-1234.5678"}, {100, " 100"},       {41.5, " 41.5"},
      {1e-300, " 1E-300"},    {5e-324, " 4.94065645841247E-324"},
      {-1.7976931348623157e308, "-1.79769313486232E+308"}, {123456789012345678.0, " 1.23456789012346E+17"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text) << value;
  // The plain form drops the leading blank but keeps a minus.
  EXPECT_EQ(PlainNumberText(12), "12");
  EXPECT_EQ(PlainNumberText(-0.25), "-.25");
}

// Only a point is a decimal separator, so "2,5" reads as 2. Text without a leading number reads as
// 0.
TEST(NumberText, ToleratesWhatFollowsTheNumber) {
  const std::pair<const char*, double> cases[] = {
      {"  12.5abc", 12.5}, {"-.25", -0.25}, {"2,5", 2}, {"", 0},     {"abc", 0},
      {"+7", 7},           {"3e", 3},       {"1.2.3", 1.2}, {"  -0.50 ", -0.5},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(ReadNumber(text), value) << text;
}

// Fault guarded: a typed "3e1" was read as 30 and "12E29" (an atlas longitude) as
// 1.2E30. An exponent letter ends a typed number like any other letter; only the
// number texts the program writes itself keep their exponent form.
TEST(NumberText, AnExponentEndsATypedNumber) {
  struct Case {
    const char* text;
    double typed, written;
  };
  const Case cases[] = {
      {"3e1", 3, 30},       {"1E-05", 1, 1e-5}, {" 1E-05", 1, 1e-5}, {"-1.5E+07", -1.5, -1.5e7},
      {"12E29", 12, 1.2e30}, {"2D3", 2, 2000},   {"1e", 1, 1},         {"7E+", 7, 7},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.typed) << c.text;
    // A refused text would show as -1, a value that no row expects. D works as an exponent letter
    // like E, and an exponent without digits is dropped: "7E+" is 7.
    EXPECT_DOUBLE_EQ(ReadWrittenNumber(c.text).value_or(-1), c.written) << c.text;
  }
}

// The fast paths (whole numbers, one scaled rounding, exact small decimals) must give what
// printf's 15-digit rounding and strtod give, on values of every kind.
TEST(NumberText, FastPathsAgreeWithPrintfAndStrtod) {
  // The fixed seed repeats the same values on each run, so a failure can be reproduced.
  std::mt19937_64 random(11);
  for (int i = 0; i < 20000; ++i) {
    double x = std::uniform_real_distribution<double>(-400, 400)(random);
    // A third of the values become short decimals, with up to eight places, and another third
    // whole numbers divided by a power of two, from 1 to 2^59. The rest stay as drawn.
    if (i % 3 == 1) x = std::round(x * 1e4) / std::pow(10.0, static_cast<double>(random() % 9));
    if (i % 3 == 2) x = std::ldexp(static_cast<double>(random() % 100000), -static_cast<int>(random() % 60));
    char expected_digits[40];
    // One digit before the point and 14 after it make the 15 significant digits. The sign is left
    // out here and put back by copysign below.
    std::snprintf(expected_digits, sizeof expected_digits, "%.14e", std::fabs(x));
    const std::string text = NumberText(x);
    // Read back, the number text is the value rounded to 15 significant digits.
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), std::copysign(std::strtod(expected_digits, nullptr), x))
        << "value " << x << " text " << text;
    char typed[40];
    std::snprintf(typed, sizeof typed, "%.*f", static_cast<int>(random() % 12), x);
    // Compared exactly, not within a tolerance: the reader must give the same double as strtod for
    // texts with 0 to 11 decimals.
    EXPECT_EQ(ReadNumber(typed), std::strtod(typed, nullptr)) << typed;
  }
}

// An overflow gives no value, while text without a number gives 0, so a caller can tell them
// apart. "1e999" overflows only for the reader of written numbers; the typed one stops at the
// letter and gives 1.
TEST(NumberText, ReadFiniteNumberTellsAnOverflowFromZero) {
  EXPECT_FALSE(ReadFiniteNumber(std::string(400, '9')).has_value());
  EXPECT_FALSE(ReadFiniteNumber("-" + std::string(400, '9') + "G").has_value());
  EXPECT_EQ(ReadFiniteNumber("abc"), 0.0);
  EXPECT_EQ(ReadFiniteNumber("1e999"), 1.0);
  EXPECT_FALSE(ReadWrittenNumber("1e999").has_value());
  EXPECT_FALSE(ReadWrittenNumber("-1D400G").has_value());
  EXPECT_EQ(ReadWrittenNumber(" 1e300"), 1e300);
}

TEST(NumberText, LocaleDecimalSeparatorOfTheCLocaleIsAPoint) {
  // Calling setlocale with a null pointer only asks for the current name. The name is copied
  // because a later call may overwrite its storage, and it is needed to restore the locale for the
  // tests that follow.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(LocaleDecimalSeparator(), '.');
  std::setlocale(LC_NUMERIC, previous.c_str());
}

// Halves round away from zero on the decimal value: 2.675 gives 02.68 although its double lies
// slightly below. A 0 in the pattern forces a digit, a # does not, so 0.4 with "#" is empty.
// Digits beyond the pattern are kept, and a minus goes before the pattern's leading blank.
TEST(NumberText, FormatPatterns) {
  struct Case {
    double value;
    const char* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {3.14159, " ##0.00 ", " 3.14 "}, {-3.14159, " ##0.00 ", "- 3.14 "}, {123.456, "#0.00", "123.46"},
      {0.005, "#0.00", "0.01"},        {-0.005, "#0.00", "-0.01"},        {2.675, "00.00", "02.68"},
      {7, "00", "07"},                 {123, "00", "123"},                {0.4, "#", ""},
      {9.999, "#0.00", "10.00"},       {5.5, "0", "6"},                   {-5.5, "0", "-6"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
  // The separator changes the result only; the pattern is still written with a point.
  EXPECT_EQ(FormatNumber(3.14159, "#0.00", ','), "3,14");
}

class PrintNumberTest : public testing::TempFolderTest {};

TEST_F(PrintNumberTest, ANumberPrintedAsAnItemIsFollowedByOneBlank) {
  platform::FileChannels files;
  files.Open(7, "LIST", platform::OpenMode::Output);
  // The blank before .5 belongs to the number text and the one after it to the printing. -12
  // starts with its minus, so a single blank separates the two.
  PrintNumber(files, 7, 0.5);
  PrintNumber(files, 7, -12);
  files.PrintLine(7);
  files.Close(7);
  EXPECT_EQ(testing::ReadBytes("LIST"), " .5 -12 \r\n");
}

}  // namespace
}  // namespace zephon
