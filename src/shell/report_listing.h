// The lines of a report as the report viewer holds them, and what the viewer does
// with them: search for a text, save them as a text file named after the subject.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

using ReportLines = std::vector<std::string>;

inline constexpr std::string_view kSubjectMark = "Soggetto: ";
// A line that begins with it prints in bold, the mark itself as two blanks.
inline constexpr std::string_view kBoldMark = "++";
inline constexpr std::string_view kListingEndMark = "**Nodo lunare:";
inline constexpr std::string_view kSavedReportExtension = ".txt";
// The name a report is saved under when its subject's name leaves nothing usable.
inline constexpr std::string_view kDefaultReportBaseName = "rapporto";

// A report line as the operator reads it, on the screen as on paper: a leading bold
// mark becomes two blanks and makes the line bold.
struct ShownReportLine {
  std::string text;
  bool bold = false;
};
ShownReportLine ShownLine(std::string_view line);

// Reads a text file line by line (without line ends) from the channel it is open on.
ReportLines ReadReportLines(platform::FileChannels& files, int channel);

// The first line from `from` on that holds `text` without regard to capitals;
// nothing when none does or `text` is empty.
std::optional<std::size_t> FindLineHolding(const ReportLines& lines, std::string_view text,
                                           std::size_t from);

// The subject's name for the saved file: the first line holding "Soggetto: ", from its
// 11th character on, without blanks at either end. Nothing when no line holds it.
std::optional<std::string> SubjectNameOfReport(const ReportLines& lines);

// Writes the lines to `file_name`, each ended by CR LF, with a line holding only a
// form feed after each line that closes a chart listing.
void WriteSavedReport(platform::FileChannels& files, std::string_view file_name,
                      const ReportLines& lines);

}  // namespace zephon
