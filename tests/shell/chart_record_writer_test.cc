/*
 * Compares job file records byte for byte with fixed-column texts written out by hand. A case runs
 * its SecondDateSource through WorkOutSecondDate, hands the result with the ChartEntry to
 * BuildChartRecord, and expects 110 columns of birth data followed by 65 for the second place,
 * date and coordinates. Short fields are padded with blanks and long ones cut, so the columns
 * after them stay in place.
 */
#include "shell/chart_record_writer.h"

#include <gtest/gtest.h>

#include "common/chart_record.h"

namespace zephon {
namespace {

ChartEntry Rome1950() {
  ChartEntry e;
  // The initializer is positional, so its order must follow the fields of the birth data. The
  // empty text is the seconds, which become three blanks; decimal commas come out as points.
  e.birth = {"Mario Rossi", "9", "7", "1950", "11", "30", "", "S", "Roma", "-1,00", "-00.50", "41,55"};
  return e;
}

// The first 110 characters of every record below: code, birth data, zone, longitude, latitude.
std::string BirthPart(std::string_view code) {
  return std::string(code) + "Mario Rossi                     " + "Roma                          " + "S" +
         "9  " + "7  " + "1950 " + "11 " + "30 " + "   " + "-1.00   " + "-00.50  " + "41.55   ";
}

struct RecordCase {
  const char* what;
  int code;
  ChartEntry entry;
  SecondDateSource source;
  bool firstSky;
  std::string expected;
};

ChartEntry WithReturnPlace(ChartEntry e) {
  e.secondPlace = "Milano";
  e.secondZone = "-1,00";
  e.secondLongitude = "-00.36";
  e.secondLatitude = "45.28";
  return e;
}

const std::string kOpeningCaption = "LOCALITA' DELLA RIVOLUZIONE  (MAX. 30 CAR.)";
const std::string kMilanoPart = "-1.00   -00.36  45.28   ";

TEST(ChartRecordWriter, RecordsAreByteExact) {
  // The place takes 30 columns, day, month and year 3 + 3 + 5, and zone, longitude and latitude 3
  // * 8, which makes 65.
  const std::string blank_second(65, ' ');
  // The rows differ in where the second date comes from. A typed month 3 is left-aligned, while a
  // date taken from the caption keeps its leading blanks, as 5/ 3/2009 does for program 19. For
  // program 20 the 2023 of the caption wins over the typed 2024, and the natal chart holds the
  // group size 4 in the day column. The first of two skies gets a blank second part although its
  // entry has a return place.
  const std::vector<RecordCase> cases = {
      {"natal chart, no period", 13, Rome1950(), {13, 2, 1, false, "", "", "", "", kOpeningCaption}, false,
       BirthPart(" 13") + blank_second},
      {"solar return", 1, WithReturnPlace(Rome1950()), {1, 3, 1, true, "", "", "2024", "", kOpeningCaption}, false,
       BirthPart(" 1 ") + "Milano                        " + "   " + "   " + "2024 " + kMilanoPart},
      {"lunar return", 1, WithReturnPlace(Rome1950()), {1, 3, 1, true, "15", "3", "2024", "", kOpeningCaption},
       false, BirthPart(" 1 ") + "Milano                        " + "15 " + "3  " + "2024 " + kMilanoPart},
      {"two skies, first record", 10, WithReturnPlace(Rome1950()), {10, 2, 1, true, "", "", "2024", "", ""}, true,
       BirthPart(" 10") + blank_second},
      {"one-month forecast, natal chart of the group", 19, Rome1950(),
       {19, 2, 4, false, "", "3", "2009", "", kOpeningCaption}, false,
       BirthPart(" 19") + std::string(30, ' ') + "   " + "3  " + "2009 " + std::string(24, ' ')},
      {"one-month forecast, a return of the group", 19, WithReturnPlace(Rome1950()),
       {19, 3, 4, true, "", "3", "2009", "", "LOCALITA' DELLA RIV. PER IL  5/ 3/2009"}, false,
       BirthPart(" 19") + "Milano                        " + " 5 " + " 3 " + "2009 " + kMilanoPart},
      {"twelve months, natal chart of the group carries the group size", 20, Rome1950(),
       {20, 2, 4, false, "", "5", "2024", "", kOpeningCaption}, false,
       BirthPart(" 20") + std::string(30, ' ') + " 4 " + "5  " + "2024 " + std::string(24, ' ')},
      {"twelve months, a return takes its year from the caption", 20, WithReturnPlace(Rome1950()),
       {20, 3, 4, true, "1", "5", "2024", "", "LOCALITA' DELLA RIVOLUZIONE PER IL  2023"}, false,
       BirthPart(" 20") + "Milano                        " + "1  " + "5  " + "2023 " + kMilanoPart},
      {"whole life: the span's first year and its blank", 22, Rome1950(),
       {22, 2, 1, false, "", "", "", "1980 - 1984", kOpeningCaption}, false,
       BirthPart(" 22") + std::string(30, ' ') + "   " + "   " + "1980 " + std::string(24, ' ')},
  };
  for (const RecordCase& c : cases) {
    const std::string record = BuildChartRecord(c.code, c.entry, WorkOutSecondDate(c.source), c.firstSky);
    EXPECT_EQ(record.size(), static_cast<std::size_t>(kChartRecordLength)) << c.what;
    EXPECT_EQ(record, c.expected) << c.what << "\nexpected [" << c.expected << "]\nactual   [" << record << "]";
  }
}

TEST(ChartRecordWriter, LongTextsAreCutToTheirColumns) {
  ChartEntry e = Rome1950();
  e.birth.name = std::string(40, 'N');
  const std::string record = BuildChartRecord(1, e, {}, false);
  EXPECT_EQ(FieldText(record, chart_record::kName), std::string(32, 'N'));
  // A name running past its 32 columns would shift the birthplace, so the field after it is read
  // back too.
  EXPECT_EQ(FieldText(record, chart_record::kBirthplace).substr(0, 4), "Roma");
}

TEST(ChartRecordWriter, ProgramCodes) {
  // A code is written as a blank and its digits, then padded to three columns, so 5 ends in a
  // blank and 35 does not.
  EXPECT_EQ(ProgramCodeText(5), " 5");
  EXPECT_EQ(FieldText(BuildChartRecord(5, Rome1950(), {}, false), chart_record::kProgramCode), " 5 ");
  EXPECT_EQ(FieldText(BuildChartRecord(35, Rome1950(), {}, false), chart_record::kProgramCode), " 35");
}

}  // namespace
}  // namespace zephon
