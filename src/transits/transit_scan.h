// The day scan of one row of the transit graph: on which days of the period the
// transiting body stands within orb of one of the family's aspects to the natal point,
// and whether it was moving forward or backward.
//
// The separation is taken between the transiting longitude cut to whole degrees and
// the exact natal longitude, folded into 0 to 180; aspect a of angle A holds when its
// effective orb o is above 0 and A - o <= separation <= A + o (the conjunction:
// separation <= o). A tick carries the motion as it stood the day before its own day:
// the change of longitude from one day to the next, folded into -180 to 180 so that a
// body passing 0 degrees Aries keeps its direction, backward when negative, unchanged
// when nothing; the Sun is always direct.
#pragma once

#include <string>
#include <vector>

#include "common/ephemeris_day.h"
#include "transits/transit_rows.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

struct TransitTick {
  int dayIndex = 0;  // 1 the first day of the period .. dayCount + 1 the day after it
  bool retrograde = false;
  bool operator==(const TransitTick&) const = default;
};

// The days a page reads, once for all its rows: days[i] is day index i, from 0 (the
// day before the period) to dayCount + 1 (the day after it). A period that begins on 1
// January 1900 has no day before it in "effe.dat": its first day stands in for it.
struct TransitDays {
  std::vector<EphemerisDay> days;
  std::string missingDayMessage;  // the first day "effe.dat" lacks; then `days` is empty
  bool ok() const { return missingDayMessage.empty(); }
};
TransitDays ReadTransitDays(platform::FileChannels& files, const TransitPeriod& period);

// The ticks of one row in day order; on one day in the aspect order of its family.
std::vector<TransitTick> ScanTransitRow(const TransitRow& row, const EffectiveOrbs& effectiveOrbs, double natal_deg,
                                        const TransitDays& days);

}  // namespace zephon
