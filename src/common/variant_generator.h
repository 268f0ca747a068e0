// The program's one random generator, from which the reports draw their variant
// paragraphs. It starts every run from the same fixed state; a report that wants a new
// sequence seeds it from the clock (the seconds since midnight). Tests and harnesses
// replace the clock to make a seeded report repeatable.
#pragma once

#include <functional>
#include <random>

namespace zephon {

class VariantGenerator {
 public:
  using Clock = std::function<int()>;  // seconds since midnight, 0 to 86399

  VariantGenerator();

  // Starts a new sequence from the clock.
  void SeedFromClock();
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  // A whole number from 1 to `count` (at least 1), each equally likely: the integer part
  // of r x count, plus 1, with r drawn uniformly from [0, 1).
  int ChooseVariant(int count);

 private:
  std::mt19937 engine_;
  Clock clock_;
};

// The seconds elapsed since local midnight.
int SecondsSinceMidnight();

}  // namespace zephon
