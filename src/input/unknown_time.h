// An "N" typed into the birth time means that the time is not known: the chart is then
// computed for noon at Greenwich, without houses. A return needs its houses, so while a
// return is being entered the "N" is refused.
#pragma once

#include <string_view>

namespace zephon {

inline constexpr std::string_view kUnknownTimeRefusal =
    "Non \xE8 possibile generare un grafico non domificato";

// The conventional time and place of a chart without a known birth time.
struct UnknownTimeFill {
  static constexpr std::string_view kHour = "12";
  static constexpr std::string_view kMinutes = "00";
  static constexpr std::string_view kSeconds = "00";
  static constexpr std::string_view kPlace = "Greenwich";
  static constexpr std::string_view kZone = "00.00";
  static constexpr std::string_view kLongitude = "00.00";
  static constexpr std::string_view kLatitude = "51.29";
  static constexpr std::string_view kTimeFlag = "N";
};

enum class UnknownTimeAction {
  None,    // no "N" that counts
  Refuse,  // show kUnknownTimeRefusal; the "N" stays in its box
  Fill,    // fill UnknownTimeFill and mark the chart
};

// `houses_required` is 1 while a return is entered. An "N" in the hour box counts only
// for the programs that draw or plot the chart itself (ProgramTraits::chartProgram).
UnknownTimeAction DecideUnknownTime(int houses_required, int program_code, std::string_view hour,
                                    std::string_view minutes, std::string_view seconds);

}  // namespace zephon
