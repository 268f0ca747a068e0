#include "engine/compute_chart.h"

#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "recording_dialogs.h"

namespace zephon {
namespace {

using testing::ChartFixture;
using testing::RecordFields;

class ComputeChartTest : public ChartFixture {};

TEST_F(ComputeChartTest, Scratch) {
  WriteJob({RecordFields{}});
  ASSERT_TRUE(Compute(1));
  std::cout << Listing();
}

}  // namespace
}  // namespace zephon
