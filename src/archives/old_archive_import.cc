#include "archives/old_archive_import.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "archives/archive_files.h"
#include "archives/subject_coordinates.h"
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

// Copies `name` over `copy`; the import stops when the copy cannot be made.
void KeepCopy(std::string_view name, std::string_view copy) {
  std::error_code error;
  std::filesystem::copy_file(platform::ResolveFileName(name), platform::ResolveFileName(copy),
                             std::filesystem::copy_options::overwrite_existing, error);
  if (error)
    throw platform::FileError("Impossibile salvare una copia di " + std::string(name) + ": importazione annullata");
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
  // The old lines end their common columns with the minutes; the seconds come after.
  const std::size_t head = std::min(old_line.size(), LastColumn(subject_line::kMinutes));
  const std::string converted = std::string(old_line.substr(0, head)) +
                                std::string(subject_line::kSeconds.width, '0') + std::string(old_line.substr(head));
  return RightAligned(converted, kPaddedSubjectLineLength);
}

std::optional<ImportSummary> ImportOldSubjectArchive(SystemState& state, const std::string& path) {
  const bool archive_holds_subjects = platform::FileLength(kSubjectArchiveName) > 0;
  if (archive_holds_subjects && !ConfirmReplacingArchive()) return std::nullopt;

  state.files.Close(kPlaceArchiveChannel);
  state.files.Close(kSubjectArchiveChannel);
  const std::vector<std::string> old_lines = ReadTextLines(path);
  const bool coordinates_kept = archive_holds_subjects && platform::FileExists(kSubjectCoordinatesName);
  if (archive_holds_subjects) {
    KeepCopy(kSubjectArchiveName, kSubjectArchiveBackupName);
    // The two copies go together: an older copy of the coordinates belongs to no archive.
    if (coordinates_kept)
      KeepCopy(kSubjectCoordinatesName, kSubjectCoordinatesBackupName);
    else
      platform::DeleteFile(kSubjectCoordinatesBackupName);
  }
  RewriteFileSafely(kSubjectArchiveName, [&](RewriteWriter& writer) {
    for (const std::string& line : old_lines) writer.WriteLine(ConvertOldSubjectLine(line));
  });
  // The coordinates kept were those of the subjects just replaced.
  platform::DeleteFile(kSubjectCoordinatesName);
  return ImportSummary{old_lines.size(), archive_holds_subjects, coordinates_kept};
}

std::string ImportClosingMessage(const ImportSummary& summary) {
  std::string message = summary.subjects == 1 ? "Importato 1 soggetto"
                                              : "Importati " + std::to_string(summary.subjects) + " soggetti";
  message += " nell'archivio DATINASCITA.";
  if (summary.backupKept)
    message += " L'archivio precedente \xE8 conservato in " + std::string(kSubjectArchiveBackupName) +
               (summary.coordinatesKept ? ", i suoi decimali in " + std::string(kSubjectCoordinatesBackupName) : "") +
               ".";
  return message;
}

}  // namespace zephon
