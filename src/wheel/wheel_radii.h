// The rings of the two wheel styles, in drawing units from the wheel's centre; the
// one-chart and the two-chart wheels of a style share them.
#pragma once

namespace zephon {

namespace plain_radii {
inline constexpr double kInnerRing = 65;  // also where the aspect lines end
inline constexpr double kSignGlyphs = 88;
inline constexpr double kTickInner = 106;
inline constexpr double kOuterRing = 111;
inline constexpr double kBodyTickOuter = 116;
inline constexpr double kStackBase = 145;  // body glyphs at stacking level 1
inline constexpr double kCuspTickOuter = 123;  // house cusp ticks run from the outer ring to here
}  // namespace plain_radii

namespace house_band_radii {
inline constexpr double kHouseCircle = 40;
inline constexpr double kHouseNumbers = 65;
inline constexpr double kBodyCircle = 90;  // also where the aspect lines end
inline constexpr double kPointerOuter = 95;
inline constexpr double kFannedGlyphs = 105;
inline constexpr double kZodiacInner = 120;
inline constexpr double kSignGlyphs = 132;
inline constexpr double kTickInner = 145;
inline constexpr double kZodiacOuter = 150;
inline constexpr double kCuspTickOuter = 157;   // outer cusp ticks run from the zodiac ring to here
inline constexpr double kAngleTickOuter = 160;  // the angles' doubled lines likewise
}  // namespace house_band_radii

}  // namespace zephon
