/*
 * Reads daily body longitudes from the ephemeris file and tells which days and years it covers.
 * EphemerisReader opens its channel on the first Read that finds the file and keeps it open for
 * later days until Close. The coverage functions work from the file's length alone, so they need
 * no open channel and do not look at what the records hold.
 */
#include "common/ephemeris_day.h"

#include "common/julian_day.h"
#include "platform/files.h"

namespace zephon {

double DecodeEphemerisLongitude(std::uint8_t first, std::uint8_t second) {
  // Bytes 70 and 150 give (17850 + 150) / 100 = 180 degrees.
  return (255.0 * first + second) / 100.0;
}

EphemerisDay DecodeEphemerisRecord(std::string_view record) {
  EphemerisDay day;
  // A record cut short ends the loop early and leaves the remaining bodies at 0.
  for (int body = 1; body <= kEphemerisBodies && 2 * body <= static_cast<int>(record.size()); ++body)
    day.longitude_deg[body] = DecodeEphemerisLongitude(static_cast<std::uint8_t>(record[2 * body - 2]),
                                                       static_cast<std::uint8_t>(record[2 * body - 1]));
  return day;
}

EphemerisReader::EphemerisReader(platform::FileChannels& files) : files_(files) {}

std::optional<EphemerisDay> EphemerisReader::Read(long day_number) {
  if (!open_) {
    // Checked before opening, because opening for random access can create a missing file. open_
    // stays false here, so the next Read looks again.
    if (!platform::FileExists(kEphemerisFileName)) return std::nullopt;
    files_.Open(kEphemerisChannel, kEphemerisFileName, platform::OpenMode::Random, kEphemerisRecordLength);
    open_ = true;
  }
  const std::optional<std::string> record = files_.Get(kEphemerisChannel, day_number - kEphemerisDayZero);
  if (!record) return std::nullopt;
  const EphemerisDay day = DecodeEphemerisRecord(*record);
  // Two bytes can hold up to 650 degrees: a damaged record is a day the file lacks.
  for (const double longitude : day.longitude_deg)
    if (longitude > 360) return std::nullopt;
  return day;
}

void EphemerisReader::Close() {
  if (open_) files_.Close(kEphemerisChannel);
  open_ = false;
}

std::optional<long> FirstMissingEphemerisDay(long first_day, long last_day) {
  const long last_held = kEphemerisDayZero + platform::FileLength(kEphemerisFileName) / kEphemerisRecordLength;
  if (first_day <= kEphemerisDayZero) return first_day;
  // With 100 whole records last_held is 2415120: a span from 2415100 to 2415130 gives 2415121,
  // while one starting at 2415125 gives its own first day.
  if (last_day > last_held) return first_day > last_held ? first_day : last_held + 1;
  return std::nullopt;
}

std::optional<EphemerisYears> EphemerisYearSpan() {
  const long records = static_cast<long>(platform::FileLength(kEphemerisFileName) / kEphemerisRecordLength);
  if (records < 1) return std::nullopt;
  return EphemerisYears{DateFromDayNumber(static_cast<double>(kEphemerisDayZero + 1)).year,
                        DateFromDayNumber(static_cast<double>(kEphemerisDayZero + records)).year};
}

std::string MissingEphemerisDayMessage(long day_number) {
  const CalendarDate date = DateFromDayNumber(static_cast<double>(day_number));
  return "Effemeridi non disponibili per il giorno " + std::to_string(date.day) + "/" +
         std::to_string(date.month) + "/" + std::to_string(date.year);
}

}  // namespace zephon
