// The intermediate house cusps (11th, 12th, 2nd and 3rd) by the Placidus method: the
// 11th and 12th divide the diurnal semi-arc between the Midheaven and the Ascendant
// into thirds; the 2nd and 3rd are opposite the 8th and 9th, which divide the western
// one. The sidereal angle is taken to the next whole second of time and the obliquity
// is fixed at 23.45 degrees, independently of the chart's own angles.
//
// Each cusp solves R(H) = K sin(RAMC + f H) - cos H = 0 for the semi-arc H by the secant
// method from H0 = 1e-9 and H1 = 180.0000001, stopping when a step is 0.001 degree or
// less (at most eleven iterates, H0 .. H10). Where the secant steps do not settle on a
// semi-arc between 0 and 180 degrees (from about 65 degrees of latitude) and the
// equation changes sign over that range, the root is found by halving the range; a
// last secant iterate already within 0.001 degree of that root is kept as it is.
//
// Beyond the polar circles parts of the ecliptic never rise or set, and a semi-arc can
// have no solution at all. The chart then takes the Porphyry cusps: each quadrant
// between the chart's Midheaven and Ascendant divided in three, the common fall-back.
// So does a chart whose Placidus cusps would not lie in zodiac order between them.
#pragma once

#include <optional>

namespace zephon {

enum class HouseSystem { Placidus, Porphyry };

// Longitudes in degrees, [0, 360).
struct IntermediateCusps {
  double eleventh_deg = 0;
  double twelfth_deg = 0;
  double second_deg = 0;
  double third_deg = 0;
  HouseSystem system = HouseSystem::Placidus;
};

// sidereal_deg: right ascension of the meridian, [0, 360); latitude in degrees.minutes.
// Nothing when a semi-arc has no solution.
std::optional<IntermediateCusps> ComputePlacidusCusps(double sidereal_deg, double latitude_dm);

// Each quadrant between the angles (degrees; the Ascendant east of the meridian)
// divided in three.
IntermediateCusps ComputePorphyryCusps(double midheaven_deg, double ascendant_deg);

// The Placidus cusps where they exist and lie in zodiac order from the Midheaven
// through the Ascendant to the Lower Heaven; the Porphyry cusps otherwise.
IntermediateCusps ComputeHouseCusps(double sidereal_deg, double latitude_dm, double midheaven_deg,
                                    double ascendant_deg);

// The RAMC the cusps use: the sidereal angle to the next whole second of time.
double HouseRamc(double sidereal_deg);

// Ecliptic longitude of the point whose right ascension is `ra_deg`, obliquity 23.45.
double LongitudeFromRightAscension(double ra_deg);

}  // namespace zephon
