#include "engine/chiron_file.h"

#include <cstdint>
#include <string>

#include "common/numeric.h"
#include "common/packed_number.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon {
namespace {

constexpr const char* kChironFileName = "KKK.sys";
constexpr double kDayBeforeFirstRecord = 2341969;

}  // namespace

double InterpolateChironBetween(double c1, double c2, double f) {
  double delta = c2 - c1;
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  double c = c1 + delta * f;
  if (c > 360) c -= 360;
  if (c < 0) c += 360;
  return delta < 0 ? -c : c;
}

std::optional<double> InterpolateChiron(double j, double f) {
  if (!platform::FileExists(kChironFileName)) {
    platform::MsgBox("Manca il file \"KKK.sys\": la posizione di Chirone non viene calcolata.");
    return std::nullopt;
  }
  const double record = Fix(j) - kDayBeforeFirstRecord;
  std::optional<std::string> today, tomorrow;
  if (record >= 1 && record < 1e15) {
    const auto number = static_cast<std::int64_t>(record);
    today = platform::ReadFileRecord(kChironFileName, kChironRecordLength, number);
    tomorrow = platform::ReadFileRecord(kChironFileName, kChironRecordLength, number + 1);
  }
  if (!today || !tomorrow) {
    platform::MsgBox("Il file \"KKK.sys\" non comprende la data del tema: la posizione di Chirone non viene calcolata.");
    return std::nullopt;
  }
  return InterpolateChironBetween(ConvertBytesToDouble(*today), ConvertBytesToDouble(*tomorrow), f);
}

}  // namespace zephon
