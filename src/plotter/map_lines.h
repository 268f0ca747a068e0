// The lines of the world map: the projection onto plotter units, the Midheaven and
// Ascendant at a point of the map, the vertical MC and IC lines and the three scans that
// find them and the starts of the rising and setting curves.
//
// All lines are ecliptic lines: a body's MC line is where the Midheaven's longitude
// equals the body's, its rising curve where the Ascendant's does; the IC line and the
// setting curve are those of the opposite point.
#pragma once

#include "plotter/map_run.h"

namespace zephon {

// X = Int(30.29412 (160 - x)): 0 at longitude 160, 4847 at 0, 10300 at -180.
double ProjectLongitudeToMapX(double longitude_deg);
// Y = Int(39.2534 (phi / 1.42) / cos(0.01745329 phi / 1.42) + 2700): 5069 at 62, 2700 at
// 0, 580 at -58.
double ProjectLatitudeToMapY(double latitude_deg);

struct MapAngles {
  double ascendant_deg = 0;
  double midheaven_deg = 0;  // not computed when left out
};

// The Ascendant (and the Midheaven) for the right ascension of the meridian, the
// obliquity and the latitude, in [0, 360).
MapAngles AnglesOfMeridian(double ramc_rad, double obliquity_rad, double latitude_deg, bool with_midheaven);

// The angles at a point of the map, in decimal degrees, at the moment of the run.
MapAngles EvaluateMapPoint(const MapPositions& positions, double latitude_deg, double longitude_deg,
                           bool with_midheaven);

// |longitude - angle| taken the short way (above 180: 360 less), within `tolerance_deg`,
// both ends included.
bool SlotMatches(double slot_longitude_deg, double angle_deg, double tolerance_deg);

// The MC line (kind 0) or IC line (kind 10) of `body` at longitude `longitude_deg`, once.
void DrawAxisLine(MapRun& run, int body, int kind, double longitude_deg);

// The three scans in their order (the Midheaven, the bottom edge, the side edges),
// writing the lines and the curves.
void DrawMapLines(MapRun& run);

}  // namespace zephon
