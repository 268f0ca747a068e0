// A small, plausible element table for tests: near-circular orbits close to the real
// ones, with correction series of the right shape.
#pragma once

#include "engine/orbital_elements.h"

namespace zephon::testing {

OrbitalElementsTable SyntheticElementTable();

}  // namespace zephon::testing
