// A text library of the program folder, as a report reads it: its paragraphs hold
// every line of the file that is not a separator, in the file's order, none with a line
// end in it; a paragraph asked before the first or past the last gives nothing, never a
// read past the end; each paragraph printed reaches the report file line for line, as
// it stands, and the reading stops at the first line of the next paragraph that has one.
#include <climits>
#include <cstdint>
#include <string>

#include "common/file_channels.h"
#include "common/text_case.h"
#include "common/text_library.h"
#include "fuzz_support.h"
#include "platform/files.h"

namespace {

constexpr std::string_view kLibraryName = "PRESENT1.CHI";

// Paragraphs printed at most: a file of many separators is read whole all the same.
constexpr int kParagraphsPrinted = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  const std::string bytes = fuzz::Bytes(data, size);
  fuzz::WriteFile(kLibraryName, bytes);
  bool told_missing = false;
  ReportLibraries libraries([&told_missing](std::string_view) { told_missing = true; });
  const TextLibrary* library = libraries.Find(kLibraryName);
  fuzz::Require(library != nullptr && !told_missing, "una biblioteca presente data per mancante");

  std::size_t separators = 0, kept = 0;
  for (const std::string_view line : SplitTextLines(bytes)) separators += IsSeparatorLine(line) ? 1 : 0;
  const int count = library->ParagraphCount();
  fuzz::Require(static_cast<std::size_t>(count) == separators + 1, "i paragrafi non seguono i separatori");
  for (int n = 1; n <= count; ++n) {
    for (const std::string& line : library->Paragraph(n)) {
      fuzz::Require(line.find_first_of("\r\n") == std::string::npos, "una riga di paragrafo con un a capo");
      fuzz::Require(!IsSeparatorLine(line), "un separatore dentro un paragrafo");
      ++kept;
    }
  }
  fuzz::Require(kept + separators == SplitTextLines(bytes).size(), "righe della biblioteca perse o aggiunte");
  for (const int outside : {INT_MIN, -1, 0, count + 1, INT_MAX})
    fuzz::Require(library->Paragraph(outside).empty(), "un paragrafo fuori dalla biblioteca non e' vuoto");

  platform::FileChannels files;
  OpenReportFile(files);
  ParagraphPrinter printer(files, kReportChannel, libraries);
  std::string expected;
  const int last = count + 1 < kParagraphsPrinted ? count + 1 : kParagraphsPrinted;
  for (int n = -1; n <= last; ++n) {
    const int printed = printer.Print(kLibraryName, n);
    fuzz::Require(printed == static_cast<int>(library->Paragraph(n).size()), "righe stampate diverse dal paragrafo");
    for (const std::string& line : library->Paragraph(n)) expected += line + "\r\n";
    std::optional<std::string> next_text;
    for (int next = n + 1; n > 0 && next <= count && !next_text; ++next)
      if (!library->Paragraph(next).empty()) next_text = library->Paragraph(next).front();
    fuzz::Require(printer.stopLine() == next_text, "la lettura non si ferma al paragrafo seguente");
  }
  files.Close(kReportChannel);
  fuzz::Require(platform::ReadWholeFile(kReportFileName) == expected, "il rapporto non riporta i paragrafi come sono");
  return 0;
}
