#include "common/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"

namespace zephon {
namespace {

// Digits and decimal exponent of |x| rounded to 15 significant digits, trailing
// zeros removed: |x| = 0.d1d2d3... x 10^(exponent + 1).
struct Significand {
  std::string digits;
  int exponent = 0;  // of the first digit
};

Significand SignificantDigits(double magnitude) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);  // d.dddddddddddddde+XX
  Significand result;
  const std::string text(buffer);
  const std::size_t e = text.find('e');
  result.digits = text.substr(0, 1) + text.substr(2, e - 2);
  result.exponent = std::atoi(text.c_str() + e + 1);
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

std::string UnsignedText(double magnitude) {
  if (magnitude == 0.0) return "0";
  const Significand s = SignificantDigits(magnitude);
  if (s.exponent < -5 + 1 || s.exponent >= 15) {
    std::string mantissa = s.digits.substr(0, 1);
    if (s.digits.size() > 1) mantissa += "." + s.digits.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "E%c%02d", s.exponent < 0 ? '-' : '+',
                  std::abs(s.exponent));
    return mantissa + exponent;
  }
  if (s.exponent < 0) return "." + std::string(-s.exponent - 1, '0') + s.digits;
  const std::size_t integer_digits = static_cast<std::size_t>(s.exponent) + 1;
  if (s.digits.size() <= integer_digits)
    return s.digits + std::string(integer_digits - s.digits.size(), '0');
  return s.digits.substr(0, integer_digits) + "." + s.digits.substr(integer_digits);
}

}  // namespace

std::string NumberText(double x) {
  return (std::signbit(x) && x != 0.0 ? "-" : " ") + UnsignedText(std::fabs(x));
}

std::string PlainNumberText(double x) {
  std::string text = NumberText(x);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

double ReadNumber(std::string_view text) { return ReadFiniteNumber(text).value_or(0.0); }

std::optional<double> ReadFiniteNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const std::size_t start = i;
  auto is_digit = [&](std::size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool any_digit = false;
  while (is_digit(i)) ++i, any_digit = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (is_digit(i)) ++i, any_digit = true;
  }
  if (!any_digit) return 0.0;
  std::size_t end = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t k = i + 1;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    if (is_digit(k)) {
      while (is_digit(k)) ++k;
      end = k;
    }
  }
  std::string number(text.substr(start, end - start));
  for (char& c : number)
    if (c == 'D' || c == 'd') c = 'E';
  const double value = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatNumber(double x, std::string_view pattern, char decimal_separator) {
  // Split the pattern into its leading literals, the digit field and the trailing literals.
  const std::size_t first = pattern.find_first_of("0#.");
  if (first == std::string_view::npos) return std::string(pattern);
  std::size_t last = first;
  for (std::size_t k = first; k < pattern.size(); ++k)
    if (pattern[k] == '0' || pattern[k] == '#' || pattern[k] == '.') last = k;
  const std::string_view field = pattern.substr(first, last - first + 1);
  const std::size_t point = field.find('.');
  const std::string_view integer_part = field.substr(0, point);
  const std::string_view fraction_part =
      point == std::string_view::npos ? std::string_view{} : field.substr(point + 1);

  int decimals = 0;
  for (char c : fraction_part) decimals += (c == '0' || c == '#');
  const double scale = std::pow(10.0, decimals);
  // Half away from zero; the small nudge keeps 2.675 (stored just below) on the upper side.
  const double scaled = std::floor(std::fabs(x) * scale * (1.0 + 1e-15) + 0.5);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", scaled);
  std::string all_digits(buffer);
  if (static_cast<int>(all_digits.size()) <= decimals)
    all_digits.insert(0, decimals + 1 - all_digits.size(), '0');
  std::string integer_digits = all_digits.substr(0, all_digits.size() - decimals);
  std::string fraction_digits = all_digits.substr(all_digits.size() - decimals);

  int required_integer = 0;
  for (char c : integer_part) required_integer += (c == '0');
  if (integer_digits == "0") integer_digits.clear();
  if (static_cast<int>(integer_digits.size()) < required_integer)
    integer_digits.insert(0, required_integer - integer_digits.size(), '0');

  // Optional fraction digits ("#") drop trailing zeros.
  int required_fraction = 0;
  for (char c : fraction_part) required_fraction += (c == '0');
  while (static_cast<int>(fraction_digits.size()) > required_fraction && !fraction_digits.empty() &&
         fraction_digits.back() == '0')
    fraction_digits.pop_back();

  std::string result;
  const bool negative = scaled != 0.0 && x < 0;
  if (negative) result += '-';
  result += pattern.substr(0, first);
  result += integer_digits;
  if (point != std::string_view::npos) {
    result += decimal_separator;
    result += fraction_digits;
  }
  result += pattern.substr(last + 1);
  return result;
}

void PrintNumber(platform::FileChannels& files, int channel, double value) {
  files.Print(channel, NumberText(value) + " ");
}

}  // namespace zephon
