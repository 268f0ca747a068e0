#include "archives/old_archive_import.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "archives/archive_files.h"
#include "common/file_channels.h"
#include "common/file_rewrite.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon {
namespace {

// The lines of a text file, whatever its line ends (CR LF, LF or CR).
std::vector<std::string> ReadTextLines(const std::string& path) {
  // A folder opens like a file and fails only when read: every failure is the same one.
  const std::optional<std::string> read = platform::ReadWholeChosenFile(path);
  if (!read) throw platform::FileError("Impossibile leggere il file \"" + path + "\"");
  const std::string& bytes = *read;
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line += bytes[i];
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

bool ConfirmReplacingArchive() {
  return platform::MsgBox(
             "L'importazione sostituisce tutti i soggetti dell'archivio DATINASCITA con quelli "
             "del file scelto. Una copia dell'archivio attuale resta in DATINASCITA.BAK (fino "
             "alla prossima importazione). Vuoi continuare ?",
             platform::MessageButtons::YesNo, platform::MessageIcon::Exclamation, "IMPORTA VECCHIO DATINASC",
             2) == platform::MessageAnswer::Yes;
}

}  // namespace

std::string ConvertOldSubjectLine(std::string_view old_line) {
  const std::size_t head = std::min<std::size_t>(old_line.size(), 80);
  const std::string converted =
      std::string(old_line.substr(0, head)) + "00" + std::string(old_line.substr(head));
  return RightAligned(converted, kConvertedSubjectLineLength);
}

std::optional<ImportSummary> ImportOldSubjectArchive(SystemState& state, const std::string& path) {
  const bool archive_holds_subjects = platform::FileLength(kSubjectArchiveName) > 0;
  if (archive_holds_subjects && !ConfirmReplacingArchive()) return std::nullopt;

  state.files.Close(kPlaceArchiveChannel);
  state.files.Close(kSubjectArchiveChannel);
  const std::vector<std::string> old_lines = ReadTextLines(path);
  if (archive_holds_subjects) {
    std::error_code error;
    std::filesystem::copy_file(platform::ResolveFileName(kSubjectArchiveName),
                               platform::ResolveFileName(kSubjectArchiveBackupName),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error)
      throw platform::FileError("Impossibile salvare una copia di DATINASCITA: importazione annullata");
  }
  RewriteFileSafely(kSubjectArchiveName, [&](RewriteWriter& writer) {
    for (const std::string& line : old_lines) writer.WriteLine(ConvertOldSubjectLine(line));
  });
  return ImportSummary{old_lines.size(), archive_holds_subjects};
}

std::string ImportClosingMessage(const ImportSummary& summary) {
  std::string message = summary.subjects == 1 ? "Importato 1 soggetto"
                                              : "Importati " + std::to_string(summary.subjects) + " soggetti";
  message += " nell'archivio DATINASCITA.";
  if (summary.backupKept)
    message += " L'archivio precedente \xE8 conservato in " + std::string(kSubjectArchiveBackupName) + ".";
  return message;
}

}  // namespace zephon
