// The birth data of the world map, read from the boxes of the input window as they stand
// when the map starts: nothing is checked, an empty box reads as 0, a text as its
// leading number (the zone with a decimal comma accepted).
#pragma once

#include <string>

#include "archives/subject_line.h"
#include "common/julian_day.h"

namespace zephon {

struct MapBirthData {
  std::string name;          // as typed
  std::string place;         // trimmed
  CalendarDate headerDate;   // as typed
  double headerTime_hm = 0;  // hour + whole minutes / 100
  CalendarDate greenwichDate;
  double greenwichTime_hm = 0;  // UTHM: whole hour 0 to 23 + whole minutes / 100
};

// The clock time turned into Greenwich time by the zone (hours.minutes, east negative:
// 10:00 in Rome with -1.00 is 9:00), the date moved with it by the civil calendar
// (common/civil_date.h: 1900 has no 29 February).
MapBirthData ReadMapBirthData(const SubjectBoxes& boxes);

}  // namespace zephon
