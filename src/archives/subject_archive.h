// Looking subjects up in the subject archive, recalling the last subject and storing
// a subject, for the "&R" and "&M" buttons beside the input window's name box. The
// window sets its boxes from what these return, in the order of SubjectBoxes' fields
// as its own handlers require, and moves the focus.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "archives/subject_coordinates.h"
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

// Looks the typed name up, offering each line whose first 32 characters hold the key
// in a Yes/No/Cancel box "Ricerca soggetto". A name of blanks only fills from a blank
// line without a search. A missing archive is an empty one.
// An accepted subject comes back with the zone, longitude and latitude it was stored
// with (subject_coordinates.h). A line stored without them (an older archive) gives its
// own, to hundredths; when the place archive holds its birthplace (the same name, any
// case) with values that the line holds rounded, the operator is offered them, place by
// place (OfferedPlaceQuestion), and they are taken only on Yes.
SubjectSearchResult SearchSubjectArchive(SystemState& state, std::string_view typed_name,
                                         char decimal_separator);

// The question that offers an archived birthplace's values for a line stored without
// its exact ones.
std::string OfferedPlaceQuestion(std::string_view aligned_line, std::string_view place_name,
                                 const ExactCoordinates& place, char decimal_separator);

// The subject of "ultimo"; nothing when the file holds no whole record.
std::optional<SubjectBoxes> RecallLastSubject(SystemState& state, char decimal_separator);

// The two historical Italian zone questions over the birth date of `boxes` (at most
// one is asked). The zone text to put in the zone box when the operator answers Yes.
std::optional<std::string> OfferHistoricalZoneCorrection(const SubjectBoxes& boxes);

// Writes "ultimo" anew with the subject of the chart just accepted, all or nothing
// (common/file_rewrite.h): a failed write keeps the last subject as it was.
void WriteLastSubject(SystemState& state, const SubjectBoxes& boxes);

// Appends the subject as one line of the archive, creating a missing archive, and keeps
// its zone, longitude and latitude as typed beside it (subject_coordinates.h). A value
// no column holds appends nothing: the operator is told which box, and the answer is
// false.
bool AppendSubjectLine(SystemState& state, const SubjectBoxes& boxes);

}  // namespace zephon
