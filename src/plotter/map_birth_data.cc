/*
 * Reads the typed boxes into the header's date and time, then applies the zone to the same hour
 * and minutes: minutes first, then hours, and last the date.
 */
#include "plotter/map_birth_data.h"

#include <cmath>

#include "common/civil_date.h"
#include "common/number_text.h"
#include "common/numeric.h"
#include "common/text_case.h"

namespace zephon {
namespace {

// The box's leading number as a whole number of the calendar; 0 for anything a date
// field cannot hold.
int CalendarField(const std::string& text) {
  const std::optional<int> value = FixToInt(ReadNumber(text));
  return value && std::abs(*value) < 100000 ? *value : 0;
}

CalendarDate ShiftedByDays(const CalendarDate& date, int days) {
  const CivilMoment moved = AddMinutes({date.day, date.month, date.year, 0, 0}, days * 24LL * 60);
  return {moved.day, moved.month, moved.year};
}

}  // namespace

MapBirthData ReadMapBirthData(const SubjectBoxes& boxes) {
  MapBirthData birth;
  birth.name = boxes.name;
  birth.place = TrimBlanks(boxes.place);
  birth.headerDate = {CalendarField(boxes.day), CalendarField(boxes.month), CalendarField(boxes.year)};
  double hour = ReadNumber(boxes.hour);
  double minutes = ReadNumber(boxes.minutes);
  // Rounded to whole minutes and stored before the zone alters hour and minutes: 10 h 30 becomes
  // 10.30.
  birth.headerTime_hm = hour + Fix(minutes + 0.5) / 100;

  const double zone = ReadNumber(ReplaceCommaWithDot(boxes.zone));
  // The zone's decimals are minutes, not a fraction of an hour: -5.30 gives -30 minutes here and
  // -5 hours below.
  minutes += 100 * Sgn(zone) * (std::fabs(zone) - Int(std::fabs(zone)));
  if (minutes < 0) {
    minutes += 60;
    hour -= 1;
  }
  if (minutes >= 60) {
    minutes -= 60;
    hour += 1;
  }
  minutes = Fix(minutes + 0.5);
  hour += Fix(zone);
  birth.greenwichDate = birth.headerDate;
  // 1:15 with zone -5.30 is 0:45 after the borrow, then hour -5 becomes 19: 19:45 on the day
  // before.
  if (hour < 0) {
    hour += 24;
    birth.greenwichDate = ShiftedByDays(birth.headerDate, -1);
  } else if (hour >= 24) {
    hour -= 24;
    birth.greenwichDate = ShiftedByDays(birth.headerDate, 1);
  }
  birth.greenwichTime_hm = hour + minutes / 100;
  return birth;
}

}  // namespace zephon
