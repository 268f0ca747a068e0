// Looking subjects up in the subject archive, recalling the last subject and storing
// a subject, for the "&R" and "&M" buttons beside the input window's name box. The
// window sets its boxes from what these return, in the order of SubjectBoxes' fields
// as its own handlers require, and moves the focus.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "archives/subject_line.h"
#include "common/system_state.h"

namespace zephon {

enum class SubjectSearchOutcome {
  Accepted,   // fill the boxes from `boxes`; the birth time is known again
  Cancelled,  // empty the birth boxes and enable the birthplace's "R"
  NotFound,   // as Cancelled, and show kSubjectNotFoundStatus in the status line
};

struct SubjectSearchResult {
  SubjectSearchOutcome outcome = SubjectSearchOutcome::NotFound;
  SubjectBoxes boxes;
};

inline constexpr std::string_view kSubjectNotFoundStatus =
    "Soggetto non trovato                                                            ";

// Told when a recalled subject keeps the line's coordinates (see SearchSubjectArchive).
inline constexpr std::string_view kRecalledCoordinatesNote =
    "Fuso orario, longitudine e latitudine vengono dall'archivio dei soggetti, che li registra con "
    "due soli decimali: se erano pi\xF9 precisi, sono stati arrotondati e il tema pu\xF2 spostarsi "
    "di qualche primo. Con il luogo di nascita registrato nell'archivio delle localit\xE0 (M "
    "accanto alla localit\xE0), il richiamo ne prende le coordinate esatte.";

// Looks the typed name up, offering each line whose first 32 characters hold the key
// in a Yes/No/Cancel box "Ricerca soggetto". A name of blanks only fills from a blank
// line without a search. A missing archive is an empty one.
// The line keeps coordinates to two decimals: an accepted subject takes its birthplace's
// exact ones from the place archive, from a place of the same name whose coordinates
// round to the line's; without such a place it keeps the line's and tells the operator
// so (kRecalledCoordinatesNote).
SubjectSearchResult SearchSubjectArchive(SystemState& state, std::string_view typed_name,
                                         char decimal_separator);

// The subject of "ultimo"; nothing when the file holds no whole record.
std::optional<SubjectBoxes> RecallLastSubject(SystemState& state, char decimal_separator);

// The two historical Italian zone questions over the birth date of `boxes` (at most
// one is asked). The zone text to put in the zone box when the operator answers Yes.
std::optional<std::string> OfferHistoricalZoneCorrection(const SubjectBoxes& boxes);

// Writes "ultimo" anew with the subject of the chart just accepted, all or nothing
// (common/file_rewrite.h): a failed write keeps the last subject as it was.
void WriteLastSubject(SystemState& state, const SubjectBoxes& boxes);

// Appends the subject as one line of the archive, creating a missing archive. A value
// no column holds appends nothing: the operator is told which box, and the answer is false.
// A zone, longitude or latitude with more than two decimals is told first, in one
// message, with the value the line keeps (RoundedCoordinatesMessage), then stored;
// not when the place archive holds the birthplace with exactly the typed coordinates,
// which a recall then takes back.
bool AppendSubjectLine(SystemState& state, const SubjectBoxes& boxes);

}  // namespace zephon
