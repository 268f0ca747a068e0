/*
 * Builds an ephemeris file of fixed-length daily records in which only the Moon's two bytes are
 * filled in.
 */
#include "synthetic_ephemeris.h"

#include <cmath>
#include <string>

#include "common/ephemeris_day.h"
#include "temp_folder.h"

namespace zephon::testing {

void WriteMoonEphemeris(long last_day, const std::function<double(long)>& moon_deg) {
  std::string bytes;
  for (long day = kEphemerisDayZero + 1; day <= last_day; ++day) {
    std::string record(kEphemerisRecordLength, '\0');
    // The angle is stored as hundredths of a degree in two base-255 digits, high one first: 123.45
    // gives 12345, stored as 48 and 105. The function must not return negative angles, as fmod
    // keeps their sign.
    const long hundredths = std::lround(std::fmod(moon_deg(day), 360.0) * 100.0);
    record[2] = static_cast<char>(hundredths / 255);
    record[3] = static_cast<char>(hundredths % 255);
    bytes += record;
  }
  WriteBytes("effe.dat", bytes);
}

}  // namespace zephon::testing
