/*
 * Finds the whole day's record number, reads that record and the next, and interpolates between
 * the two by the fraction of the day. Each obstacle ends in its own failure message, so the
 * arithmetic only sees two finite longitudes from 0 to 360. The sign of the result carries the
 * direction of motion.
 */
#include "engine/chiron_file.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/numeric.h"
#include "common/packed_number.h"
#include "platform/files.h"

namespace zephon {
namespace {

constexpr const char* kChironFileName = "KKK.sys";
constexpr double kDayBeforeFirstRecord = 2341969;  // record 1 holds the day after it

}  // namespace

double InterpolateChironBetween(double c1, double c2, double f) {
  double delta = c2 - c1;
  // Takes the shorter way round the circle: from 359.9 to 0.1 the difference -359.8 becomes 0.2,
  // and at fraction 0.75 the sum 360.05 folds to 0.05.
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  double c = c1 + delta * f;
  if (c > 360) c -= 360;
  if (c < 0) c += 360;
  return delta < 0 ? -c : c;
}

EngineResult<double> InterpolateChiron(double j, double f) {
  if (!platform::FileExists(kChironFileName))
    return EngineResult<double>::Failure("Manca il file \"KKK.sys\": la posizione di Chirone non viene calcolata.");
  const double record = Fix(j) - kDayBeforeFirstRecord;
  std::optional<double> today, tomorrow;
  // A NaN fails the first comparison, and the upper bound keeps the cast to a 64-bit integer
  // defined.
  if (record >= 1 && record < 1e15) {
    const auto number = static_cast<std::int64_t>(record);
    const auto day = [](std::int64_t n) -> std::optional<double> {
      const std::optional<std::string> bytes = platform::ReadFileRecord(kChironFileName, kChironRecordLength, n);
      return bytes ? ConvertBytesToDouble(*bytes) : std::nullopt;
    };
    today = day(number);
    // The file's last day cannot be interpolated, since its successor is missing.
    tomorrow = day(number + 1);
  }
  if (!today || !tomorrow)
    return EngineResult<double>::Failure(
        "Il file \"KKK.sys\" non comprende la data del tema: la posizione di Chirone non viene calcolata.");
  // A value that is no longitude (a NaN, 1E300) would go into the listing as it is.
  for (const double value : {*today, *tomorrow})
    if (!std::isfinite(value) || value < 0 || value > 360)
      return EngineResult<double>::Failure(
          "Il file \"KKK.sys\" \xE8 danneggiato alla data del tema: la posizione di Chirone non viene calcolata.");
  return {InterpolateChironBetween(*today, *tomorrow, f)};
}

}  // namespace zephon
