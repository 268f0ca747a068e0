/*
 * Splits a writer's text into keyed paragraphs and a list of faults. ReadKeyedSource cuts the text
 * at each LF and passes the lines, in order, to one SourceReader. The reader's state is the last
 * paragraph in its list, which takes the lines that come, and a flag telling whether a comment has
 * closed it. A fault is noted and reading goes on, so one pass reports the faults of the whole
 * text. Finish moves the result out and so comes last, once.
 */
#include "keyed_source.h"

#include <cstdio>

#include "line_rules.h"

namespace zephon::texts {
namespace {

constexpr std::string_view kFlowingMark = "@ ";
constexpr std::string_view kKeptMark = "@@ ";
constexpr char kCommentMark = '#';

bool IsKeyCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-'; }

bool IsValidKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!IsKeyCharacter(c)) return false;
  return true;
}

std::string WithoutTrailingBlanks(std::string_view line) {
  const auto last = line.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(line.substr(0, last + 1));
}

// The fault of a line's bytes, or empty: tabs and anything outside printable ASCII.
std::string ByteFault(std::string_view line, int line_number) {
  for (char c : line) {
    // Where char is signed, byte 0xE8 would widen to a negative int and print as FFFFFFE8; the
    // cast keeps it at 0xE8.
    const auto code = static_cast<unsigned char>(c);
    // Tested before the range below, which would also catch a tab (0x09) but give it the less
    // helpful message.
    if (c == '\t') return "line " + std::to_string(line_number) + ": a tab; use blanks";
    if (code < 0x20 || code > 0x7E) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", code);
      return "line " + std::to_string(line_number) + ": byte " + hex +
             " is not printable ASCII; write accents as apostrophes (e', piu')";
    }
  }
  return {};
}

void DropBlankEnds(std::vector<std::string>& lines) {
  while (!lines.empty() && IsBlankLine(lines.back())) lines.pop_back();
  std::size_t first = 0;
  while (first < lines.size() && IsBlankLine(lines[first])) ++first;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
}

class SourceReader {
 public:
  void ReadLine(std::string_view line, int line_number) {
    // The CR goes first: it is below 0x20, so ByteFault would otherwise refuse each line of a CR
    // LF source.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Comments are passed over before the byte check, so they may hold accents and tabs.
    if (!line.empty() && line.front() == kCommentMark) {
      after_comment_ = true;
      return;
    }
    if (std::string fault = ByteFault(line, line_number); !fault.empty()) {
      if (!source_.paragraphs.empty()) source_.paragraphs.back().faulty = true;
      Fault(std::move(fault));
      return;
    }
    // Any line beginning with "@" counts as a key line, so "@sole" is reported as malformed and
    // not taken for prose.
    if (!line.empty() && line.front() == '@') {
      StartParagraph(line, line_number);
      return;
    }
    if (source_.paragraphs.empty()) {
      if (!IsBlankLine(line)) Fault("line " + std::to_string(line_number) + ": text before the first key");
      return;
    }
    if (after_comment_ && !IsBlankLine(line)) {
      // A comment closes the paragraph above it: a text line below one is a comment that
      // lost its "#", and would otherwise print at the end of that paragraph.
      Fault("line " + std::to_string(line_number) + ": text after a comment, under no key (a comment without \"#\"?)");
      return;
    }
    SourceParagraph& paragraph = source_.paragraphs.back();
    paragraph.lines.push_back(paragraph.form == TextForm::kKept ? WithoutTrailingBlanks(line) : std::string(line));
  }

  KeyedSource Finish() {
    for (SourceParagraph& paragraph : source_.paragraphs) DropBlankEnds(paragraph.lines);
    return std::move(source_);
  }

 private:
  void Open(std::string key, TextForm form) {
    after_comment_ = false;
    SourceParagraph& paragraph = source_.paragraphs.emplace_back();
    paragraph.key = std::move(key);
    paragraph.form = form;
  }

  void StartParagraph(std::string_view line, int line_number) {
    TextForm form = TextForm::kFlowing;
    std::string_view key;
    if (line.starts_with(kKeptMark)) {
      form = TextForm::kKept;
      key = line.substr(kKeptMark.size());
    } else if (line.starts_with(kFlowingMark)) {
      key = line.substr(kFlowingMark.size());
    }
    // Blanks after the key are forgiven; a second blank before it stays in the key and makes it
    // invalid. A line with neither mark arrives here with an empty key, which is invalid too.
    const std::string trimmed_key = WithoutTrailingBlanks(key);
    if (!IsValidKey(trimmed_key)) {
      // Its lines still belong to it, so they are not taken for the paragraph before.
      Open("", form);
      // Reported after Open, so Fault sees the empty key and files this under "-", not under the
      // paragraph before.
      Fault("line " + std::to_string(line_number) +
            ": a key line is '@ key' or '@@ key', the key of lower-case letters, digits, '.' and '-'");
      return;
    }
    Open(trimmed_key, form);
  }

  void Fault(std::string message) {
    const std::string key =
        source_.paragraphs.empty() || source_.paragraphs.back().key.empty() ? "-" : source_.paragraphs.back().key;
    source_.faults.push_back({key, std::move(message)});
  }

  KeyedSource source_;
  bool after_comment_ = false;  // since the last key line
};

}  // namespace

KeyedSource ReadKeyedSource(std::string_view text) {
  SourceReader reader;
  int line_number = 0;
  while (!text.empty()) {
    // Without a last LF, substr takes the rest and the loop breaks; with one, the text runs empty
    // and no extra line is read.
    const auto end = text.find('\n');
    ++line_number;
    reader.ReadLine(text.substr(0, end), line_number);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return reader.Finish();
}

}  // namespace zephon::texts
