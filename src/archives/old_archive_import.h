// Import of a subject archive of the older layout ("DATINASC"), whose lines carry no
// seconds: columns 1-80 as in a SubjectLine (name, place, date, hour "." minutes),
// then from column 81 the summer-time mark, zone, longitude and latitude.
#pragma once

#include <string>
#include <string_view>

#include "common/system_state.h"

namespace zephon {

inline constexpr std::string_view kOldSubjectArchiveName = "DATINASC";
inline constexpr std::size_t kConvertedSubjectLineLength = 108;

// Columns 1-80, "00", then the rest of the line, right-aligned in 108 characters
// (blanks added in front, or the first characters cut).
std::string ConvertOldSubjectLine(std::string_view old_line);

// The file kept while an import replaces the subject archive.
inline constexpr std::string_view kSubjectArchiveBackupName = "DATINASCITA.BAK";

enum class ImportOutcome { Imported, Declined };

// Converts every line of the old archive at `path` (a full path chosen by the
// operator) into the subject archive. When the archive holds subjects the operator is
// asked first; they are kept in kSubjectArchiveBackupName until the new archive is in
// place. Throws platform::FileError when the old file cannot be read or the archive
// cannot be written; the archive is then as it was.
ImportOutcome ImportOldSubjectArchive(SystemState& state, const std::string& path);

}  // namespace zephon
