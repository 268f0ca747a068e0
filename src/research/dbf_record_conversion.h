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
//   6  latitude     degrees.minutes, north positive ("45.28")
//   7  longitude    degrees.minutes, east negative ("-9.11")
//   8 and after     not read
//
// Numbers are read with ReadImportNumber. Texts are cut to their columns, not trimmed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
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

// The job record of one dBASE record: `values` as ReadDbfRecord leaves them, `fields`
// the file's fields, which ResearchFieldsFault accepted. Always 175 characters.
std::string ConvertDbfRecord(const std::vector<std::string>& values, const std::vector<DbfField>& fields);

}  // namespace zephon
