// Import of a subject archive of the older layout ("DATINASC"), whose lines carry no
// seconds: columns 1-80 as in a SubjectLine (name, place, date, hour "." minutes),
// then from column 81 the summer-time mark, zone, longitude and latitude.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "archives/subject_line.h"
#include "common/system_state.h"

namespace zephon {

inline constexpr std::string_view kOldSubjectArchiveName = "DATINASC";

// Columns 1-80, "00", then the rest of the line, right-aligned in 108 characters
// (kPaddedSubjectLineLength: blanks added in front, or the first characters cut).
std::string ConvertOldSubjectLine(std::string_view old_line);

// The copy of the subject archive an import replaced, and of the coordinates kept
// beside it (subject_coordinates.h); the next import replaces them.
inline constexpr std::string_view kSubjectArchiveBackupName = "DATINASCITA.BAK";
inline constexpr std::string_view kSubjectCoordinatesBackupName = "DATINASCITA.DEC.BAK";

struct ImportSummary {
  std::size_t subjects = 0;  // lines written to the archive
  bool backupKept = false;   // the archive held subjects, now kept in kSubjectArchiveBackupName
  bool coordinatesKept = false;  // and their coordinates, in kSubjectCoordinatesBackupName
};

// Converts every line of the old archive at `path` (a full path chosen by the
// operator) into the subject archive. When the archive holds subjects the operator is
// asked first (nothing when the answer is No); they are copied to
// kSubjectArchiveBackupName, and their coordinates to kSubjectCoordinatesBackupName,
// which stay after the import. The imported lines have no coordinates beside them.
// Throws platform::FileError when the old file cannot be read or the archive cannot be
// written; the archive is then as it was.
std::optional<ImportSummary> ImportOldSubjectArchive(SystemState& state, const std::string& path);

// What the import window says when it closes after an import.
std::string ImportClosingMessage(const ImportSummary& summary);

}  // namespace zephon
