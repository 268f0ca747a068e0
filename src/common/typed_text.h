// Names and places as the operator typed them, before the program stores or accepts
// them. The files are written in Windows-1252: a typographic sign it lacks (a hyphen, a
// minus, a prime) takes its plain form, and a letter it lacks (Greek, Cyrillic...) would
// be written "?" in the archives, the job, the listings and the prints. The operator
// learns both, with the characters named, before anything is written, once for each
// text typed.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"

namespace zephon {

struct TypedTextBox {
  std::string_view what;  // as the message names it: "il nome", "la localit\xE0"
  platform::TextBox* box;
};

// The checks of one window's boxes (the input window's store buttons and CONTINUA, the
// new-place window's M and CONTINUA): a box whose text the operator has already been
// told of, and accepted, is not told again at the next button; a text typed anew is.
class TypedTextChecks {
 public:
  // Tells what Windows-1252 changes in the boxes shown. Lost letters are asked about:
  // true to go on with them written "?", false (the focus then in the first such box)
  // to correct them. Signs given their plain form are only told.
  bool Accept(std::initializer_list<TypedTextBox> boxes);

 private:
  // A box's text as accepted, with what its conversion changed.
  struct Accepted {
    const platform::TextBox* box;
    std::string text, lost, folded;
  };
  bool AlreadyAccepted(const platform::TextBox& box) const;
  std::vector<Accepted> accepted_;
};

}  // namespace zephon
