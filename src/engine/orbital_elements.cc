#include "engine/orbital_elements.h"

#include <cstdio>
#include <string>

#include "common/number_text.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon {
namespace {

// Walks the lines of the file in the order the planet loop takes them.
class LineCursor {
 public:
  explicit LineCursor(const std::vector<std::string_view>& lines) : lines_(lines) {}
  std::string_view Text() { return lines_[next_++]; }
  double Number() { return ReadNumber(Text()); }
  ElementPolynomial Polynomial() {
    ElementPolynomial p;
    p.a0 = Number();
    p.a1 = Number();
    p.a2 = Number();
    return p;
  }

 private:
  const std::vector<std::string_view>& lines_;
  std::size_t next_ = 0;
};

std::optional<OrbitalElementsTable> ParseLines(const std::vector<std::string_view>& lines, int* missing_line) {
  if (lines.size() < static_cast<std::size_t>(kElementFileLines)) {
    if (missing_line) *missing_line = static_cast<int>(lines.size()) + 1;
    return std::nullopt;
  }
  OrbitalElementsTable table;
  LineCursor cursor(lines);
  for (double& days : table.monthStartDays) days = cursor.Number();
  for (std::string& code : table.bodyCodes) code = cursor.Text();
  for (std::string& text : table.furtherText) text = cursor.Text();
  for (int b = 0; b < kElementBodyCount; ++b) {
    BodyElements& body = table.bodies[b];
    body.kepler.mean_anomaly_deg = cursor.Polynomial();
    body.kepler.eccentricity = cursor.Polynomial();
    body.kepler.semi_major_axis_au = cursor.Number();
    body.kepler.perihelion_argument_deg = cursor.Polynomial();
    body.kepler.ascending_node_deg = cursor.Polynomial();
    body.kepler.inclination_deg = cursor.Polynomial();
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
  return table;
}

std::vector<std::string_view> SplitLines(std::string_view contents, std::size_t wanted) {
  std::vector<std::string_view> lines;
  lines.reserve(wanted);
  std::size_t p = 0;
  while (p < contents.size() && lines.size() < wanted) {
    const std::size_t end = contents.find_first_of("\r\n", p);
    if (end == std::string_view::npos) {
      lines.push_back(contents.substr(p));
      break;
    }
    lines.push_back(contents.substr(p, end - p));
    p = end + 1;
    if (contents[end] == '\r' && p < contents.size() && contents[p] == '\n') ++p;
  }
  return lines;
}

void AppendNumberLine(std::string& out, double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g\r\n", value);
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
    default: return {};
  }
}

std::optional<OrbitalElementsTable> ParseElementFile(std::string_view contents, int* missing_line) {
  return ParseLines(SplitLines(contents, kElementFileLines), missing_line);
}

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

std::optional<OrbitalElementsTable> ReadElementFile(platform::FileChannels& files) {
  files.Close(kElementFileChannel);
  if (!platform::FileExists(kElementFileName)) {
    platform::MsgBox("Manca il file \"dati.sys\": non posso calcolare il tema.");
    return std::nullopt;
  }
  std::vector<std::string> text;
  text.reserve(kElementFileLines);
  try {
    files.Open(kElementFileChannel, kElementFileName, platform::OpenMode::Input);
    while (text.size() < static_cast<std::size_t>(kElementFileLines)) {
      std::optional<std::string> line = files.LineInput(kElementFileChannel);
      if (!line) break;
      text.push_back(std::move(*line));
    }
  } catch (const platform::FileError&) {
    platform::MsgBox("Non posso leggere il file \"dati.sys\": non posso calcolare il tema.");
    return std::nullopt;
  }
  const std::vector<std::string_view> lines(text.begin(), text.end());
  int missing_line = 0;
  std::optional<OrbitalElementsTable> table = ParseLines(lines, &missing_line);
  if (!table)
    platform::MsgBox("Il file \"dati.sys\" \xE8 incompleto (manca la riga " + std::to_string(missing_line) +
                     "): non posso calcolare il tema.");
  return table;
}

}  // namespace zephon
