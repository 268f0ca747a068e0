/*
 * Checks the two header lines of a wheel against their exact text, blanks included. The first line
 * depends on the record's second place, year and day and takes its date and time from the return
 * moment; the second comes from the record alone. Each test keeps changing one record, so its
 * later checks rely on the fields set before.
 */
#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "wheel/wheel_header.h"
#include "wheel_fixture.h"

namespace zephon {
namespace {

namespace f = chart_record;

ReturnMoment Return(double day, double month, double year, double hour, double minute) {
  ReturnMoment t;
  t.returnDay = day;
  t.returnMonth = month;
  t.returnYear = year;
  t.returnHour = hour;
  t.returnMinute = minute;
  return t;
}

TEST(WheelHeaderTest, FirstLineNamesTheChartKind) {
  std::string record = testing::FixedChartRecord(2);
  SetField(record, f::kName, "NOME");
  // With no second place or year the return moment is ignored and the name stands alone.
  EXPECT_EQ(ChartHeaderLine1(record, Return(5, 3, 2009, 14, 7)), "NOME");
  SetField(record, f::kSecondPlace, "ROMA");
  SetField(record, f::kSecondYear, "2009");
  EXPECT_EQ(ChartHeaderLine1(record, Return(5, 3, 2009, 14, 7)),
            "RS per NOME calcolata per il  5 / 3 / 2009  localita' ROMA GMT 14.07");
  // A minute of 30 must keep its zero, as 14.30 and not 14.3.
  EXPECT_EQ(ChartHeaderLine1(record, Return(5, 3, 2009, 14, 30)),
            "RS per NOME calcolata per il  5 / 3 / 2009  localita' ROMA GMT 14.30");
  // A second day makes it a lunar return, a second year or not.
  SetField(record, f::kSecondDay, "5");
  EXPECT_EQ(ChartHeaderLine1(record, Return(5, 3, 2009, 14, 7)).substr(0, 7), "RL per ");
}

TEST(WheelHeaderTest, SecondLineShowsTheBirthWithItsRemark) {
  std::string record = testing::FixedChartRecord(1);
  SetField(record, f::kHour, "9");
  // Minute 5 and second 3 are padded with a zero, the hour 9 with a blank.
  EXPECT_EQ(ChartHeaderLine2(record), "MILANO,  9 / 5 / 1985 alle ore  9.05 03\"");
  SetField(record, f::kTimeFlag, "S");
  EXPECT_EQ(ChartHeaderLine2(record), "MILANO,  9 / 5 / 1985 alle ore  9.05 03\" (ora corretta estiva)");
  // The flag is accepted in lower case and reported as a capital.
  SetField(record, f::kTimeFlag, "n");
  EXPECT_EQ(ChartHeaderLine2(record), "MILANO,  9 / 5 / 1985 alle ore  9.05 03\" (non domificato)");
  EXPECT_EQ(TimeFlagOf(record), "N");
  SetField(record, f::kSeconds, "45");
  SetField(record, f::kMinutes, "30");
  EXPECT_NE(ChartHeaderLine2(record).find(" alle ore  9.30 45\" (non domificato)"), std::string::npos);
}

}  // namespace
}  // namespace zephon
