/*
 * Reads a comma-separated table of yearly time windows into memory and answers whether a local
 * moment falls inside one. Each line is split, turned into numbers and checked against the year of
 * the entry before it; the first fault ends the reading, so the caller gets either a whole table
 * or a message, not a partial table. Lookups then work on that table alone. A search that finds no
 * window means no legal time only if UncoveredYear has nothing to say about the year.
 */
#include "common/legal_time_window.h"

#include <array>
#include <cmath>
#include <tuple>

#include "common/civil_date.h"
#include "common/number_text.h"
#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {
namespace {

constexpr double kLargestZone_h = 14;
constexpr std::size_t kValuesWithoutZone = 7;

// The values of an entry as written, and as numbers.
struct Entry {
  std::vector<std::string> texts;
  std::array<double, 8> values{};
};

// Gives one item more than there are commas, so a comma at the end of the line adds an empty last
// item, which counts as a value.
std::vector<std::string> SplitAtCommas(std::string_view line) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = line.find(',', start);
    items.push_back(TrimBlanks(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) return items;
    start = comma + 1;
  }
}

// Digits with at most one point, a sign before them: "1O" or "3,00" are no numbers.
bool IsNumberText(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  bool digit = false, point = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') digit = true;
    else if (c == '.' && !point) point = true;
    else return false;
  }
  // At least one digit is required: an empty text, "-" and "." are refused.
  return digit;
}

bool IsWholeBetween(double x, double low, double high) {
  // Callers convert such values to int, which is why fractions and values that are not finite are
  // turned away here.
  return std::isfinite(x) && x == std::trunc(x) && x >= low && x <= high;
}

// A clock reading h.mm from 0.00 to 24.00.
bool IsClockTime(double hm) {
  if (!(hm >= 0 && hm <= 24)) return false;
  // Rounding is needed because the minutes are a binary fraction: 2.59 leaves about 58.9999999,
  // which must count as 59. A reading such as 2.60 is refused.
  const double minutes = std::round((hm - std::trunc(hm)) * 100);
  return minutes < 60 && (hm < 24 || minutes == 0);
}

bool IsDate(double day, double month, double year) {
  // The month is tested first, so DaysInMonth is called only with 1 to 12.
  return IsWholeBetween(month, 1, 12) &&
         IsWholeBetween(day, 1, DaysInMonth(static_cast<int>(month), static_cast<int>(year)));
}

// What is wrong with the entry, in words; nothing for a plausible window. `previous_year`
// is the year of the entry before (0 for the first).
std::optional<std::string> EntryFault(const Entry& e, std::size_t count, double previous_year) {
  // The order of the checks matters: the count comes first because the later ones index the values
  // by position, then the texts, then the year on which both dates depend.
  if (e.texts.size() != count)
    return "ha " + std::to_string(e.texts.size()) + " valori invece di " + std::to_string(count);
  for (const std::string& text : e.texts) {
    if (text.empty()) return "un valore manca";
    if (!IsNumberText(text)) return "\"" + text + "\" non \xE8 un numero";
  }
  const auto& t = e.texts;
  const auto& v = e.values;
  if (!IsWholeBetween(v[0], 1, 9999)) return "l'anno " + t[0] + " non \xE8 valido";
  if (!IsDate(v[1], v[2], v[0])) return "l'inizio " + t[1] + "/" + t[2] + "/" + t[0] + " non \xE8 una data";
  if (!IsDate(v[4], v[5], v[0])) return "la fine " + t[4] + "/" + t[5] + "/" + t[0] + " non \xE8 una data";
  for (const std::size_t time : {3u, 6u})
    if (!IsClockTime(v[time])) return t[time] + " non \xE8 un'ora dell'orologio";
  if (count > kValuesWithoutZone && !(std::fabs(v[7]) <= kLargestZone_h))
    return "il fuso " + t[7] + " supera le 14 ore";
  // Compared as month, day, time, so 1/10 comes after 28/5 although its day is smaller. An end
  // equal to the start is refused too.
  if (std::tie(v[5], v[4], v[6]) <= std::tie(v[2], v[1], v[3]))
    return "la fine (" + t[4] + "/" + t[5] + " alle " + t[6] + ") non viene dopo l'inizio (" + t[1] + "/" + t[2] +
           " alle " + t[3] + ")";
  // An equal year passes, since one year may have several windows.
  if (v[0] < previous_year) return "l'anno " + t[0] + " viene dopo il " + PlainNumberText(previous_year);
  return std::nullopt;
}

std::string Damaged(std::string_view file_name, int line, std::string_view fault) {
  return "Il file " + std::string(file_name) + " \xE8 danneggiato alla riga " + std::to_string(line) + " (" +
         std::string(fault) + ")";
}

}  // namespace

bool IsInsideWindow(const LegalTimeWindow& w, double day, double month, double time_hm) {
  const auto moment = std::tie(month, day, time_hm);
  // Times in h.mm can be compared as plain numbers because the minutes stay below 60: 2.59 comes
  // before 3.00.
  return std::tie(w.start_month, w.start_day, w.start_time_hm) <= moment &&
         moment <= std::tie(w.end_month, w.end_day, w.end_time_hm);
}

std::variant<LegalTimeTable, std::string> ReadLegalTimeTable(platform::FileChannels& files, int channel,
                                                             std::string_view file_name, bool with_zone) {
  files.Close(channel);
  if (!platform::FileExists(file_name)) return "Il file " + std::string(file_name) + " manca";
  files.Open(channel, file_name, platform::OpenMode::Input);
  const std::size_t count = with_zone ? kValuesWithoutZone + 1 : kValuesWithoutZone;
  LegalTimeTable table{std::string(file_name), {}, 0, 0};
  int line_number = 0;
  while (const std::optional<std::string> line = files.LineInput(channel)) {
    // Blank lines are counted before they are skipped, so messages give the line's true place in
    // the file.
    ++line_number;
    if (TrimBlanks(*line).empty()) continue;
    Entry entry{SplitAtCommas(*line), {}};
    // Stops at eight values, the size of the array, however many the line holds; values not given
    // stay 0, as the zone does in a table without one. A bad text may still yield a number here,
    // so the values mean something only once EntryFault has passed the texts.
    for (std::size_t i = 0; i < entry.texts.size() && i < entry.values.size(); ++i)
      entry.values[i] = ReadNumber(entry.texts[i]);
    if (const std::optional<std::string> fault = EntryFault(entry, count, table.last_year)) {
      files.Close(channel);
      return Damaged(file_name, line_number, *fault);
    }
    const auto& v = entry.values;
    table.windows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
    table.last_year = v[0];
    table.last_line = line_number;
  }
  files.Close(channel);
  // A file holding only blank lines also ends here.
  if (table.windows.empty()) return "Il file " + std::string(file_name) + " \xE8 vuoto";
  return table;
}

// The result points into the table's own list, so it is valid only while the table exists and its
// windows are unchanged. Where windows overlap, the earlier entry wins.
const LegalTimeWindow* FindLegalTimeWindow(const LegalTimeTable& table, double day, double month, double year,
                                           double time_hm) {
  for (const LegalTimeWindow& window : table.windows)
    if (window.year == year && IsInsideWindow(window, day, month, time_hm)) return &window;
  return nullptr;
}

std::optional<std::string> UncoveredYear(const LegalTimeTable& table, double year) {
  // Only years after the last entry are reported; a year before the first entry, or one skipped
  // between two entries, counts as covered.
  if (year <= table.last_year) return std::nullopt;
  return "Il file " + table.file_name + " finisce alla riga " + std::to_string(table.last_line) + " con il " +
         PlainNumberText(table.last_year) + " e non dice nulla del " + PlainNumberText(year);
}

}  // namespace zephon
