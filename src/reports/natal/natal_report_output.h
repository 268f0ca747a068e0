// What the natal reports share while they print: the libraries of the one report (each
// read once), the report's paragraph printer on the report channel, and its fixed lines.
// A library that cannot be read prints nothing and the report goes on; at its end the
// operator is told, in one box, which files were missing. A report prints each library
// paragraph once: a request for one it printed already prints nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/system_state.h"
#include "common/text_library.h"

namespace zephon {

class NatalReportOutput {
 public:
  // `options` make the report's printer (".CHI" after every name for the portrait).
  NatalReportOutput(SystemState& state, ParagraphPrinterOptions options);

  // Paragraph `number` of library `name`; nothing for 0, nor for a paragraph printed
  // already.
  void Print(std::string_view name, int number);
  // The same, each line of the paragraph passing through `line_hook` (ParagraphPrinterOptions).
  void PrintRewriting(std::string_view name, int number,
                      std::function<void(int line_in_paragraph, std::string& line)> line_hook);
  // One fixed line of the report.
  void PrintLine(std::string_view line = {});
  // Where the last Print stopped reading (ParagraphPrinter::stopLine).
  const std::optional<std::string>& StopLine() const { return printer_.stopLine(); }

  // Tells the operator which libraries could not be read, when any.
  void TellMissingLibraries() const;

 private:
  bool FirstPrinting(std::string_view name, int number);

  SystemState& state_;
  ParagraphPrinterOptions options_;
  std::vector<std::string> missing_;
  ReportLibraries libraries_;
  ParagraphPrinter printer_;
};

// The job record at currentRecord, with programCode set again from its columns 1-3;
// blanks when the record cannot be read.
std::string ReadReportRecord(SystemState& state);

}  // namespace zephon
