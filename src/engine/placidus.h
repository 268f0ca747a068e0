// Placidus house cusps: the 11th and 12th divide the diurnal semi-arc between the
// Midheaven and the Ascendant into thirds; the 2nd and 3rd are opposite the 8th and 9th,
// which divide the western one. The sidereal angle is taken to the next whole second of
// time and the obliquity is fixed at 23.45 degrees, independently of the chart's own
// angles.
//
// Each cusp solves R(H) = K sin(RAMC + f H) - cos H = 0 for the semi-arc H by the secant
// method from H0 = 1e-9 and H1 = 180.0000001, stopping when a step is 0.001 degree or
// less. At most eleven iterates (H0 .. H10) are made; where the equation has no root
// (latitudes beyond about 66 degrees) or the step would divide by zero, the last
// iterate is kept, so every latitude up to +-89.99 gives cusps.
#pragma once

namespace zephon {

struct PlacidusCusps {
  double eleventh_deg = 0;
  double twelfth_deg = 0;
  double second_deg = 0;
  double third_deg = 0;
};

// sidereal_deg: right ascension of the meridian, [0, 360); latitude in degrees.minutes.
PlacidusCusps ComputeHouseCusps(double sidereal_deg, double latitude_dm);

// The RAMC the cusps use: the sidereal angle to the next whole second of time.
double HouseRamc(double sidereal_deg);

// Ecliptic longitude of the point whose right ascension is `ra_deg`, obliquity 23.45.
double LongitudeFromRightAscension(double ra_deg);

}  // namespace zephon
