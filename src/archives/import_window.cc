/*
 * Runs the import of an old subject archive on the path the file picker hands over, and reports
 * back whether the window may close.
 */
#include "archives/import_window.h"

#include <optional>

#include "archives/old_archive_import.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon {

// The base is built before state_, so the callback may run only once construction is over.
form16::form16(SystemState& state)
    : FilePicker("form16",
                 {"IMPORTA VECCHIO DATINASC", "datinasc", {std::string(kOldSubjectArchiveName)},
                  "Bisogna selezionare un file per continuare"},
                 [this](const std::string& path) { return Import(path); }),
      state_(state) {}

bool form16::Import(const std::string& path) {
  std::optional<ImportSummary> summary;
  try {
    summary = ImportOldSubjectArchive(state_, path);
  } catch (const platform::FileError& error) {
    platform::MsgBox(error.what());
    return false;
  }
  // Without a summary there is no closing message to build.
  if (!summary) return false;
  platform::MsgBox(ImportClosingMessage(*summary));
  return true;
}

}  // namespace zephon
