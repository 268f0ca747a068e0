// What every fuzz target shares: a private folder to work in, and the end of the
// process when an input breaks a target's contract (a finding, as a crash is).
//
// The targets change folder: give them corpus paths that are absolute.
#pragma once

#include <string_view>

namespace zephon::fuzz {

// Makes a fresh temporary folder the current folder, the first time it is called in the
// process; the folder is removed when the process exits normally.
void EnterPrivateFolder();

// Writes `broken` to stderr and aborts when `holds` is false.
void Require(bool holds, std::string_view broken);

}  // namespace zephon::fuzz
