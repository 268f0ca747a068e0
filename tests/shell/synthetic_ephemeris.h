// A small "effe.dat" for tests: only the Moon is filled in, from a function of the day.
#pragma once

#include <functional>

namespace zephon::testing {

// Writes "effe.dat" from 1 January 1900 up to day number last_day.
void WriteMoonEphemeris(long last_day, const std::function<double(long)>& moon_deg);

}  // namespace zephon::testing
