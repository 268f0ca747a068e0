// A longitude in degrees.minutes (east negative) as hours.minutes of time, rounded to the
// minute, as the research imports write it into the job record.
#pragma once

#include <string>
#include <string_view>

namespace zephon {

// Steps of the conversion, every part keeping the longitude's sign:
// 1. hours h = (60 Fix(L) + 100 Frac(L)) / 900;
// 2. H = Fix(h), m = 60 Frac(h), M = Fix(m), S = Fix(60 Frac(m) + 0.1 Sgn(h));
// 3. T = H + M / 100 + S / 10000;
// 4. 30 seconds or fewer (|Frac(100 T)| <= 0.3): Fix(100 T) / 100;
// 5. otherwise one minute further from zero, from T0 = Fix(100 T) / 100:
//    total = 60 Fix(T0) + 100 Frac(T0) + Sgn(T0) minutes, and the result
//    Fix(total / 60) + Fix(10000 Frac(total / 60)) x 0.006 / 100.
// The minutes of step 5 come out a few ten-thousandths low (50 minutes give .49998),
// which the chart reads back as the whole minute. The cut of step 5 is taken after a
// guard of 1e-6 away from zero: 100 Frac(0.29) is 28.999..., and without the guard 30
// minutes came out as .29994, which the chart reads as 29 minutes 99 seconds.
double ConvertLongitudeToTime(double longitude_dm);

// The time's text for the record's 8 columns: `prefix` (a blank or nothing) and its
// number text. A text longer than the columns (10 hours or more, "-10.57996") is written
// rounded to the minute ("-10.58") instead of being cut, which would leave seconds that
// the chart reads ("-10.5799": 57 minutes 99 seconds).
std::string TimeColumnText(double time_hm, std::string_view prefix = {});

}  // namespace zephon
