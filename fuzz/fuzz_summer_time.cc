// The summer-time table "LEGALI.ITA": for a few moments an hour is taken off, or the
// table is missing, damaged or too short for the year, with a message, and the moment
// is moved by one hour at most.
#include <cmath>
#include <cstdint>

#include "common/file_channels.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "input/summer_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zephon;
  fuzz::EnterPrivateFolder();
  fuzz::WriteFile(kSummerTimeFileName, fuzz::Bytes(data, size));
  platform::FileChannels files;
  for (const BirthMoment given : {BirthMoment{15, 7, 1944, 12, 30}, BirthMoment{1, 1, 1970, 0, 10},
                                  BirthMoment{31, 3, 1985, 2, 30}, BirthMoment{28, 9, 2030, 23, 59}}) {
    BirthMoment moment = given;
    const SummerTimeOutcome outcome = TakeOffItalianSummerTime(files, moment);
    const bool problem = outcome.result == SummerTimeResult::TableMissing ||
                         outcome.result == SummerTimeResult::TableDamaged ||
                         outcome.result == SummerTimeResult::YearNotCovered;
    fuzz::Require(problem == !outcome.problem.empty(), "una tabella rifiutata senza messaggio");
    if (outcome.result != SummerTimeResult::TakenOff)
      fuzz::Require(moment.hour == given.hour && moment.day == given.day, "un momento cambiato senza ora legale");
  }
  return 0;
}
