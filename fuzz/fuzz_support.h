// What every fuzz target shares: a private folder to work in, and the end of the
// process when an input breaks a target's contract (a finding, as a crash is).
//
// The targets change folder: give them corpus paths that are absolute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zephon::fuzz {

// Makes a fresh temporary folder the current folder, the first time it is called in the
// process; the folder is removed when the process exits normally.
void EnterPrivateFolder();

// Writes `broken` to stderr and aborts when `holds` is false.
void Require(bool holds, std::string_view broken);

// The bytes of an input as a string.
std::string Bytes(const std::uint8_t* data, std::size_t size);

// Installs, once, a back end that answers every box with its first button (OK, Yes,
// Retry) and every input box with `typed`; reaching EndProgram is a finding.
void AnswerEveryDialog(std::string typed = "A");

// Writes `bytes` as the file `name` of the private folder.
void WriteFile(std::string_view name, std::string_view bytes);

// Copies a file that comes with the program (data/) into the private folder.
void CopyShippedFile(std::string_view name);

}  // namespace zephon::fuzz
