/*
 * Draws paragraph numbers from one Mersenne Twister engine, whose sequence runs on from call to
 * call until SeedFromClock restarts it.
 */
#include "common/variant_generator.h"

#include <ctime>

namespace zephon {
namespace {

constexpr std::mt19937::result_type kInitialState = 327680;

}  // namespace

VariantGenerator::VariantGenerator() : engine_(kInitialState), clock_(SecondsSinceMidnight) {}

void VariantGenerator::SeedFromClock() { engine_.seed(static_cast<std::mt19937::result_type>(clock_())); }

int VariantGenerator::ChooseVariant(int count) {
  // A count of 1 or less returns before the engine is touched, so it uses up no draw.
  if (count <= 1) return 1;
  const double r = std::generate_canonical<double, 32>(engine_);
  const int variant = static_cast<int>(r * count) + 1;
  return variant > count ? count : variant;  // r rounds up to 1.0 in rare cases
}

int SecondsSinceMidnight() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

}  // namespace zephon
