// Writing the job record of an accepted chart (layout in common/chart_record.h) and
// working out its second date, which depends on the program and on where the chart
// stands in its subject's group.
#pragma once

#include <string>
#include <string_view>

#include "archives/subject_line.h"

namespace zephon {

// The texts of the input window's boxes as they stand when a chart is accepted.
struct ChartEntry {
  SubjectBoxes birth;
  std::string secondPlace, secondZone, secondLongitude, secondLatitude;
};

// The last `count` characters of `text` (all of a shorter one).
std::string LastCharacters(std::string_view text, std::size_t count);

struct SecondDate {
  std::string day, month, year;
};

// What decides the second date besides the program code.
struct SecondDateSource {
  int programCode = 0;
  int recordAfterRaise = 0;       // currentRecord already raised to chart number + 1
  int chartsPerSubject = 1;
  bool returnLongitudeShown = true;  // Text16 visible
  std::string periodDay, periodMonth, periodYear;  // Text8(0..2)
  std::string chosenPeriod;       // Combo1's chosen item ("1950 - 1955"), "" when none
  std::string returnCaption;      // Label7's caption
};

SecondDate WorkOutSecondDate(const SecondDateSource& source);

// The program code as the record holds it: " 5 ", " 12".
std::string ProgramCodeText(int code);

// The 175 characters of the record. With `first_sky` the second part is 65 blanks.
std::string BuildChartRecord(int program_code, const ChartEntry& entry, const SecondDate& second,
                             bool first_sky);

}  // namespace zephon
