/*
 * Splits library files into numbered paragraphs, keeps them in memory for one report and copies
 * chosen paragraphs to the report channel. ParagraphPrinter::Print asks ReportLibraries::Find for
 * the library, which is loaded on the first request, and then takes the lines from
 * TextLibrary::Paragraph. The printer holds references to the channels and the libraries, so both
 * must outlive it. Print does not consult FirstPrinting: a caller that wants no repeats must ask
 * it before printing.
 */
#include "common/text_library.h"

#include "common/text_case.h"
#include "platform/dialogs.h"

namespace zephon {

// "FINESTRA" separates too, while "fine", " FINE" and a line shorter than four characters are
// ordinary text.
bool IsSeparatorLine(std::string_view line) { return line.substr(0, 4) == "FINE"; }

TextLibrary::TextLibrary(std::string_view file_text) {
  // Paragraph 1 exists before any line is read, so back() is valid and an empty file still counts
  // one empty paragraph. The lines A, FINE, FINE, B give {A}, {} and {B}.
  paragraphs_.emplace_back();
  for (const std::string_view line : SplitTextLines(file_text)) {
    if (IsSeparatorLine(line)) {
      paragraphs_.emplace_back();
    } else {
      paragraphs_.back().emplace_back(line);
    }
  }
}

std::span<const std::string> TextLibrary::Paragraph(int number) const {
  if (number < 1 || number > ParagraphCount()) return {};
  return paragraphs_[static_cast<std::size_t>(number - 1)];
}

std::string MissingLibraryMessage(std::string_view file_name) {
  return "Manca il file \"" + std::string(file_name) +
         "\": i testi che ne dipendono non vengono stampati.";
}

std::string MissingLibraryMessage(std::span<const std::string> file_names) {
  if (file_names.size() == 1) return MissingLibraryMessage(file_names.front());
  std::string names;
  for (const std::string& name : file_names) names += (names.empty() ? "\"" : ", \"") + name + "\"";
  return "Mancano i file " + names + ": i testi che ne dipendono non vengono stampati.";
}

ReportLibraries::ReportLibraries()
    : ReportLibraries([](std::string_view file_name) { platform::MsgBox(MissingLibraryMessage(file_name)); }) {}

ReportLibraries::ReportLibraries(MissingHandler on_missing) : on_missing_(std::move(on_missing)) {}

const TextLibrary* ReportLibraries::Find(std::string_view file_name) {
  const std::string key = UpperCase1252(file_name);
  auto found = loaded_.find(key);
  if (found == loaded_.end()) {
    std::optional<std::string> text;
    // A name that is not acceptable is never opened and counts as a file that cannot be read.
    if (platform::IsAcceptableFileName(file_name)) text = platform::ReadWholeFile(file_name);
    // A failure is stored as an empty entry, so later requests neither read the file nor tell the
    // operator again. Map entries stay in place as others are added, so a returned pointer holds
    // for the life of this object.
    found = loaded_.emplace(key, text ? std::optional<TextLibrary>(TextLibrary(*text)) : std::nullopt).first;
    if (!text) on_missing_(file_name);
  }
  return found->second ? &*found->second : nullptr;
}

bool ReportLibraries::AllReadable(std::span<const std::string_view> file_names) {
  bool all = true;
  // Find stands left of the && so that it runs for every name; the other way round, the files
  // after the first missing one would not be told.
  for (std::string_view name : file_names) all = (Find(name) != nullptr) && all;
  return all;
}

bool ReportLibraries::FirstPrinting(std::string_view file_name, int number) {
  // A number below 1 returns before anything is recorded; otherwise emplace reports true only for
  // a pair not yet in the set.
  return number < 1 || printed_.emplace(UpperCase1252(file_name), number).second;
}

ParagraphPrinter::ParagraphPrinter(platform::FileChannels& files, int report_channel,
                                   ReportLibraries& libraries, ParagraphPrinterOptions options)
    : files_(files), report_channel_(report_channel), libraries_(libraries), options_(std::move(options)) {}

int ParagraphPrinter::Print(std::string_view name, int number) {
  int printed = 0;
  // Cleared first, so that a request that finds nothing does not keep the previous request's line.
  stop_line_.reset();
  if (number != 0 || options_.paragraph_zero_finds_library) {
    if (const TextLibrary* library = libraries_.Find(std::string(name) + options_.file_suffix)) {
      // The line is a copy, so the hook can rewrite it without changing the library kept for later
      // requests.
      for (std::string line : library->Paragraph(number)) {
        ++printed;
        if (options_.line_hook) options_.line_hook(printed, line);
        files_.PrintLine(report_channel_, line);
        if (printed == options_.empty_line_after_line) files_.PrintLine(report_channel_);
      }
      // Separators in a row are read past: the reading stops at the next line of text.
      for (int next = number + 1; number > 0 && next <= library->ParagraphCount() && !stop_line_; ++next) {
        // After printing paragraph 2, with 3 empty and 4 starting with "X", the stop line is "X".
        const std::span<const std::string> lines = library->Paragraph(next);
        if (!lines.empty()) stop_line_ = lines.front();
      }
    }
  }
  // Stands outside the library branch, so the empty line also follows a missing library.
  if (options_.empty_line_after_request) files_.PrintLine(report_channel_);
  printed_lines_ += printed;
  return printed;
}

}  // namespace zephon
