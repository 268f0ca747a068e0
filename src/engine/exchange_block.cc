#include "engine/exchange_block.h"

#include "common/numeric.h"
#include "common/number_text.h"

namespace zephon {
namespace {

// The number text of a value followed by one blank, as a printed number.
std::string PrintedNumber(double value) { return NumberText(value) + " "; }

}  // namespace

bool ExchangeFlag(const JobState& job) {
  const int p = job.programCode;
  return (p == 10 && job.currentRecord % 2 != 0) || p == 32 || p == 7 || p == 8 || p == 21;
}

bool ExchangeBlockDue(const JobState& job) {
  const int p = job.programCode;
  return ExchangeFlag(job) || p == 19 || p == 20 || p == 31;
}

void WriteNatalHead(const OutputChannel& exchange, double second_day, double second_month, double second_year) {
  exchange.Line(PrintedNumber(second_day));
  exchange.Line(PrintedNumber(second_month));
  exchange.Line(PrintedNumber(second_year));
  exchange.Lines(2);
}

void WriteReturnHead(const OutputChannel& exchange, const ReturnMoment& moment) {
  exchange.Line(PrintedNumber(moment.returnDay));
  exchange.Line(PrintedNumber(moment.returnMonth));
  exchange.Line(PrintedNumber(moment.returnYear));
  exchange.Line(PrintedNumber(moment.returnHour));
  exchange.Line(PrintedNumber(Fix(moment.returnMinute + 0.5)));
}

}  // namespace zephon
