#include "wheel/body_placement.h"

#include <cmath>
#include <utility>

namespace zephon {

namespace {
constexpr int kLevels = 6;
constexpr double kLevelOffsets[kLevels + 1] = {0, 0, 15, 30, 45, 60, 0};  // by level 1-6
constexpr double kFreeLevel = -400;
constexpr double kRunReach_deg = 6;
constexpr double kAcrossAriesReach_deg = 5;
constexpr double kAcrossAriesOffset = 30;
constexpr double kFanSpacing_deg = 10;
}  // namespace

SortedBodies SortBodies(const SlotLongitudes& pointLongitudes) {
  SortedBodies bodies;
  for (int k = 1; k <= kWheelBodies; ++k) {
    bodies.wheelWork[k] = pointLongitudes[k];
    bodies.sortOrder[k] = k;
  }
  // A stable exchange sort: equal longitudes keep their slot order.
  for (int n = kWheelBodies; n >= 1; --n)
    for (int j = 1; j < n; ++j)
      if (bodies.wheelWork[j] > bodies.wheelWork[j + 1]) {
        std::swap(bodies.wheelWork[j], bodies.wheelWork[j + 1]);
        std::swap(bodies.sortOrder[j], bodies.sortOrder[j + 1]);
      }
  return bodies;
}

std::array<double, kWheelBodies + 1> StackingOffsets(const SortedBodies& bodies) {
  const auto& w = bodies.wheelWork;
  std::array<double, kWheelBodies + 1> offsets{};
  std::array<double, kLevels + 1> last_at_level;  // longitude of the last body per level
  last_at_level.fill(kFreeLevel);
  int level = 1;
  for (int k = 2; k <= kWheelBodies; ++k) {
    if (k == kWheelBodies && std::fabs(w[1] + 360 - w[k]) <= kAcrossAriesReach_deg) {
      offsets[k] = kAcrossAriesOffset;
      continue;
    }
    // The run's first body lies `level` places back; a level that has climbed as far
    // as this body starts the count again.
    if (level >= k) level = 1;
    if (std::fabs(w[k] - w[k - level]) > kRunReach_deg) {
      offsets[k] = 0;
      level = 1;
      continue;
    }
    ++level;
    while (level < kLevels && std::fabs(last_at_level[level] - w[k]) <= kRunReach_deg) ++level;
    offsets[k] = kLevelOffsets[level];
    last_at_level[level] = w[k];
    if (level == kLevels) level = 1;
  }
  return offsets;
}

std::array<double, kWheelBodies + 1> FannedLongitudes(const SortedBodies& bodies) {
  const auto& w = bodies.wheelWork;
  std::array<double, kWheelBodies + 1> fanned = w;
  int run = 0;
  for (int k = 2; k <= kWheelBodies; ++k) {
    if (w[k] - fanned[k - 1] < kFanSpacing_deg) {
      fanned[k] = w[k - 1 - run] + kFanSpacing_deg * (run + 1);
      ++run;
    } else {
      run = 0;
    }
  }
  return fanned;
}

}  // namespace zephon
