#include "engine/positions_listing.h"

#include <array>
#include <cmath>

#include "common/number_text.h"
#include "common/numeric.h"

namespace zephon {
namespace {

constexpr const char* kPointLabels[14] = {
    "",           "Sole       : ", "Luna       : ", "Mercurio   : ", "Venere     : ",
    "Marte      : ", "Giove      : ", "Saturno    : ", "Urano      : ", "Nettuno    : ",
    "Plutone    : ", "Nodo lunare: ", "Medio cielo: ", "Ascendente : "};

std::string TwoDigits(double value) { return (value < 10 ? "0" : "") + PlainNumberText(value); }

std::string LastTwo(const std::string& text) { return text.size() <= 2 ? text : text.substr(text.size() - 2); }

}  // namespace

const std::string& SignText(int sign_number) {
  static const std::array<std::string, 13> kSigns = {
      "",
      " in Ariete      ", " in Toro        ", " in Gemelli     ", " in Cancro      ",
      " in Leone       ", " in Vergine     ", " in Bilancia    ", " in Scorpione   ",
      " in Sagittario  ", " in Capricorno  ", " in Aquario     ", " in Pesci       "};
  return kSigns[static_cast<std::size_t>(sign_number)];
}

AngleParts FormatAngleParts(double value, int k) {
  const double a = std::fabs(value);
  const double d = Fix(a);
  AngleParts parts;
  parts.signNumber = d == 360 ? 1 : static_cast<int>(Fix(d / 30)) + 1;
  const double degrees = Fix(RoundToHundredths(30 * (d / 30 - Fix(d / 30))));
  const double minutes = Fix((a - d) * 60 + 0.5);
  parts.degreeText = TwoDigits(degrees);
  parts.minuteText = TwoDigits(minutes);
  parts.latitudeText = (value < 0 ? "-" : "+") + parts.degreeText + "  " + parts.minuteText;
  if (minutes == 60 && k != 1 && k != 2) {
    parts.degreeText = LastTwo(NumberText(degrees + 1));
    parts.minuteText = " 0";
  }
  return parts;
}

PointListing MakePointListing(const ChartState& chart, int k, bool latitudes_withheld) {
  const auto& points = chart.chartPoints;
  const AngleParts parts = FormatAngleParts(points[k], k);
  std::string minute_text = parts.minuteText;
  std::string seconds_text = "  ";
  if (k == 1 || (k == 2 && !latitudes_withheld)) {
    const int j = k == 1 ? 40 : 42;
    minute_text = PlainNumberText(points[j]);
    seconds_text = PlainNumberText(points[j + 1]) + "'' ";
  }
  if (minute_text.size() < 2) minute_text = " " + minute_text;
  const std::string head = parts.degreeText + " gradi " + minute_text + "' " + seconds_text;
  const std::string sign_text = (k > 2 ? "   " : "") + SignText(parts.signNumber);
  const std::string retrograde = points[13 + k] < 0 ? "(Retrogrado)" : std::string(12, ' ');
  const bool with_latitude = k == 2 || (!latitudes_withheld && k >= 3 && k <= 10);
  const std::string latitude = with_latitude ? FormatAngleParts(points[26 + k], k).latitudeText : std::string(6, ' ');
  return {head + sign_text + retrograde + latitude, ReadNumber(parts.degreeText) + ReadNumber(minute_text) / 100};
}

void ListPositions(const ChartOutput& output, ChartState& chart, bool latitudes_withheld) {
  auto& points = chart.chartPoints;
  for (int k = 1; k <= 13; ++k) {
    const PointListing point = MakePointListing(chart, k, latitudes_withheld);
    if (k == 13) chart.ascInSign = point.inSign;
    if (k == 12) chart.mcInSign = point.inSign;
    if (output.exchange.enabled()) output.exchange.Line(NumberText(points[k]));
    output.listing.Line(kPointLabels[k] + point.text);
  }
  ReorderChartPoints(chart);
}

void ReorderChartPoints(ChartState& chart) {
  auto& p = chart.chartPoints;
  const double midheaven = p[12];
  const double ascendant = p[13];
  p[12] = p[9];
  p[9] = p[7];
  p[7] = midheaven;
  p[13] = p[10];
  p[10] = p[8];
  p[8] = p[6];
  p[6] = ascendant;
  const int planet_order[11] = {1, 2, 3, 4, 5, 8, 9, 10, 12, 13, 11};
  for (int i = 0; i < 11; ++i) p[30 + i] = p[planet_order[i]];
}

}  // namespace zephon
