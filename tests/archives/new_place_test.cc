/*
 * Checks how a 175-character job record is rewritten when a place is entered for an own-place
 * chart, solar returns or a lunar return. The first tests call the helpers directly: the Greenwich
 * conversion, the number text, the record builder and the checks on the boxes. The fixture tests
 * write records to the job file, then open the window data or rewrite a record. The program code
 * and current record they set in the state decide which record is shown and which is replaced.
 */
#include "archives/new_place.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// A job record from its fields, as the input window writes them.
struct RecordFields {
  std::string code = "4", name = "Mario Rossi", place = "Milano", flag = " ";
  std::string day = "5", month = "6", year = "1975", hour = "10", minutes = "30", seconds = "0";
  std::string zone = "-1.00", longitude = "-0.37", latitude = "45.28";
  std::string place2, day2, month2, year2, zone2, longitude2, latitude2;
};

// The widths add up to 110 characters of birth data and 65 for the second place and period, 175 in
// all. The tests cut at the resulting offsets: place at 35, flag at 65, second place at 110,
// second day at 140. A width changed here moves the offsets after it.
std::string JobRecord(const RecordFields& f) {
  return PadOrCut(f.code, 3) + PadOrCut(f.name, 32) + PadOrCut(f.place, 30) + PadOrCut(f.flag, 1) +
         PadOrCut(f.day, 3) + PadOrCut(f.month, 3) + PadOrCut(f.year, 5) + PadOrCut(f.hour, 3) +
         PadOrCut(f.minutes, 3) + PadOrCut(f.seconds, 3) + PadOrCut(f.zone, 8) + PadOrCut(f.longitude, 8) +
         PadOrCut(f.latitude, 8) + PadOrCut(f.place2, 30) + PadOrCut(f.day2, 3) + PadOrCut(f.month2, 3) +
         PadOrCut(f.year2, 5) + PadOrCut(f.zone2, 8) + PadOrCut(f.longitude2, 8) + PadOrCut(f.latitude2, 8);
}

struct GreenwichRow {
  CivilMoment local;
  double zone_hm;
  CivilMoment expected;
};

// The zone is in h.mm form and is added to the local time: -0.50 is minus 50 minutes, so 10:20
// gives 9:30, and 5.30 turns 10:40 into 16:10. Most rows cross midnight, forwards or backwards, to
// try month ends, year ends and leap years.
TEST(NewPlaceTest, GreenwichTimeAndItsDateRolls) {
  const std::vector<GreenwichRow> rows = {
      {{1, 1, 1990, 0, 20}, -1.00, {31, 12, 1989, 23, 20}},
      {{28, 2, 1991, 21, 0}, 5.00, {1, 3, 1991, 2, 0}},
      {{28, 2, 1992, 21, 0}, 5.00, {29, 2, 1992, 2, 0}},
      {{29, 2, 1992, 21, 0}, 5.00, {1, 3, 1992, 2, 0}},
      {{1, 3, 1992, 0, 10}, -1.00, {29, 2, 1992, 23, 10}},
      {{1, 3, 1900, 0, 10}, -1.00, {28, 2, 1900, 23, 10}},  // 1900 has no 29 February
      {{1, 5, 1990, 0, 10}, -1.00, {30, 4, 1990, 23, 10}},
      {{1, 2, 1990, 0, 10}, -1.00, {31, 1, 1990, 23, 10}},
      {{30, 4, 1990, 23, 0}, 1.00, {1, 5, 1990, 0, 0}},
      {{31, 12, 1990, 23, 0}, 1.00, {1, 1, 1991, 0, 0}},
      {{5, 6, 1975, 10, 30}, -1.00, {5, 6, 1975, 9, 30}},
      {{5, 6, 1975, 10, 30}, 0, {5, 6, 1975, 10, 30}},
      {{5, 6, 1975, 10, 20}, -0.50, {5, 6, 1975, 9, 30}},
      {{5, 6, 1975, 10, 40}, 5.30, {5, 6, 1975, 16, 10}},
      // Guards the minutes reaching 60: 59 + 0.6 rounds to 60 and carries into the hour.
      {{5, 6, 1975, 23, 59}, 0.006, {6, 6, 1975, 0, 0}},
  };
  for (const GreenwichRow& row : rows) {
    const CivilMoment t = ToGreenwichTime(row.local, row.zone_hm);
    // Joining the five fields into one text lets a single comparison cover them, and a failure
    // then prints both moments in full.
    const auto text = [](const CivilMoment& m) {
      return std::to_string(m.day) + "/" + std::to_string(m.month) + "/" + std::to_string(m.year) + " " +
             std::to_string(m.hour) + ":" + std::to_string(m.minute);
    };
    EXPECT_EQ(text(t), text(row.expected)) << "local " << text(row.local) << " zone " << row.zone_hm;
  }
}

TEST(NewPlaceTest, ShortNumberForm) {
  for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{
           {-1, "-1"}, {-0.5, "-0.5"}, {41.55, "41.55"}, {0, "0"}, {0.25, "0.25"}})
    EXPECT_EQ(ShortNumberText(value), text);
}

TEST(NewPlaceTest, OwnPlaceRecordInGreenwichTimeWithZoneZero) {
  RecordFields f;
  f.place2 = "Roma";
  f.year2 = "2010";
  NewPlaceBoxes boxes;
  boxes.place = "Roma";
  boxes.zone = "-1";
  boxes.longitude = "-0.5";
  boxes.latitude = "41.55";
  const std::string record = BuildNewPlaceRecord(JobRecord(f), PlaceMode::OwnPlace, boxes);
  ASSERT_EQ(record.size(), kChartRecordLength);
  EXPECT_EQ(record.substr(0, 35), JobRecord(f).substr(0, 35));
  // The birth time 10:30 in zone -1 becomes 9:30, and the zone is written as 00.00 because the
  // time is already Greenwich time. Date, hour and minutes are right-aligned, while the seconds
  // keep their left alignment. The final 65 blanks show that the old second place and year, Roma
  // and 2010, are cleared.
  EXPECT_EQ(record.substr(35),
            PadOrCut("Roma", 30) + "   5  6 1975  9 300    00.00 -0.5    41.55   " + std::string(65, ' '));

  f.flag = "n";
  f.seconds = "30";
  // The 21 characters from offset 65 hold flag, date and time: a small n comes out as a capital,
  // and seconds 30 follow minutes 30 without a gap.
  EXPECT_EQ(BuildNewPlaceRecord(JobRecord(f), PlaceMode::OwnPlace, boxes).substr(65, 21),
            "N  5  6 1975  9 3030 ");
  f.flag = "S";
  EXPECT_EQ(BuildNewPlaceRecord(JobRecord(f), PlaceMode::OwnPlace, boxes).substr(65, 1), " ");
}

TEST(NewPlaceTest, ReturnRecords) {
  RecordFields f;
  NewPlaceBoxes boxes{"12", "3", "2012", "Milano", "-1,00", "-0.37", "45.28"};
  const std::string original = JobRecord(f);
  const std::string solar = BuildNewPlaceRecord(original, PlaceMode::SolarReturns, boxes);
  EXPECT_EQ(solar.substr(0, 110), original.substr(0, 110));
  // The first six blanks are the day and month columns: solar returns take only the year, so the
  // typed 12 and 3 are left out. The zone typed as -1,00 is stored with a point.
  EXPECT_EQ(solar.substr(110), PadOrCut("Milano", 30) + "      2012 -1.00   -0.37   45.28   ");
  const std::string lunar = BuildNewPlaceRecord(original, PlaceMode::LunarReturn, boxes);
  EXPECT_EQ(lunar.substr(140, 11), "12 3  2012 ");
}

TEST(NewPlaceTest, BlankPeriodsAreRefused) {
  NewPlaceBoxes boxes{" ", "3", "", "Roma", "-1", "-.5", "41.55"};
  EXPECT_EQ(RefuseBlankPeriod(PlaceMode::SolarReturns, boxes)->box, PeriodBox::Year);
  // Day and year are both blank here and the day is the one reported, so the day is checked before
  // the year.
  EXPECT_EQ(RefuseBlankPeriod(PlaceMode::LunarReturn, boxes)->box, PeriodBox::Day);
  EXPECT_FALSE(RefuseBlankPeriod(PlaceMode::OwnPlace, boxes));
  boxes.day = "1";
  boxes.year = "2011";
  EXPECT_FALSE(RefuseBlankPeriod(PlaceMode::LunarReturn, boxes));
}

TEST(NewPlaceTest, UnchangedCoordinatesWarningReadsDecimalCommas) {
  const LoadedPlace loaded{"Roma", -1, -0.5, 41.55};
  NewPlaceBoxes boxes{"", "", "", "Rome", "-1", "-0,5", "41,55"};
  // The warning is for a new name with the old coordinates: Rome against the loaded Roma, with
  // -0,5 and 41,55 equal to the loaded numbers. Trailing blanks do not make a name new, and one
  // changed coordinate is enough to silence the warning.
  EXPECT_TRUE(CoordinatesLookUnchanged(boxes, loaded));
  boxes.place = "Roma  ";
  EXPECT_FALSE(CoordinatesLookUnchanged(boxes, loaded));
  boxes.place = "Rome";
  boxes.latitude = "41.56";
  EXPECT_FALSE(CoordinatesLookUnchanged(boxes, loaded));
}

class NewPlaceJobTest : public testing::TempFolderTest {
 protected:
  void WriteJob(const std::vector<RecordFields>& records) {
    std::string bytes;
    for (const RecordFields& f : records) bytes += JobRecord(f);
    WriteBytes("fileci", bytes);
  }
  // Record numbers count from 1 and the records follow each other with no separator, so record 2
  // starts at byte 175.
  std::string Record(int number) { return ReadBytes("fileci").substr((number - 1) * 175, 175); }
  // A pair of the two-chart program, its chart window on the second record.
  std::pair<RecordFields, RecordFields> OpenTwoChartPair() {
    RecordFields first;
    first.code = "10";
    RecordFields second = first;
    second.name = "Anna Bianchi";
    second.place = "Bari";
    WriteJob({first, second});
    state.job.programCode = 10;
    state.job.currentRecord = 2;
    return {first, second};
  }
  SystemState state;
  const TodayTexts today{"17", "12", "2026"};
};

TEST_F(NewPlaceJobTest, TheThreeModesOpenWithTheirFields) {
  RecordFields natal;
  RecordFields solar;
  solar.place2 = "Torino";
  solar.year2 = "2010";
  solar.zone2 = "-1.00";
  solar.longitude2 = "-00.31";
  solar.latitude2 = "45.04";
  RecordFields lunar = solar;
  lunar.day2 = "12";
  lunar.month2 = "3";
  lunar.year2 = "2011";
  WriteJob({natal, solar, lunar});

  state.job.programCode = 4;
  const NewPlaceOpening own = OpenNewPlace(state, PlaceMode::OwnPlace, today);
  EXPECT_EQ(own.title, "PLANISFERO");
  EXPECT_FALSE(own.yearShown || own.scrollShown || own.dayAndMonthShown);
  EXPECT_EQ(own.boxes.place + " " + own.boxes.zone + " " + own.boxes.longitude + " " + own.boxes.latitude,
            "Milano -1 -0.37 45.28");

  state.job.programCode = 2;
  state.job.currentRecord = 2;
  const NewPlaceOpening two = OpenNewPlace(state, PlaceMode::SolarReturns, today);
  EXPECT_EQ(two.title, "MOLRIV");
  EXPECT_EQ(two.periodLabel, kSolarPeriodLabel);
  EXPECT_TRUE(two.yearShown && two.scrollShown);
  EXPECT_FALSE(two.dayAndMonthShown);
  EXPECT_EQ(two.boxes.year, "2010");
  EXPECT_EQ(two.boxes.place + " " + two.boxes.longitude, "Torino -0.31");
  EXPECT_EQ(two.loaded.longitude_hm, -0.31);

  state.job.currentRecord = 3;
  const NewPlaceOpening three = OpenNewPlace(state, PlaceMode::LunarReturn, today);
  EXPECT_EQ(three.periodLabel, kLunarPeriodLabel);
  EXPECT_EQ(three.boxes.day + "/" + three.boxes.month + "/" + three.boxes.year, "12/3/2011");

  // A natal record: day 1 and this month, this year, and the birthplace.
  state.job.currentRecord = 1;
  const NewPlaceOpening fresh = OpenNewPlace(state, PlaceMode::LunarReturn, today);
  EXPECT_EQ(fresh.boxes.day + "/" + fresh.boxes.month + "/" + fresh.boxes.year, "1/12/2026");
  EXPECT_EQ(fresh.boxes.place, "Milano");
  // The mode is the lunar one, as for record 3, yet this record without a second day and month
  // opens with the solar label, so the mode alone does not choose it.
  EXPECT_EQ(fresh.periodLabel, kSolarPeriodLabel);
}

TEST_F(NewPlaceJobTest, TwoChartProgramWritesTheFirstChartIntoTheSecondRecord) {
  const auto [first, second] = OpenTwoChartPair();
  // The current record is 2, whose place is Bari, but own-place mode shows the first chart.
  // Opening must leave the current record at 2, because the rewrite below depends on it.
  EXPECT_EQ(OpenNewPlace(state, PlaceMode::OwnPlace, today).boxes.place, "Milano");
  EXPECT_EQ(state.job.currentRecord, 2);

  const NewPlaceBoxes boxes{"", "", "", "Roma", "-1", "-.5", "41.55"};
  RewriteNewPlaceRecord(state, PlaceMode::OwnPlace, boxes);
  EXPECT_EQ(Record(1), JobRecord(first));
  EXPECT_EQ(Record(2).substr(0, 35), JobRecord(first).substr(0, 35));
  EXPECT_EQ(Record(2).substr(35, 4), "Roma");
}

// Guards the two-chart lunar mode showing the first chart but rewriting the second.
TEST_F(NewPlaceJobTest, TwoChartLunarModeShowsAndRewritesTheSameRecord) {
  const auto [first, second] = OpenTwoChartPair();
  EXPECT_EQ(OpenNewPlace(state, PlaceMode::LunarReturn, today).boxes.place, "Bari");
  RewriteNewPlaceRecord(state, PlaceMode::LunarReturn, {"1", "12", "2026", "Bari", "-1", "-1.07", "41.07"});
  EXPECT_EQ(Record(2).substr(0, 110), JobRecord(second).substr(0, 110));
  EXPECT_EQ(Record(1), JobRecord(first));

  // Solar mode on a natal second record takes the pair's first chart.
  WriteJob({first, second});
  // Writing the job afresh makes record 2 natal again, after the rewrite above had turned it into
  // a lunar return.
  RewriteNewPlaceRecord(state, PlaceMode::SolarReturns, {"", "", "2026", "Bari", "-1", "-1.07", "41.07"});
  EXPECT_EQ(Record(2).substr(0, 110), JobRecord(first).substr(0, 110));
}

}  // namespace
}  // namespace zephon
