// Delta T = TT - UT: how far Terrestrial Time, the uniform time in which the theories of
// the Sun, the Moon and the planets run, is ahead of Universal Time, the Greenwich clock
// of a chart.
//
// Source: the polynomial expressions of F. Espenak and J. Meeus, "Five Millennium Canon
// of Solar Eclipses: -1999 to +3000" (NASA/TP-2006-214141, 2006), as revised by
// F. Espenak in 2014 ("Polynomial Expressions for Delta T", EclipseWise), from 1900 on.
// Units: seconds; the year is a decimal year (1950.5 is mid 1950).
// Validity and accuracy: to 2015 the expressions follow the measured values within
// about a second; after 2015 they are the 2014 prediction (about 2 s above the measured
// values in the early 2020s), whose error grows with the years, some 10 s by 2050 and
// tens of seconds towards 2150 (the Moon moves half a second of arc per second).
// Before 1900 the value is 0: there the chart's positions come from the century files,
// written at Universal Time, and where a file is missing the theories stay on Universal
// Time, as they always have.
#pragma once

namespace zephon {

double DeltaT_s(double decimal_year);

// The first day count (days from 1900 January 0.5, Universal Time) moved on by Delta T:
// the time argument of the Sun, the Moon and the planets.
double TerrestrialDayCount(double day_count_ut);

}  // namespace zephon
