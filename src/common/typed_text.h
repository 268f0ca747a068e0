// Names and places as the operator typed them, before the program stores or accepts
// them. The files are written in Windows-1252: a typographic sign it lacks (a hyphen, a
// minus, a prime) takes its plain form, and a letter it lacks (Greek, Cyrillic...) would
// be written "?" in the archives, the job, the listings and the prints. The operator
// learns both, with the characters named, before anything is written.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/controls.h"

namespace zephon {

struct TypedTextBox {
  std::string_view what;  // as the message names it: "il nome", "la localit\xE0"
  platform::TextBox* box;
};

// Tells what Windows-1252 changes in the boxes shown. Lost letters are asked about: true
// to go on with them written "?", false (the focus then in the first such box) to correct
// them. Signs given their plain form are only told.
bool AcceptTypedText(std::initializer_list<TypedTextBox> boxes);

}  // namespace zephon
