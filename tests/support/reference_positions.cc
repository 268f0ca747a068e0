/*
 * Reads a table row by row, giving up with an empty result at the first bad row, so a test does
 * not run on part of a table.
 */
#include "reference_positions.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace zephon::testing {

std::vector<ReferenceMoment> LoadReferencePositions(const char* file_name) {
  std::ifstream in(std::string(ZEPHON_TEST_DATA_DIR) + "/" + file_name);
  std::vector<ReferenceMoment> moments;
  // The file's name decides the row layout. In the other tables `second` stays 0; reading it there
  // would shift the later fields by one.
  const bool with_seconds = std::string(file_name) == kSecondsReferencePositionsFile;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    ReferenceMoment m;
    fields >> m.jd_ut >> m.year >> m.month >> m.day >> m.hour >> m.minute;
    if (with_seconds) fields >> m.second;
    fields >> m.latitude_deg >> m.east_longitude_deg;
    for (double& value : m.longitude_deg) fields >> value;
    // One check is enough, as a failed read makes the later ones fail too.
    if (!fields) {
      ADD_FAILURE() << "unreadable reference row: " << line;
      return {};
    }
    moments.push_back(m);
  }
  // A file that could not be opened also ends here, with no lines read.
  if (moments.empty()) ADD_FAILURE() << "no reference positions in " << ZEPHON_TEST_DATA_DIR << "/" << file_name;
  return moments;
}

}  // namespace zephon::testing
