/*
 * Checks the conversion of numbers to and from byte strings in both directions: the exact bytes,
 * the exact bits after a round trip, and an empty result for a string of the wrong length.
 */
#include "common/packed_number.h"

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace zephon {
namespace {

std::string Bytes(std::initializer_list<unsigned char> values) { return std::string(values.begin(), values.end()); }

TEST(PackedNumbers, DoublesRoundTripBitForBit) {
  const double values[] = {0.0, -0.0, 1.0, -1.0, 41.54, std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max(), -1e-300};
  for (double value : values) {
    const std::string packed = ConvertDoubleToBytes(value);
    ASSERT_EQ(packed.size(), kPackedDoubleLength);
    const double back = ConvertBytesToDouble(packed).value();
    // Compared as bytes because == holds 0.0 and -0.0 equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
  }
}

TEST(PackedNumbers, LittleEndianLayout) {
  EXPECT_EQ(ConvertDoubleToBytes(1.0), Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(ConvertDoubleToBytes(-1.0), Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0xBF}));
  // Lowest byte first, in two's complement: FE FF is 0xFFFE, which is -2 in 16 bits.
  EXPECT_EQ(ConvertBytesToInteger(Bytes({0xFE, 0xFF})), -2);
  EXPECT_EQ(ConvertBytesToLong(Bytes({0x0D, 0x0A, 0, 0})), 0x0A0D);
}

// Guards the fault of a damaged record ending the program: its reader is told instead.
TEST(PackedNumbers, WrongLengthGivesNothingInsteadOfEndingTheProgram) {
  // Seven and nine stand on either side of the one accepted length, eight.
  for (std::size_t length : {0u, 7u, 9u}) EXPECT_FALSE(ConvertBytesToDouble(std::string(length, 'x'))) << length;
  EXPECT_FALSE(ConvertBytesToInteger("abc"));
  EXPECT_FALSE(ConvertBytesToLong("ab"));
}

}  // namespace
}  // namespace zephon
