// Fits the elements and correction series of one body to reference positions, so that
// the program's planet theory (engine/planet_theory.h) reproduces them: first the
// sixteen element values by damped least squares from published mean elements, then,
// for the outer planets, each correction series grown one term at a time at the rate
// where the residual's periodogram peaks, and last all of it together; then the whole
// set again as seen from the Earth (RefinePlanetOnSky, RefineEarthOnSky).
#pragma once

#include <array>
#include <vector>

#include "engine/orbital_elements.h"

namespace zephon::tools {

struct ReferenceTrack {
  std::vector<double> t_centuries;                  // from 1900 January 0.5, TT (CenturiesFrom1900)
  std::vector<std::array<double, 3>> position_au;   // heliocentric, of date
};

struct BodyFitSetup {
  KeplerElements start;
  std::vector<int> term_counts;    // per correction series (Y, X, Z); empty for none
  bool in_ecliptic_plane = false;  // the Earth: node and inclination stay 0
};

struct BodyFit {
  BodyElements body;
  double rms_au = 0;
  double largest_au = 0;
};

BodyFit FitBody(const BodyFitSetup& setup, const ReferenceTrack& track);

// One planet as the reference sees it from the Earth: apparent longitude and latitude
// (degrees) with the nutation in longitude at each sample.
struct SkyTrack {
  std::vector<double> t_centuries;
  std::vector<double> nutation_deg;
  std::vector<double> longitude_deg;
  std::vector<double> latitude_deg;
};

// What the program shows is the planet seen from the Earth, so the heliocentric fits
// are refined on the sky: the planet with the Earth held, or the Earth with every
// planet held. Both return the rms error in arc-seconds.
double RefinePlanetOnSky(const BodyFitSetup& setup, const SkyTrack& track, const BodyElements& earth,
                         BodyElements& planet);
double RefineEarthOnSky(const BodyFitSetup& setup, const std::vector<SkyTrack>& tracks,
                        const std::vector<BodyElements>& planets, BodyElements& earth);

}  // namespace zephon::tools
