// Makes the files in data/ from the reference ephemeris. Run by scripts/make-data:
//   zephon_make_data daily FOLDER       effe.dat, 1000.dat .. 1800.dat, KKK.sys
//   zephon_make_data world-map FOLDER   dati1.sys
//   zephon_make_data elements FOLDER    dati.sys, fitted; prints the accuracy reached
//   zephon_make_data reference FILE     the table of reference positions for the tests
//   zephon_make_data polar-reference FILE  the same at polar latitudes
//   zephon_make_data seconds-reference FILE  the same at clock times with seconds
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "accuracy.h"
#include "daily_files.h"
#include "element_files.h"
#include "element_fit.h"
#include "mean_elements.h"
#include "reference_ephemeris.h"
#include "reference_table.h"

namespace zephon::tools {
namespace {

constexpr double kFitFirstDay = 2378496.5;  // 1 January 1800, 0 h UT
constexpr double kFitLastDay = 2488433.5;   // 31 December 2100
constexpr double kFitStepDays = 6;

// In the order of ElementBody.
constexpr ReferenceBody kElementBodies[9] = {
    ReferenceBody::Earth,   ReferenceBody::Mercury, ReferenceBody::Venus,
    ReferenceBody::Mars,    ReferenceBody::Jupiter, ReferenceBody::Saturn,
    ReferenceBody::Uranus,  ReferenceBody::Neptune, ReferenceBody::Pluto};

ReferenceTrack TrackOf(ReferenceBody body) {
  ReferenceTrack track;
  for (double jd = kFitFirstDay; jd <= kFitLastDay; jd += kFitStepDays) {
    track.t_centuries.push_back(CenturiesFrom1900(jd));
    track.position_au.push_back(HeliocentricOfDate(body, jd));
  }
  return track;
}

std::vector<KeplerElements> PublishedElementsOfDate() {
  std::vector<KeplerElements> bodies;
  for (const PublishedMeanElements& published : kStandishElements) bodies.push_back(ElementsOfDateFrom1900(published));
  return bodies;
}

constexpr double kSkyFirstDay = 2415020.5;  // 1 January 1900, 0 h UT
constexpr double kSkyEndDay = 2488434.5;    // 1 January 2101
constexpr double kSkyStepDays = 2.13;       // the hour of the samples drifts through the day
constexpr int kSkyRounds = 2;

SkyTrack SkyTrackOf(ReferenceBody body) {
  SkyTrack track;
  for (double jd = kSkyFirstDay; jd < kSkyEndDay; jd += kSkyStepDays) {
    const ApparentPosition position = ApparentGeocentric(body, jd);
    track.t_centuries.push_back(CenturiesFrom1900(jd));
    track.nutation_deg.push_back(NutationInLongitudeDeg(jd));
    track.longitude_deg.push_back(position.longitude_deg);
    track.latitude_deg.push_back(position.latitude_deg);
  }
  return track;
}

// Alternates the Earth and the planets, each fitted with the others held.
void RefineOnSky(const std::vector<BodyFitSetup>& setups, std::vector<BodyElements>& bodies) {
  std::vector<SkyTrack> tracks;
  for (int index = 1; index < 9; ++index) tracks.push_back(SkyTrackOf(kElementBodies[index]));
  for (int round = 1; round <= kSkyRounds; ++round) {
    const std::vector<BodyElements> planets(bodies.begin() + 1, bodies.end());
    std::printf("round %d: Earth on the sky, rms %.2f arc-seconds\n", round,
                RefineEarthOnSky(setups[0], tracks, planets, bodies[0]));
    for (int index = 1; index < 9; ++index)
      std::printf("round %d: %-8s on the sky, rms %.2f arc-seconds\n", round, kStandishElements[index].body,
                  RefinePlanetOnSky(setups[index], tracks[index - 1], bodies[0], bodies[index]));
    std::fflush(stdout);
  }
}

OrbitalElementsTable TableOf(const std::vector<BodyElements>& bodies) {
  OrbitalElementsTable table;
  for (std::size_t body = 0; body < bodies.size(); ++body) table.bodies[body] = bodies[body];
  return table;
}

void MakeElementFile(const std::filesystem::path& folder) {
  const std::vector<KeplerElements> published = PublishedElementsOfDate();
  std::vector<BodyElements> bodies;
  std::vector<BodyFitSetup> setups;
  for (int index = 0; index < 9; ++index) {
    BodyFitSetup setup;
    setup.start = published[index];
    setup.term_counts = CorrectionTermCounts(static_cast<ElementBody>(index));
    if (kElementBodies[index] == ReferenceBody::Earth) {
      // In the ecliptic of date the Earth's orbit has no node: its longitude of
      // perihelion goes whole into the argument of perihelion.
      setup.in_ecliptic_plane = true;
      const ElementPolynomial node = setup.start.ascending_node_deg;
      ElementPolynomial& perihelion = setup.start.perihelion_argument_deg;
      perihelion = {perihelion.a0 + node.a0, perihelion.a1 + node.a1, perihelion.a2 + node.a2};
      setup.start.ascending_node_deg = {};
      setup.start.inclination_deg = {};
    }
    const BodyFit fit = FitBody(setup, TrackOf(kElementBodies[index]));
    std::printf("%-8s heliocentric fit 1800-2100: rms %.3g AU, largest %.3g AU\n",
                kStandishElements[index].body, fit.rms_au, fit.largest_au);
    std::fflush(stdout);
    bodies.push_back(fit.body);
    setups.push_back(setup);
  }
  std::printf("Before the refinement on the sky:\n");
  PrintGeocentricAccuracy(TableOf(bodies), 1900, 2101);
  RefineOnSky(setups, bodies);
  // The figures come from the file as the program reads it back.
  const OrbitalElementsTable table = WriteElementFile(folder / "dati.sys", bodies);
  PrintGeocentricAccuracy(table, 1900, 2101);
  PrintGeocentricAccuracy(table, 1800, 1900);
}

void MakeWorldMapFile(const std::filesystem::path& folder) {
  const std::vector<KeplerElements> published = PublishedElementsOfDate();
  WriteWorldMapElementFile(folder / "dati1.sys", published);
  std::vector<BodyElements> bodies(published.size());
  for (std::size_t body = 0; body < published.size(); ++body) bodies[body].kepler = published[body];
  PrintGeocentricAccuracy(TableOf(bodies), 1900, 2101);
}

int Usage() {
  std::fprintf(stderr,
               "usage: zephon_make_data daily|world-map|elements FOLDER"
               " | reference|polar-reference|seconds-reference FILE\n");
  return 2;
}

}  // namespace
}  // namespace zephon::tools

int main(int argc, char** argv) {
  using namespace zephon::tools;
  if (argc != 3) return Usage();
  OpenReferenceEphemeris();
  const std::string command = argv[1];
  const std::filesystem::path target = argv[2];
  if (command == "daily") {
    WriteDailyEphemeris(target);
    WriteCenturyFiles(target);
    WriteChironFile(target);
  } else if (command == "world-map") {
    MakeWorldMapFile(target);
  } else if (command == "elements") {
    MakeElementFile(target);
  } else if (command == "reference") {
    WriteReferenceTable(target);
  } else if (command == "polar-reference") {
    WritePolarReferenceTable(target);
  } else if (command == "seconds-reference") {
    WriteSecondsReferenceTable(target);
  } else {
    return Usage();
  }
  return 0;
}
