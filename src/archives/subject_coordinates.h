// The zone, longitude and latitude of the stored subjects as they were typed, which the
// subject line keeps only to hundredths (9 degrees 11 minutes east, -.3644, is -.36
// there). They live beside the archive, in "DATINASCITA.DEC", so that the archive keeps
// its layout for every older reader and import.
//
// "DATINASCITA.DEC": text, one entry per line, CR LF, Windows-1252:
//   columns 1-106  the subject's line as the archive holds it, aligned on its end
//                  (AlignSubjectLine): the key
//   then           blank, zone, blank, longitude, blank, latitude, each a number with a
//                  point ("-1.00", "-0.3644", "45.04"); a bare key stands for a line
//                  stored without them (by an older version, or imported)
// The entries follow the archive's order. The k-th line of the archive equal to a key
// takes the k-th entry of that key, so identical lines keep their own values; the bare
// entries hold the places of the identical lines before them that have none.
//
// A missing or damaged file, a damaged entry, or an entry whose values do not round to
// its line's columns gives no values: the line's own are taken.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archives/subject_line.h"

namespace zephon {

inline constexpr std::string_view kSubjectCoordinatesName = "DATINASCITA.DEC";

struct ExactCoordinates {
  double zone_hm = 0;       // hours.minutes of time, east negative
  double longitude_hm = 0;  // hours.minutesseconds of time, east negative
  double latitude_dm = 0;   // degrees.minutes, north positive
};

// The values of the boxes (a decimal comma read as a point).
ExactCoordinates CoordinatesOfBoxes(const SubjectBoxes& boxes);

// The boxes' texts of the values, "00.00" with every further decimal ("-00.3644").
void PutCoordinates(SubjectBoxes& boxes, const ExactCoordinates& exact, char decimal_separator);

// The values a subject line (aligned, AlignSubjectLine) holds in its columns.
ExactCoordinates CoordinatesOfLine(std::string_view aligned_line);
// Whether the line's columns hold the values rounded to hundredths.
bool LineHoldsRounded(std::string_view aligned_line, const ExactCoordinates& exact);

// The exact values of the archive's lines, read in the archive's order.
class StoredCoordinates {
 public:
  // Reads "DATINASCITA.DEC"; a missing or unreadable file holds nothing.
  StoredCoordinates();
  // The values of the next line of the archive (as read, leading blanks and all). Every
  // line of the archive must be passed, in order, once.
  std::optional<ExactCoordinates> NextLine(std::string_view line);

 private:
  std::map<std::string, std::vector<std::optional<ExactCoordinates>>, std::less<>> entries_;
  std::map<std::string, std::size_t, std::less<>> seen_;
};

// A line of the archive, as written there, with the values it was stored with.
struct ArchivedSubject {
  std::string line;
  std::optional<ExactCoordinates> exact;
};

// Writes "DATINASCITA.DEC" anew (common/file_rewrite.h) for the archive's lines, in the
// archive's order; deletes it when no line has values. Throws platform::FileError when
// it cannot be written, the old file kept.
void RewriteStoredCoordinates(const std::vector<ArchivedSubject>& archive);

}  // namespace zephon
