/*
 * Turns the text of the element file into a table and back, and reuses the last table while the
 * text stays the same. The format has no keys: a value is known only by its place, so the order of
 * reads in ParseLines is the format, and FormatElementFile has to write in the same order.
 * LineCursor notes faults instead of stopping, so the parse runs to its end and only then decides
 * whether the table can be used.
 */
#include "engine/orbital_elements.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "common/number_text.h"
#include "platform/files.h"

namespace zephon {
namespace {

// Walks the lines of the file in the order the planet loop takes them; a line past the
// end of the file reads as empty and is noted.
class LineCursor {
 public:
  explicit LineCursor(std::string_view contents) : rest_(contents) {}
  // Counts the line even past the end, so the first missing line gets its true number: with 427
  // lines present it is 428. A blank line inside the file still has its line end and is not
  // missing. The view returned points into the contents given to the constructor.
  std::string_view Text() {
    ++lines_taken_;
    if (rest_.empty()) {
      if (first_missing_ == 0) first_missing_ = lines_taken_;
      return {};
    }
    // A line ends at CR LF, LF or CR.
    const char* p = rest_.data();
    const std::size_t size = rest_.size();
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', size));
    // The CR is looked for only before the next LF, so one belonging to a later line is not taken.
    // For "31\r\n59" the LF is at 3 and the CR at 2: the line is "31" and the rest starts at 4.
    const std::size_t limit = lf ? static_cast<std::size_t>(lf - p) : size;
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', limit));
    const std::size_t length = cr ? static_cast<std::size_t>(cr - p) : limit;
    const std::string_view line = rest_.substr(0, length);
    std::size_t next = length < size ? length + 1 : size;
    // CR LF is one line end; without this step the LF would read as an extra blank line and shift
    // every value after it.
    if (cr && next < size && p[next] == '\n') ++next;
    rest_.remove_prefix(next);
    return line;
  }
  // A number too large for a double ("1E400") damages the file at its line.
  double Number() {
    const std::optional<double> value = ReadWrittenNumber(Text());
    Require(value.has_value());
    // The 0 lets the parse go on; the noted line already makes the table unusable.
    return value.value_or(0);
  }
  // Notes the line taken last as damaged unless `holds`; the first such line is kept.
  void Require(bool holds) {
    // Blames the line read last, so a check has to stand directly after the read it tests, before
    // the next one.
    if (!holds && first_damaged_ == 0) first_damaged_ = lines_taken_;
  }
  ElementPolynomial Polynomial() {
    ElementPolynomial p;
    p.a0 = Number();
    p.a1 = Number();
    p.a2 = Number();
    return p;
  }
  int firstMissingLine() const { return first_missing_; }
  int firstDamagedLine() const { return first_damaged_; }

 private:
  std::string_view rest_;
  int lines_taken_ = 0;
  int first_missing_ = 0;
  int first_damaged_ = 0;
};

// The day count divides by the semi-major axis and solves Kepler's equation, which has
// no solution for an eccentricity of 1 or more; the month days must rise from 0 for the
// count to be a count of days.
std::optional<OrbitalElementsTable> ParseLines(std::string_view contents, ElementFileFault* fault) {
  OrbitalElementsTable table;
  LineCursor cursor(contents);
  double previous_days = -1;
  for (double& days : table.monthStartDays) {
    days = cursor.Number();
    cursor.Require(previous_days < 0 ? days == 0 : days > previous_days);
    previous_days = days;
  }
  // The texts are copied into the table, which therefore does not depend on the contents;
  // FormatElementFile writes them back.
  for (std::string& code : table.bodyCodes) code = cursor.Text();
  for (std::string& text : table.furtherText) text = cursor.Text();
  for (int b = 0; b < kElementBodyCount; ++b) {
    BodyElements& body = table.bodies[b];
    body.kepler.mean_anomaly_deg = cursor.Polynomial();
    body.kepler.eccentricity.a0 = cursor.Number();
    cursor.Require(body.kepler.eccentricity.a0 >= 0 && body.kepler.eccentricity.a0 < 1);
    body.kepler.eccentricity.a1 = cursor.Number();
    body.kepler.eccentricity.a2 = cursor.Number();
    body.kepler.semi_major_axis_au = cursor.Number();
    cursor.Require(body.kepler.semi_major_axis_au > 0);
    body.kepler.perihelion_argument_deg = cursor.Polynomial();
    body.kepler.ascending_node_deg = cursor.Polynomial();
    body.kepler.inclination_deg = cursor.Polynomial();
    // The file does not state its term counts, so a wrong count here would shift all later lines.
    // A series of n terms takes 3 + 3n lines: for Jupiter's 11 and 11 that is 36 + 36 = 72.
    for (int count : CorrectionTermCounts(static_cast<ElementBody>(b))) {
      CorrectionSeries series;
      series.base_au = cursor.Polynomial();
      series.terms.resize(static_cast<std::size_t>(count));
      for (PeriodicTerm& term : series.terms) {
        term.amplitude_au = cursor.Number();
        term.rate_deg_per_century = cursor.Number();
        term.phase_deg = cursor.Number();
      }
      body.corrections.push_back(std::move(series));
    }
  }
  // Missing goes before damaged: lines past the end read as 0, and a semi-major axis of 0 also
  // fails its check, so a file cut short can show both faults.
  if (cursor.firstMissingLine() != 0) {
    if (fault) *fault = {cursor.firstMissingLine(), true};
    return std::nullopt;
  }
  if (cursor.firstDamagedLine() != 0) {
    if (fault) *fault = {cursor.firstDamagedLine(), false};
    return std::nullopt;
  }
  return table;
}

void AppendNumberLine(std::string& out, double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g\r\n", value);
  out += buffer;
}

void AppendPolynomial(std::string& out, const ElementPolynomial& p) {
  AppendNumberLine(out, p.a0);
  AppendNumberLine(out, p.a1);
  AppendNumberLine(out, p.a2);
}

}  // namespace

std::vector<int> CorrectionTermCounts(ElementBody body) {
  switch (body) {
    case ElementBody::Jupiter: return {11, 11};
    case ElementBody::Saturn: return {5, 5, 4};
    case ElementBody::Uranus:
    case ElementBody::Neptune:
    case ElementBody::Pluto: return {4, 4, 3};
    // The Earth, Mercury, Venus and Mars have no series, so the parse reads no correction lines
    // for them.
    default: return {};
  }
}

std::optional<OrbitalElementsTable> ParseElementFile(std::string_view contents, ElementFileFault* fault) {
  return ParseLines(contents, fault);
}

// A line break inside a code or text would come back as two lines and shift everything behind it.
std::string FormatElementFile(const OrbitalElementsTable& table) {
  std::string out;
  for (double days : table.monthStartDays) AppendNumberLine(out, days);
  for (const std::string& code : table.bodyCodes) out += code + "\r\n";
  for (const std::string& text : table.furtherText) out += text + "\r\n";
  for (const BodyElements& body : table.bodies) {
    AppendPolynomial(out, body.kepler.mean_anomaly_deg);
    AppendPolynomial(out, body.kepler.eccentricity);
    AppendNumberLine(out, body.kepler.semi_major_axis_au);
    AppendPolynomial(out, body.kepler.perihelion_argument_deg);
    AppendPolynomial(out, body.kepler.ascending_node_deg);
    AppendPolynomial(out, body.kepler.inclination_deg);
    for (const CorrectionSeries& series : body.corrections) {
      AppendPolynomial(out, series.base_au);
      for (const PeriodicTerm& term : series.terms) {
        AppendNumberLine(out, term.amplitude_au);
        AppendNumberLine(out, term.rate_deg_per_century);
        AppendNumberLine(out, term.phase_deg);
      }
    }
  }
  return out;
}

ElementTableResult ReadElementFile(ElementFileMemo& memo) {
  // The file is read whole on every chart and parsed from memory.
  std::optional<std::string> contents = platform::ReadWholeFile(kElementFileName);
  // The memo is left as it was, so its table serves again if the same text returns.
  if (!contents) return ElementTableResult::Failure("Manca il file \"dati.sys\": non posso calcolare il tema.");
  // An empty table forces a new parse even for unchanged text: after a failed parse the memo holds
  // the bad text without a table, and the fault has to be found again for the message.
  if (!memo.table || *contents != memo.contents) {
    ElementFileFault fault;
    // The parse has to come before the move, which takes the text out of `contents`.
    memo.table = ParseElementFile(*contents, &fault);
    memo.contents = std::move(*contents);
    if (!memo.table && fault.missing)
      return ElementTableResult::Failure("Il file \"dati.sys\" \xE8 incompleto (manca la riga " +
                                         std::to_string(fault.line) + "): non posso calcolare il tema.");
    if (!memo.table)
      return ElementTableResult::Failure("Il file \"dati.sys\" \xE8 danneggiato (riga " + std::to_string(fault.line) +
                                         "): non posso calcolare il tema.");
  }
  // The pointer leads into the memo, which has to outlive its use; the returns above make sure
  // that a table is there.
  return {&*memo.table};
}

}  // namespace zephon
