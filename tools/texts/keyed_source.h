// The keyed source of one text library, as the writers type it (texts/natal/README.md):
//
//   # a comment line
//   @ sole.leone
//   Flowing prose, on as many lines as the writer likes; a blank line starts
//   a new text paragraph.
//
//   @@ marte.introduzione
//   Lines kept exactly as typed (blank lines too), for a paragraph whose
//   line breaks matter.
//
// A line beginning "@ " or "@@ " heads a paragraph and names its key; a line beginning
// "#" is a comment, which closes the paragraph above it: text may follow only a key
// line. Lines may end with LF or CR LF. Blank lines at either end of a
// paragraph are dropped, and so are the blanks at the end of a kept line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zephon::texts {

enum class TextForm { kFlowing, kKept };

struct SourceParagraph {
  std::string key;  // empty after a malformed key line (a fault of its own)
  TextForm form = TextForm::kFlowing;
  std::vector<std::string> lines;  // as typed, comments left out
  bool faulty = false;             // a line of it is a fault of the source
};

struct SourceFault {
  std::string key;  // the key the faulty line stands under, "-" before the first key
  std::string message;
};

struct KeyedSource {
  std::vector<SourceParagraph> paragraphs;
  std::vector<SourceFault> faults;
};

// Reads a source. A tab, a byte that is not printable ASCII, text before the first key
// or after a comment, and a malformed key line are faults, each naming its line.
KeyedSource ReadKeyedSource(std::string_view text);

}  // namespace zephon::texts
