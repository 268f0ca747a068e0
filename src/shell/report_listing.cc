/*
 * Does the text work on report lines for the viewer and the printout: reading, searching, finding
 * the subject's name and saving. Stored lines keep their "++" marks; ShownLine replaces them for
 * display, while WriteSavedReport writes the lines just as it gets them.
 */
#include "shell/report_listing.h"

#include "common/file_channels.h"
#include "common/text_case.h"
#include "platform/files.h"

namespace zephon {
namespace {

constexpr std::size_t kSubjectNameColumn = 10;  // 0-based: the 11th character
constexpr char kFormFeed = '\f';

}  // namespace

ShownReportLine ShownLine(std::string_view line) {
  if (!line.starts_with(kBoldMark)) return {std::string(line), false};
  // Two blanks for the two characters of the mark keep the columns aligned: "++Sole" becomes "
  // Sole".
  return {"  " + std::string(line.substr(kBoldMark.size())), true};
}

ReportLines ReadReportLines(platform::FileChannels& files, int channel) {
  ReportLines lines;
  while (std::optional<std::string> line = files.LineInput(channel)) lines.push_back(std::move(*line));
  return lines;
}

std::optional<std::size_t> FindLineHolding(const ReportLines& lines, std::string_view text,
                                           std::size_t from) {
  // An empty key would otherwise be found in the first line looked at.
  if (text.empty()) return std::nullopt;
  const std::string key = UpperCase1252(text);
  for (std::size_t i = from; i < lines.size(); ++i) {
    if (UpperCase1252(lines[i]).find(key) != std::string::npos) return i;
  }
  return std::nullopt;
}

std::optional<std::string> SubjectNameOfReport(const ReportLines& lines) {
  for (const std::string& line : lines) {
    if (line.find(kSubjectMark) == std::string::npos) continue;
    // The column is fixed, wherever the mark stands in the line. "Soggetto: " fills columns 0 to
    // 9, so "Soggetto: Anna" gives "Anna"; a line that ends there gives an empty name, not a
    // missing one.
    const std::string_view rest =
        line.size() > kSubjectNameColumn ? std::string_view(line).substr(kSubjectNameColumn) : "";
    return TrimBlanks(rest);
  }
  return std::nullopt;
}

void WriteSavedReport(platform::FileChannels& files, std::string_view file_name,
                      const ReportLines& lines) {
  files.Open(kSavedReportChannel, file_name, platform::OpenMode::Output);
  for (const std::string& line : lines) {
    files.PrintLine(kSavedReportChannel, line);
    if (line.find(kListingEndMark) != std::string::npos) {
      files.PrintLine(kSavedReportChannel, std::string(1, kFormFeed));
    }
  }
  files.Close(kSavedReportChannel);
}

}  // namespace zephon
