// The "DORODIZ" source of the research window: a dBASE III+ collection of birth data
// turned into the job file "fileci", one job record of program 23 per record of the
// table, deleted records included, in file order.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "common/system_state.h"

namespace zephon {

// Imports the file at `path` (a full path, never created). On success "fileci" holds one
// record per record of the table and state.counts.totalCharts their number, and nothing is
// returned. A file that is missing, damaged, foreign or empty is refused before anything
// is read from its records: the message is returned ("Il file PATH non contiene record"),
// "fileci" is left empty and totalCharts 0; a file that is no table, or a damaged one,
// sounds the warning too. A record whose coordinates no notation reads refuses the whole
// file alike, the message naming the record and the field.
std::optional<std::string> ImportDbfBirthFile(SystemState& state, std::string_view path);

// The same over the bytes of a file of `size` bytes (tests, fuzzing); `path` only names
// the file in the messages.
std::optional<std::string> ImportDbfBirthFile(SystemState& state, std::istream& bytes, std::int64_t size,
                                              std::string_view path);

}  // namespace zephon
