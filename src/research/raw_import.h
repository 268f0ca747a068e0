// The "VIDARAZAVA" source of the research window: a text file of fixed-column lines, one
// subject a line, gathered by families. Lines end in LF or CR LF and may be of any length;
// columns are counted from 1, and a line shorter than a column gives blanks there.
//
//   column  6      category: "M" man, "F" woman, "S" son, "D" daughter; any other
//                  character (a small letter too) makes the line no subject
//   12-13 day, 14-15 month, 16-19 year, 20-21 hour, 22-23 minutes, 24-25 seconds (local)
//   28-29 latitude degrees, 30 "S" for south, 31-32 minutes
//   33-34 longitude degrees, 35 "E" for east, 36-37 minutes
//
// Each subject becomes a job record of program 23: the category word ("UOMO", "DONNA",
// "FIGLIO", "FIGLIA") as the name, "Parigi" as the place, date and time copied as text,
// the French legal time of the date and time as the zone (french_legal_time.h), the
// longitude in time and the latitude. A date that cannot be a birth date (31/02, the
// year 2150) gets the standard zone: the run refuses the subject and says why.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "common/system_state.h"
#include "research/french_legal_time.h"

namespace zephon {

// Why a file without one subject line is refused: it is no file of this form.
inline constexpr std::string_view kNoSubjectLines =
    " non contiene soggetti nella forma a colonne fisse: nessuna riga ha nella colonna 6 la categoria M, F, S "
    "o D";

// Imports the file at `path` (a full path, never created): "fileci" anew with one record
// per subject line, state.counts.totalCharts their number; lines that are not subjects
// are passed over silently. A missing or unreadable file, one without a subject line
// (kNoSubjectLines), a missing or damaged "LEGALI.FRA", or a subject born in a year past
// the table's end (naming the subject's line), is refused with the message returned,
// "fileci" left empty and totalCharts 0.
std::optional<std::string> ImportRawBirthFile(SystemState& state, std::string_view path);

// The same over the text in `lines` with the French legal time given (tests, fuzzing);
// `path` only names the file in the messages.
std::optional<std::string> ImportRawBirthFile(SystemState& state, std::istream& lines, std::string_view path,
                                              const LegalTimeTable& legal_time);

// What one line gives: the subject's job record; nothing for a line that is not a
// subject, nor for a subject born in a year the table does not speak for (UncoveredYear),
// which `uncovered_year` then holds.
struct ConvertedRawLine {
  std::optional<std::string> record;
  std::optional<double> uncovered_year;
};
ConvertedRawLine ConvertRawBirthLine(std::string_view line, const LegalTimeTable& legal_time);

}  // namespace zephon
