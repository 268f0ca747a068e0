/*
 * Completes the twelve house cusps from four computed ones and the two angles, lists them, and
 * then places the bodies in them. Slots of houseCusps start at the Midheaven: 1 to 3 are houses 10
 * to 12, and 4 to 12 are houses 1 to 9. ListHouseCusps must run before the bodies are placed,
 * because HousesOfBodies reads the slots it fills.
 */
#include "engine/house_listing.h"

#include "common/number_text.h"
#include "common/numeric.h"
#include "engine/positions_listing.h"

namespace zephon {
namespace {

// Indexed in step with kPlanetOrder, so both must keep the same order.
constexpr const char* kBodyLabels[11] = {"Sole       : ", "Luna       : ", "Mercurio   : ", "Venere     : ",
                                         "Marte      : ", "Giove      : ", "Saturno    : ", "Urano      : ",
                                         "Nettuno    : ", "Plutone    : ", "Nodo lunare: "};

std::string HouseEntry(const char* label, const CuspText& cusp) {
  return label + cusp.degreeText + " Gradi" + SignText(cusp.signNumber);
}

}  // namespace

// Sign and degrees both come from the rounded value, so they agree at a sign's edge: 29.3 becomes
// 30, shown as 00 of the following sign, and 123.4 becomes 124, shown as 04.
CuspText MakeCuspText(double c) {
  CuspText out;
  out.rounded = Ceiling(c);
  const double v = out.rounded;
  out.signNumber = SignNumberOf(v);
  const double degrees = v - 30 * Fix(v / 30);
  out.degreeText = (degrees < 10 ? "0" : "") + PlainNumberText(degrees);
  return out;
}

void ListHouseCusps(const ChartOutput& output, ChartState& chart, const IntermediateCusps& cusps) {
  auto& h = chart.houseCusps;
  h[2] = cusps.eleventh_deg;
  h[3] = cusps.twelfth_deg;
  h[5] = cusps.second_deg;
  h[6] = cusps.third_deg;
  // Must come before the loop below, which overwrites these slots with rounded degrees.
  if (output.exchange.enabled())
    for (int s : {2, 3, 5, 6}) output.exchange.Line(NumberText(h[s]));
  CuspText text[13];
  for (int s : {2, 3, 5, 6}) {
    text[s] = MakeCuspText(h[s]);
    h[s] = text[s].rounded;
  }
  const OutputChannel& listing = output.listing;
  listing.Line();
  const bool porphyry = cusps.system == HouseSystem::Porphyry;
  listing.Line(porphyry ? kPorphyryHeading : kPlacidusHeading);
  listing.Line();
  listing.Line(HouseEntry("11 ^ Casa:", text[2]) + HouseEntry("****     12 ^ Casa:", text[3]));
  listing.Line(HouseEntry("2  ^ Casa:", text[5]) + HouseEntry("****     3  ^ Casa:", text[6]));
  h[1] = chart.Longitude(AspectPoint::Midheaven);
  h[4] = chart.Longitude(AspectPoint::Ascendant);
  for (int k = 1; k <= 6; ++k) {
    // Opposite cusps are derived from the slots as they now stand: an 11th cusp rounded to 124
    // puts the 5th at 304. Exactly 360 is kept, not turned into 0.
    double c = h[k] + 180;
    if (c > 360) c -= 360;
    text[k + 6] = MakeCuspText(c);
    h[k + 6] = text[k + 6].rounded;
  }
  listing.Line(HouseEntry("4  ^ Casa:", text[7]) + "****     " + HouseEntry("5  ^ Casa:", text[8]));
  listing.Line(HouseEntry("6  ^ Casa:", text[9]) + "****     " + HouseEntry("7  ^ Casa:", text[10]));
  listing.Line(HouseEntry("8  ^ Casa:", text[11]) + "****     " + HouseEntry("9  ^ Casa:", text[12]));
  if (porphyry) listing.Line(kPorphyryFallbackLine);
}

int HouseOf(double x, const ChartState& chart) {
  const auto& c = chart.houseCusps;
  int h = 4;
  for (; h < 15; ++h) {
    // When the house spans 0 degrees its start exceeds its end, so the test is inverted: between
    // 350 and 20, longitude 5 is inside because it is not in 20 to 350.
    const bool inside = c[h] < c[h + 1] ? (c[h] <= x && x < c[h + 1]) : !(c[h + 1] <= x && x < c[h]);
    if (inside) break;
  }
  // Slot 4 is house 1. If no interval matched, h is 15 and the result is house 12.
  return h - 3;
}

std::array<int, kPlanetOrder.size()> HousesOfBodies(ChartState& chart, const Preferences& preferences) {
  auto& c = chart.houseCusps;
  // Repeats houses 10 to 12 after house 9, so HouseOf can compare each slot with the next without
  // wrapping its index.
  c[13] = c[1];
  c[14] = c[2];
  c[15] = c[3];
  std::array<int, kPlanetOrder.size()> houses{};
  for (std::size_t b = 0; b < kPlanetOrder.size(); ++b)
    houses[b] = HouseOf(chart.Longitude(kPlanetOrder[b]) + preferences.HouseShift(), chart);
  return houses;
}

void ListBodiesInHouses(const OutputChannel& listing, ChartState& chart, const Preferences& preferences) {
  listing.Line();
  listing.Line("Astri nelle Case:");
  listing.Line();
  const std::array<int, kPlanetOrder.size()> houses = HousesOfBodies(chart, preferences);
  std::string line;
  for (std::size_t b = 0; b < kPlanetOrder.size(); ++b) {
    const int house = houses[b];
    const std::string house_text = house < 10 ? NumberText(house) : PlainNumberText(house);
    // Tested before the entry is added, so the line is printed with the entry that follows the
    // 50th character. Two entries already reach 50, which makes three to a line.
    const bool full = line.size() >= 50;
    line += std::string("*") + kBodyLabels[b] + "in " + house_text + "^ Casa*";
    if (full) {
      listing.Line(line);
      line.clear();
    }
  }
  listing.Line(line);
  listing.Lines(2);
}

}  // namespace zephon
