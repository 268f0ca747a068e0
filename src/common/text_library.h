// Text libraries: the plain files of numbered paragraphs that the reports and the
// forecasts copy into the report file.
//
// A library is read line by line (CR LF, LF or CR). A line whose first four characters
// are exactly "FINE" is a separator: it closes a paragraph and is never printed; what
// follows the four letters is ignored. Paragraph 1 is the lines before the first
// separator, paragraph n the lines after the (n-1)-th; two separators in a row close an
// empty paragraph that keeps its number. Paragraphs are found by position alone.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace zephon {

bool IsSeparatorLine(std::string_view line);

// One library in memory, split into its paragraphs.
class TextLibrary {
 public:
  explicit TextLibrary(std::string_view file_text);

  // The lines of paragraph `number` (from 1), without line ends. None for 0, for a
  // negative number and for a number beyond the last paragraph.
  std::span<const std::string> Paragraph(int number) const;
  int ParagraphCount() const { return static_cast<int>(paragraphs_.size()); }

 private:
  std::vector<std::vector<std::string>> paragraphs_;
};

// The message that tells the operator a library cannot be read.
std::string MissingLibraryMessage(std::string_view file_name);
// The same for the libraries of one report, named in the order given; one name gives
// the message above.
std::string MissingLibraryMessage(std::span<const std::string> file_names);

// The libraries of one report: each file is read once, the first time it is asked for,
// and kept until the report ends. A file that cannot be read is told once, through
// `on_missing`, and every request of it prints nothing. The report also keeps here which
// paragraphs it has printed, so that it prints each one once.
class ReportLibraries {
 public:
  using MissingHandler = std::function<void(std::string_view file_name)>;

  // By default the operator reads MissingLibraryMessage in a message box.
  ReportLibraries();
  explicit ReportLibraries(MissingHandler on_missing);

  // The library named `file_name` (found without regard to case), or nullptr.
  const TextLibrary* Find(std::string_view file_name);
  // True when every library named can be read; each one that cannot is told.
  bool AllReadable(std::span<const std::string_view> file_names);

  // True the first time the report asks for paragraph `number` of the library (its name
  // compared without regard to case), false ever after: a paragraph the reader has just
  // read, printed again under another heading, is left out. A number below 1 names no
  // paragraph and is always true, so the lines around it stay as they were.
  bool FirstPrinting(std::string_view file_name, int number);

 private:
  MissingHandler on_missing_;
  std::map<std::string, std::optional<TextLibrary>> loaded_;  // by name in capitals
  std::set<std::pair<std::string, int>> printed_;             // by name in capitals
};

struct ParagraphPrinterOptions {
  // Added to each requested name to make the file name (".CHI"); empty: the name as asked.
  std::string file_suffix = {};
  // Prints one empty line after every request, a request for paragraph 0 included.
  bool empty_line_after_request = false;
  // A request for paragraph 0 still looks its library up, so that a missing one is told
  // like any other; nothing of it is printed.
  bool paragraph_zero_finds_library = false;
  // Sees each line before it is printed, with its place in the paragraph (from 1), and
  // may rewrite it.
  std::function<void(int line_in_paragraph, std::string& line)> line_hook = nullptr;
  // Prints one empty line right after this line of the paragraph (from 1); 0: none.
  int empty_line_after_line = 0;
};

// Copies paragraphs of the libraries into a report channel, each line as it stands,
// with nothing before or after it but what the options add.
class ParagraphPrinter {
 public:
  ParagraphPrinter(platform::FileChannels& files, int report_channel, ReportLibraries& libraries,
                   ParagraphPrinterOptions options = {});

  // Prints paragraph `number` of library `name`; returns the lines of the paragraph printed.
  int Print(std::string_view name, int number);

  // Every line printed by this printer so far, the empty lines it adds excluded.
  int printedLines() const { return printed_lines_; }

  // The line at which the last request's reading stopped: the first line after the
  // paragraph printed that is not a separator, so the first line of the next paragraph
  // that has one. Nothing when no such line follows, or the request was for paragraph 0
  // or found no library.
  const std::optional<std::string>& stopLine() const { return stop_line_; }

 private:
  platform::FileChannels& files_;
  int report_channel_;
  ReportLibraries& libraries_;
  ParagraphPrinterOptions options_;
  int printed_lines_ = 0;
  std::optional<std::string> stop_line_;
};

}  // namespace zephon
