// The periodic series of the Sun and the Moon take the sine or cosine of sums of whole
// multiples of a few angles. AngleMultiples holds cos kx + i sin kx for one angle and
// |k| up to its bound, from a single sine and cosine by repeated products; a term's
// value is then a product of these, in place of a sine of the summed argument.
#pragma once

#include <array>
#include <cmath>
#include <cstdlib>

#include "common/numeric.h"

namespace zephon {

// cos a + i sin a.
struct UnitTurn {
  double cos = 1;
  double sin = 0;

  friend UnitTurn operator*(UnitTurn p, UnitTurn q) {
    return {p.cos * q.cos - p.sin * q.sin, p.sin * q.cos + p.cos * q.sin};
  }
  static UnitTurn OfDegrees(double degrees) {
    const double radians = degrees * kPi / 180.0;  // as SinDegrees and CosDegrees take it
    return {std::cos(radians), std::sin(radians)};
  }
};

template <int kLargest>
class AngleMultiples {
 public:
  explicit AngleMultiples(double degrees) {
    turns_[1] = UnitTurn::OfDegrees(degrees);
    for (int k = 2; k <= kLargest; ++k) turns_[k] = turns_[k - 1] * turns_[1];
  }
  // cos kx + i sin kx, for |k| <= kLargest.
  UnitTurn operator[](int k) const {
    const UnitTurn& turn = turns_[std::abs(k)];
    return k >= 0 ? turn : UnitTurn{turn.cos, -turn.sin};
  }

 private:
  std::array<UnitTurn, kLargest + 1> turns_{};
};

}  // namespace zephon
