// The text forms of numbers that the program writes into listings, records and
// captions, and the tolerant reading of numbers typed or stored as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

// " 12", "-.25", " .5", " 1E-05": a blank (or "-"), up to 15 significant digits, no
// trailing zeros, no "0" before the point; the exponent form below 1E-04 and from
// 1E+15 on.
std::string NumberText(double x);

// NumberText without its leading blank (for values that are never negative).
std::string PlainNumberText(double x);

// The number a typed box or a record field begins with: leading blanks skipped, an
// optional sign, digits, one "."; the first other character ends it, a comma or an
// exponent letter too ("2,5" is 2, "3e1" is 3). Empty or non-numeric text reads as 0.
double ReadNumber(std::string_view text);

// ReadNumber, but nothing when the number written is too large for a double (more than
// 308 digits), so that a caller can refuse it instead of taking it as 0.
std::optional<double> ReadFiniteNumber(std::string_view text);

// The number texts the program writes itself (NumberText, " 1E-05") and the data files
// written the same way ("dati.sys"): ReadFiniteNumber with an exponent ("E" or "D",
// optional sign, digits) taken as part of the number; nothing for "1E400".
std::optional<double> ReadWrittenNumber(std::string_view text);

// ReadFiniteNumber of the text with every blank, tab and line feed in it dropped, as a
// typed answer is read: "20 09 transiti" gives 2009, " 7 " gives 7.
std::optional<double> ReadNumberIgnoringBlanks(std::string_view text);

// Formats with a pattern such as " ##0.00 ", "#0.00", "00.00", "00": "0" a digit always
// written, "#" a digit written only when needed, "." the decimal point (written as
// decimal_separator), any other character copied. Rounds half away from zero; a
// negative value's "-" comes before the pattern's leading literals.
std::string FormatNumber(double x, std::string_view pattern, char decimal_separator = '.');

// The decimal separator of the operator's locale for FormatNumber's patterns: "," where
// the locale writes a comma, else ".".
char LocaleDecimalSeparator();

// Prints a number as an item of a text file: its number text followed by one blank.
void PrintNumber(platform::FileChannels& files, int channel, double value);

}  // namespace zephon
