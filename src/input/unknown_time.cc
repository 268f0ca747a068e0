/*
 * Decides from the texts of the three time boxes whether an "N" is refused, filled in for or
 * ignored; nothing is changed here, the caller carries out the action.
 */
#include "input/unknown_time.h"

#include "common/program_table.h"

namespace zephon {
namespace {

bool HoldsN(std::string_view text) {
  return text.find('N') != std::string_view::npos || text.find('n') != std::string_view::npos;
}

}  // namespace

UnknownTimeAction DecideUnknownTime(int houses_required, int program_code, std::string_view hour,
                                    std::string_view minutes, std::string_view seconds) {
  if (houses_required != 0)
    return HoldsN(hour) || HoldsN(minutes) || HoldsN(seconds) ? UnknownTimeAction::Refuse
                                                              : UnknownTimeAction::None;
  // With another program, "N" as the hour beside "30" and "00" gives None.
  const bool hour_counts = TraitsOf(program_code).chartProgram;
  if (HoldsN(minutes) || HoldsN(seconds) || (hour_counts && HoldsN(hour)))
    return UnknownTimeAction::Fill;
  return UnknownTimeAction::None;
}

}  // namespace zephon
