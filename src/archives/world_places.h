// The world places of the new-place window's scroll bar, west to east. The texts are
// put into the boxes exactly as written here (their forms vary on purpose: "10",
// "6.00", "-.5", "00"). Zone and longitude hours(.minutes) of time, west positive;
// latitude degrees.minutes, north positive.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zephon {

struct WorldPlace {
  std::string_view place;  // Windows-1252
  std::string_view zone;
  std::string_view longitude;
  std::string_view latitude;
};

inline constexpr int kWorldScrollMinimum = -39;
inline constexpr int kWorldScrollMaximum = 38;

// Entry numbers 1 to 77 (the scroll position + 39); entry 0 has no place.
extern const std::array<WorldPlace, 77> kWorldPlaceTable;

// The place at a scroll position, nothing at -39 or outside the bar.
std::optional<WorldPlace> WorldPlaceAt(int scroll_position);

}  // namespace zephon
