/*
 * Decides whether a chart gets an exchange block and writes the block's first five lines. Both
 * heads go through OutputChannel, which drops the lines when the channel is disabled, so callers
 * need not test the rule again.
 */
#include "engine/exchange_block.h"

#include "common/numeric.h"
#include "common/program_table.h"
#include "common/number_text.h"

namespace zephon {
namespace {

// The number text of a value followed by one blank, as a printed number.
std::string PrintedNumber(double value) { return NumberText(value) + " "; }

}  // namespace

bool ExchangeBlockDue(const JobState& job) {
  switch (TraitsOf(job.programCode).exchangeBlock) {
    case ExchangeBlockRule::Always: return true;
    case ExchangeBlockRule::OddRecords: return job.currentRecord % 2 != 0;
    case ExchangeBlockRule::Never: return false;
  }
  return false;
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
  // A whole minute is unchanged: 37 becomes 37.5, then 37.
  exchange.Line(PrintedNumber(Fix(moment.returnMinute + 0.5)));
}

}  // namespace zephon
