/*
 * Finds the days on which a transiting body is within orb of a natal point. ReadTransitDays loads
 * the period with a day on either side; ScanTransitRow then works on that list alone, so the rows
 * of a page can share one reading. When a day is missing the list is empty and a scan of it yields
 * no ticks.
 */
#include "transits/transit_scan.h"

#include <algorithm>

#include "common/numeric.h"

namespace zephon {

TransitDays ReadTransitDays(platform::FileChannels& files, const TransitPeriod& period) {
  TransitDays read;
  const long first_held = kEphemerisDayZero + 1;
  const long day_before = period.startDay - 1, day_after = period.startDay + period.dayCount;
  const long first_read = std::max(day_before, first_held);
  // Settled from the day numbers alone, before a reader is opened.
  if (const std::optional<long> missing = FirstMissingEphemerisDay(first_read, day_after)) {
    read.missingDayMessage = MissingEphemerisDayMessage(*missing);
    return read;
  }
  EphemerisReader reader(files);
  for (long day = first_read; day <= day_after; ++day) {
    const std::optional<EphemerisDay> values = reader.Read(day);
    if (!values) {
      // The list is either complete or empty, never cut short. The loop is left by break so that
      // the reader is still closed.
      read.days.clear();
      read.missingDayMessage = MissingEphemerisDayMessage(day);
      break;
    }
    read.days.push_back(*values);
  }
  reader.Close();
  // Keeps index i on day i; without the copy every tick would fall one day early.
  if (read.ok() && first_read > day_before) read.days.insert(read.days.begin(), read.days.front());
  return read;
}

namespace {

// The motion between two days' longitudes, folded into -180 .. 180.
double DailyMotion(double previous_deg, double today_deg) {
  // From 359.5 to 0.4 the difference is -359.1, folded to 0.9: forward, not backward.
  double motion = today_deg - previous_deg;
  if (motion > 180) motion -= 360;
  if (motion < -180) motion += 360;
  return motion;
}

}  // namespace

std::vector<TransitTick> ScanTransitRow(const TransitRow& row, const EffectiveOrbs& effectiveOrbs, double natal_deg,
                                        const TransitDays& days) {
  std::vector<TransitTick> ticks;
  const auto body = static_cast<EphemerisBody>(row.transitPlanet);
  const bool sun = body == EphemerisBody::Sun;
  bool retrograde = false;
  for (std::size_t index = 1; index < days.days.size(); ++index) {
    const double today = days.days[index][body];
    // Cutting to whole degrees can bring a day within orb: 100.8 against 97.5 counts as 2.5, not
    // 3.3.
    const double separation = FoldedSeparation(Fix(today), natal_deg);
    for (const FamilyAspect& aspect : AspectsOfFamily(row.aspectFamily)) {
      const double orb = effectiveOrbs[static_cast<std::size_t>(aspect.aspect)];
      // The test on the orb drops unused aspects. Wide orbs can let two aspects of a family hold
      // on one day, which then gets two ticks.
      if (orb > 0 && aspect.angle_deg - orb <= separation && separation <= aspect.angle_deg + orb)
        ticks.push_back({static_cast<int>(index), retrograde});
    }
    // Worked out after the day's ticks are stored, so it counts from the next day on; ticks at
    // index 1 carry the initial false.
    const double motion = DailyMotion(days.days[index - 1][body], today);
    if (motion != 0) retrograde = motion < 0 && !sun;
  }
  return ticks;
}

}  // namespace zephon
