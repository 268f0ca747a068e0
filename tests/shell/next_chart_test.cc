// The group returns' years and captions that the input window and the forecast
// harness share.
#include "shell/next_chart.h"

#include <gtest/gtest.h>

#include "common/program_table.h"
#include "shell/chart_record_writer.h"

namespace zephon {
namespace {

TEST(FirstGroupReturnYear, TheYearBeforeWhenTheBirthdayFallsAfterTheStart) {
  struct Case {
    double birth_day, birth_month, start_day, start_month;
    int expected;
  };
  // The start year is 2010. A birthday on or before the start keeps 2010, so 15/8 from 15/8 stays,
  // while 16/8 from 15/8 gives 2009. An empty start of 0/0 lies before every birthday.
  const Case cases[] = {
      {15, 8, 0, 0, 2009},  // the score leaves the start empty: always the year before
      {15, 8, 1, 9, 2010}, {15, 8, 1, 8, 2009}, {15, 8, 15, 8, 2010}, {16, 8, 15, 8, 2009},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstGroupReturnYear(c.birth_day, c.birth_month, c.start_day, c.start_month, 2010), c.expected)
        << c.birth_day << "/" << c.birth_month << " from " << c.start_day << "/" << c.start_month;
}

// The captions double as data: the record writer cuts the date out of the text, so wording and
// column positions must change on both sides together.
TEST(ReturnPlaceCaptions, TheRecordWriterReadsTheReturnBackFromThem) {
  SecondDateSource solar;
  solar.programCode = ProgramCode(MenuProgram::ProgScanner);
  solar.chartsPerSubject = 3;
  solar.returnCaption = SolarReturnPlaceCaption(2009);
  EXPECT_EQ(solar.returnCaption, "LOCALITA' DELLA RIVOLUZIONE PER IL  2009");
  EXPECT_EQ(WorkOutSecondDate(solar).year, "2009");

  SecondDateSource lunar;
  lunar.programCode = ProgramCode(MenuProgram::Prog30Giorni);
  lunar.chartsPerSubject = 4;
  lunar.recordAfterRaise = 3;
  lunar.returnCaption = LunarReturnPlaceCaption(5, 3, 2011);
  EXPECT_EQ(lunar.returnCaption, "LOCALITA' DELLA RIV. PER IL  5/ 3/2011");
  const SecondDate date = WorkOutSecondDate(lunar);
  // Joining the three parts checks their blanks too: day and month keep the padding they have in
  // the caption.
  EXPECT_EQ(date.day + date.month + date.year, " 5  3 2011 ");
}

}  // namespace
}  // namespace zephon
