// The radii of the two one-chart wheel styles, in drawing units from the centre; the
// wheel on the window and on paper share them.
#pragma once

namespace zephon {

namespace plain_radii {
inline constexpr double kInnerRing = 65;  // also where the aspect lines end
inline constexpr double kSignGlyphs = 88;
inline constexpr double kTickInner = 106;
inline constexpr double kOuterRing = 111;
inline constexpr double kBodyTickOuter = 116;
inline constexpr double kCuspTickOuter = 123;
inline constexpr double kBodyGlyphs = 145;  // level 1; the stacking adds its offset
}  // namespace plain_radii

namespace house_band_radii {
inline constexpr double kHouseCircle = 40;
inline constexpr double kHouseNumbers = 65;
inline constexpr double kBodyCircle = 90;  // also where the aspect lines end
inline constexpr double kPointerOuter = 95;
inline constexpr double kBodyGlyphs = 105;
inline constexpr double kZodiacInner = 120;
inline constexpr double kSignGlyphs = 132;
inline constexpr double kTickInner = 145;
inline constexpr double kZodiacOuter = 150;
inline constexpr double kCuspTickOuter = 157;
inline constexpr double kAngleTickOuter = 160;
}  // namespace house_band_radii

}  // namespace zephon
