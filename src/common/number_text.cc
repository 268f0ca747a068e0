#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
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

// The value scaled to a 15-digit whole number with one rounding, when that rounding
// cannot have moved it across a half: the digits are then those of exact rounding.
std::optional<Significand> ScaledDigits(double magnitude) {
  static constexpr double kPowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int k = 14 - exponent;
    if (k < -22 || k > 22) return std::nullopt;
    const double scaled = k >= 0 ? magnitude * kPowers[k] : magnitude / kPowers[-k];
    if (scaled >= 1e15) {
      ++exponent;
      continue;
    }
    if (scaled < 1e14) {
      --exponent;
      continue;
    }
    // The scaled value is within 0.008 of the exact product; nearer a half than that, the
    // exact path decides.
    if (std::fabs(scaled - std::floor(scaled) - 0.5) < 0.01) return std::nullopt;
    std::uint64_t whole = static_cast<std::uint64_t>(std::floor(scaled + 0.5));
    if (whole == 1000000000000000ull) {
      whole = 100000000000000ull;
      ++exponent;
    }
    char buffer[24];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, whole);
    Significand result;
    result.digits.assign(buffer, end.ptr);
    result.exponent = exponent;
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
  }
  return std::nullopt;
}

// Splits "d.ddde+XX" into its digits and exponent.
Significand SplitScientific(std::string_view text) {
  Significand result;
  const std::size_t e = text.find('e');
  result.digits.assign(text.substr(0, 1));
  if (e > 1) result.digits.append(text.substr(2, e - 2));
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), result.exponent);
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

Significand SignificantDigits(double magnitude) {
  if (magnitude >= std::numeric_limits<double>::min()) {
    if (std::optional<Significand> fast = ScaledDigits(magnitude)) return *fast;
  }
  // Exactly as printf's "%.14e": d.dddddddddddddde+XX.
  char buffer[40];
  const std::to_chars_result end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
  return SplitScientific(std::string_view(buffer, static_cast<std::size_t>(end.ptr - buffer)));
}

std::string UnsignedText(double magnitude) {
  if (magnitude == 0.0) return "0";
  if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {  // whole numbers, the common case
    char buffer[24];
    const std::to_chars_result end =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(magnitude));
    return std::string(buffer, end.ptr);
  }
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
  const char* p = text.data();
  const char* const stop = p + text.size();
  while (p < stop && (*p == ' ' || *p == '\t')) ++p;
  const char* const start = p;
  const bool negative = p < stop && *p == '-';
  if (p < stop && (*p == '+' || *p == '-')) ++p;
  // The digits are gathered while they are scanned; `exact` holds while the mantissa has
  // every significant digit and at most 15 of them.
  std::uint64_t mantissa = 0;
  int significant = 0;
  int scale = 0;
  bool exact = true;
  bool any_digit = false;
  const auto take_digits = [&](bool fraction) {
    for (; p < stop && *p >= '0' && *p <= '9'; ++p) {
      any_digit = true;
      if (!exact) continue;
      if (mantissa != 0 || *p != '0') ++significant;
      if (significant > 15) {
        exact = false;
        continue;
      }
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
      if (fraction) ++scale;
    }
  };
  take_digits(false);
  if (p < stop && *p == '.') {
    ++p;
    take_digits(true);
  }
  if (!any_digit) return 0.0;
  const char* end = p;
  bool d_exponent = false;
  int exponent = 0;
  if (p < stop && (*p == 'E' || *p == 'e' || *p == 'D' || *p == 'd')) {
    const char* q = p + 1;
    const bool exponent_negative = q < stop && *q == '-';
    if (q < stop && (*q == '+' || *q == '-')) ++q;
    if (q < stop && *q >= '0' && *q <= '9') {
      for (; q < stop && *q >= '0' && *q <= '9'; ++q) exponent = std::min(exponent * 10 + (*q - '0'), 100000);
      if (exponent_negative) exponent = -exponent;
      end = q;
      d_exponent = *p == 'D' || *p == 'd';
    }
  }
  // Up to 15 significant digits and a small power of ten: the quotient or product of two
  // exact doubles is the correctly rounded value, as from_chars would give it.
  const int power = scale - exponent;
  if (exact && power >= -22 && power <= 22) {
    static constexpr double kPowers[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double value = power >= 0 ? static_cast<double>(mantissa) / kPowers[power]
                                    : static_cast<double>(mantissa) * kPowers[-power];
    return negative ? -value : value;
  }
  const std::size_t start_index = static_cast<std::size_t>(start - text.data());
  const std::size_t end_index = static_cast<std::size_t>(end - text.data());
  // from_chars takes no "+" and no "D" exponent; both are rare enough for the slow path.
  std::string_view number = text.substr(start_index, end_index - start_index);
  double value = 0.0;
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  if (!d_exponent) {
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) {
      value = std::strtod(std::string(number).c_str(), nullptr);
    }
  } else {
    std::string copy(number);
    for (char& c : copy)
      if (c == 'D' || c == 'd') c = 'E';
    value = std::strtod(copy.c_str(), nullptr);
  }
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

char LocaleDecimalSeparator() {
  const std::lconv* conventions = std::localeconv();
  if (conventions && conventions->decimal_point && conventions->decimal_point[0] == ',') return ',';
  return '.';
}

}  // namespace zephon
