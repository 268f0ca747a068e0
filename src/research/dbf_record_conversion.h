// One record of a research collection in dBASE III+ form turned into one job record
// with program code 23. The fields are taken by their position among all fields of the
// file, whatever their names:
//
//   1  subject's name                        text
//   2  birth date   day 1-2, month 4-5, year 7-10 ("12/04/1950"); a date field (stored
//                   YYYYMMDD, read as MM/DD/YYYY) gives month 1-2 and day 4-5
//   3  local time   hour 1-2, minutes 4-5, seconds 7-8 ("14:30:00")
//   4  time zone    an abbreviation of ZoneAbbreviationTable ("ROMA", "CET")
//   5  birthplace                            text
//   6  latitude     as an atlas writes it ("41N54", "33S52") or degrees.minutes, north
//                   positive ("45.28", "-33.52")
//   7  longitude    as an atlas writes it ("12E29", "0W07"), degrees.minutes of arc with
//                   "G" ("-12.29G") or without it ("-9.11"), east negative
//   8 and after     not read
//
// The coordinates take the notations of the input window's boxes (coordinate_entry.h):
// letters in either case, a decimal comma for the point, the minutes below 60 in one or
// two figures, at most 90 degrees of latitude and 180 of longitude. A coordinate in no
// notation (decimal degrees such as "12.4964", a letter of the other coordinate, an empty
// field) refuses the record: the program cannot tell where the subject was born.
// Date and time are read with ReadImportNumber. Texts are cut to their columns, not
// trimmed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "research/dbf_reader.h"

namespace zephon {

inline constexpr int kResearchDbfFields = 7;

struct ZoneAbbreviationRow {
  double zone_hm;                          // hours.minutes, east negative
  std::array<std::string_view, 5> keys;    // unused keys empty
};
// 51 rows, searched in order: the first row holding the trimmed text (capitals matter)
// gives the zone. ONZD and ONZT stand in two rows each; their first rows apply.
extern const std::array<ZoneAbbreviationRow, 51> ZoneAbbreviationTable;

// The zone of an abbreviation as the field holds it (trimmed here); 0 for a text that no
// row holds, small letters and blanks included.
double ZoneOfAbbreviation(std::string_view field_text);

// Why the file's fields cannot give the record's 175 columns: fewer than seven fields, or
// a memo, number or floating field among the first seven. The end of a sentence that
// begins with the file's name, or nothing when the fields fit.
std::optional<std::string> ResearchFieldsFault(const std::vector<DbfField>& fields);

// A coordinate field that no notation reads: its position (6 or 7) and its text.
struct UnreadCoordinate {
  int position = 0;
  std::string text;
};

// The job record of one dBASE record, always 175 characters: `values` as ReadDbfRecord
// leaves them, `fields` the file's fields, which ResearchFieldsFault accepted. Or the
// coordinate that refuses it.
std::variant<std::string, UnreadCoordinate> ConvertDbfRecord(const std::vector<std::string>& values,
                                                              const std::vector<DbfField>& fields);

// Why a record is refused, the end of a sentence that begins with the file's name: the
// record's number (from 1), the field's position, name and text, and the notations.
std::string UnreadCoordinateFault(int record_number, const UnreadCoordinate& coordinate,
                                  const std::vector<DbfField>& fields);

}  // namespace zephon
