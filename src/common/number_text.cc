#include "common/number_text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <cstdlib>
#include <string>

#include "platform/files.h"

namespace zephon {
namespace {

// Digits and decimal exponent of |x| rounded to 15 significant digits, trailing
// zeros removed: |x| = 0.d1d2d3... x 10^(exponent + 1).
struct Significand {
  char digits[24];
  int count = 0;
  int exponent = 0;  // of the first digit

  void TrimTrailingZeros() {
    while (count > 1 && digits[count - 1] == '0') --count;
  }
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
    Significand result;
    result.count = static_cast<int>(std::to_chars(result.digits, std::end(result.digits), whole).ptr - result.digits);
    result.exponent = exponent;
    result.TrimTrailingZeros();
    return result;
  }
  return std::nullopt;
}

Significand SignificantDigits(double magnitude) {
  if (magnitude >= std::numeric_limits<double>::min()) {
    if (std::optional<Significand> fast = ScaledDigits(magnitude)) return *fast;
  }
  // Exactly as printf's "%.14e": d.dddddddddddddde+XX.
  char text[40];
  const char* const end = std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific, 14).ptr;
  const char* const e = std::find(static_cast<const char*>(text), end, 'e');
  Significand result;
  result.digits[result.count++] = text[0];
  for (const char* p = text + 2; p < e; ++p) result.digits[result.count++] = *p;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), end, result.exponent);
  result.TrimTrailingZeros();
  return result;
}

// Writes the text of a magnitude (at most 32 characters) at `out`; returns its end.
char* WriteUnsignedText(double magnitude, char* out) {
  if (magnitude == 0.0) {
    *out = '0';
    return out + 1;
  }
  if (!std::isfinite(magnitude)) return std::to_chars(out, out + 8, magnitude).ptr;
  if (magnitude < 1e15 && magnitude == std::floor(magnitude))  // whole numbers, the common case
    return std::to_chars(out, out + 24, static_cast<long long>(magnitude)).ptr;
  const Significand s = SignificantDigits(magnitude);
  const char* const digits = s.digits;
  if (s.exponent < -4 || s.exponent >= 15) {
    *out++ = digits[0];
    if (s.count > 1) {
      *out++ = '.';
      out = std::copy(digits + 1, digits + s.count, out);
    }
    *out++ = 'E';
    *out++ = s.exponent < 0 ? '-' : '+';
    const int exponent = std::abs(s.exponent);
    if (exponent < 10) *out++ = '0';
    return std::to_chars(out, out + 4, exponent).ptr;
  }
  if (s.exponent < 0) {
    *out++ = '.';
    out = std::fill_n(out, -s.exponent - 1, '0');
    return std::copy(digits, digits + s.count, out);
  }
  const int integer_digits = s.exponent + 1;
  if (s.count <= integer_digits) {
    out = std::copy(digits, digits + s.count, out);
    return std::fill_n(out, integer_digits - s.count, '0');
  }
  out = std::copy(digits, digits + integer_digits, out);
  *out++ = '.';
  return std::copy(digits + integer_digits, digits + s.count, out);
}

// The number's text after "-" for a negative value, else after a blank or nothing.
std::string SignedText(double x, bool blank_when_positive) {
  char text[40];
  char* out = text;
  if (std::signbit(x) && x != 0.0) {
    *out++ = '-';
  } else if (blank_when_positive) {
    *out++ = ' ';
  }
  return std::string(text, WriteUnsignedText(std::fabs(x), out));
}

enum class Exponent { Stop, Take };

// The number the text begins with; an exponent ("E-05", "D+03") belongs to it only when
// `exponent_reading` is Take. Nothing when the number is too large for a double.
std::optional<double> ParseLeadingNumber(std::string_view text, Exponent exponent_reading) {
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
  if (exponent_reading == Exponent::Take && p < stop && (*p == 'E' || *p == 'e' || *p == 'D' || *p == 'd')) {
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

}  // namespace

std::string NumberText(double x) { return SignedText(x, true); }

std::string PlainNumberText(double x) { return SignedText(x, false); }

double ReadNumber(std::string_view text) { return ReadFiniteNumber(text).value_or(0.0); }

std::optional<double> ReadFiniteNumber(std::string_view text) { return ParseLeadingNumber(text, Exponent::Stop); }

std::optional<double> ReadWrittenNumber(std::string_view text) { return ParseLeadingNumber(text, Exponent::Take); }

std::optional<double> ReadNumberIgnoringBlanks(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') kept += c;
  return ReadFiniteNumber(kept);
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
  char buffer[400];  // every digit of the largest double
  std::string all_digits(buffer, std::to_chars(buffer, std::end(buffer), scaled, std::chars_format::fixed, 0).ptr);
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
