/*
 * Prints one line for each of the thirteen chart points, then rearranges the longitudes in the
 * same array. FormatAngleParts cuts an angle into sign, degrees and minutes, MakePointListing
 * builds the line from them, and ListPositions writes it and keeps the places of the two angles.
 * ReorderChartPoints overwrites slots the listing reads, so it must run afterwards.
 */
#include "engine/positions_listing.h"

#include <array>
#include <cmath>

#include "common/italian_names.h"
#include "common/number_text.h"
#include "common/text_case.h"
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

std::string SignText(int sign_number) {
  return " in " + PadOrCut(kSignNames[static_cast<std::size_t>(sign_number)], 12);
}

// The sign of the angle is dropped and full turns fall away: 370 / 30 is cut to 12, which leaves 0
// and gives sign 1.
int SignNumberOf(double whole_degrees) {
  return static_cast<int>(std::fmod(Fix(std::fabs(whole_degrees) / 30), 12)) + 1;
}

AngleParts FormatAngleParts(double value, int k) {
  const double a = std::fabs(value);
  const double d = Fix(a);
  AngleParts parts;
  parts.signNumber = SignNumberOf(d);
  // The fraction times 30 can land a hair below a whole number, such as 16.9999999 for 47 degrees;
  // rounding first keeps the cut from losing a degree.
  const double degrees = Fix(RoundToHundredths(30 * (d / 30 - Fix(d / 30))));
  const double minutes = Fix((a - d) * 60 + 0.5);
  parts.degreeText = TwoDigits(degrees);
  parts.minuteText = TwoDigits(minutes);
  // Minutes that round to 60 carry into the degrees: -0 59 50 is "-01  00".
  const bool carry = minutes == 60;
  parts.latitudeText =
      (value < 0 ? "-" : "+") + TwoDigits(carry ? degrees + 1 : degrees) + "  " + (carry ? "00" : parts.minuteText);
  // MakePointListing takes the minutes of the Sun, and of the Moon unless latitudes are withheld,
  // from the chart's own slots. If 59 stood there, a degree carried here would be one too many.
  if (minutes == 60 && k != 1 && k != 2) {
    parts.degreeText = LastTwo(NumberText(degrees + 1));
    parts.minuteText = " 0";
  }
  return parts;
}

PointListing MakePointListing(const ChartState& chart, int k, bool latitudes_withheld) {
  using namespace chart_points;
  using L = ListingPoint;
  const auto& points = chart.chartPoints;
  const ListingPoint point = ListingPointAt(k);
  const AngleParts parts = FormatAngleParts(points[LongitudeSlot(point)], k);
  std::string minute_text = parts.minuteText;
  std::string seconds_text = "  ";
  if (point == L::Sun || (point == L::Moon && !latitudes_withheld)) {
    const bool sun = point == L::Sun;
    minute_text = PlainNumberText(points[sun ? kSunArcMinutes : kMoonArcMinutes]);
    seconds_text = PlainNumberText(points[sun ? kSunArcSeconds : kMoonArcSeconds]) + "'' ";
  }
  if (minute_text.size() < 2) minute_text = " " + minute_text;
  const std::string head = parts.degreeText + " gradi " + minute_text + "' " + seconds_text;
  const std::string sign_text = (k > 2 ? "   " : "") + SignText(parts.signNumber);
  // The blanks are as wide as the mark, so the latitude column stays in place.
  const std::string retrograde = points[MotionSlot(point)] < 0 ? "(Retrogrado)" : std::string(12, ' ');
  // The latitudes of the Moon and of Mercury to Pluto.
  const bool with_latitude =
      point == L::Moon || (!latitudes_withheld && k >= PositionOf(L::Mercury) && k <= PositionOf(L::Pluto));
  const std::string latitude =
      with_latitude ? FormatAngleParts(points[LatitudeSlot(point)], k).latitudeText : std::string(6, ' ');
  // Minutes count as hundredths, not as a decimal fraction: 17 degrees 30 minutes becomes 17.30.
  // Reading the printed texts back makes the value agree with the line.
  return {head + sign_text + retrograde + latitude, ReadNumber(parts.degreeText) + ReadNumber(minute_text) / 100};
}

void ListPositions(const ChartOutput& output, ChartState& chart, bool latitudes_withheld) {
  using namespace chart_points;
  using L = ListingPoint;
  for (int k = 1; k <= 13; ++k) {
    const ListingPoint point = ListingPointAt(k);
    const PointListing listing = MakePointListing(chart, k, latitudes_withheld);
    if (point == L::Ascendant) chart.ascInSign = listing.inSign;
    if (point == L::Midheaven) chart.mcInSign = listing.inSign;
    if (output.exchange.enabled()) output.exchange.Line(NumberText(chart.chartPoints[LongitudeSlot(point)]));
    output.listing.Line(kPointLabels[k] + listing.text);
  }
}

void ReorderChartPoints(ChartState& chart) {
  using namespace chart_points;
  // Listing and aspect order share slots, so the loop reads from a copy; working in place could
  // pick up a longitude already overwritten.
  const std::array<double, 46> stage1 = chart.chartPoints;
  for (int position = 1; position <= kAspectPointCount; ++position) {
    const AspectPoint point = AspectPointAt(position);
    chart.chartPoints[LongitudeSlot(point)] = stage1[LongitudeSlot(ListingPointOf(point))];
  }
  // Reads through the chart and not the copy, so it has to follow the loop that fills the aspect
  // order.
  for (std::size_t k = 0; k < kPlanetOrder.size(); ++k)
    chart.chartPoints[PlanetOrderSlot(static_cast<int>(k) + 1)] = chart.Longitude(kPlanetOrder[k]);
}

}  // namespace zephon
