/*
 * Checks the title page at two levels: the lines composed from a chart record, and the place of
 * those lines on the printed page. RecordFields are padded by ChartRecord into the fixed-width
 * text of a job record, which reaches the code either through an in-memory Reader or through the
 * file "fileci". Job supplies the program code, the current record and the charts per subject, and
 * these decide which record the page is about. The last fixture prints real pages and measures
 * their text against the frame.
 */
#include "shell/title_page.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "common/italian_names.h"
#include "common/program_table.h"
#include "common/text_case.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shell/printed_report.h"
#include "temp_folder.h"

namespace zephon {
namespace {

// The defaults describe a plain birth chart with the second place and date blank. Tests fill in
// the second date for returns and forecasts.
struct RecordFields {
  std::string program = "13", name = "Rossi Mario", place = "Roma", flag = " ";
  std::string day = "8", month = "3", year = "1960", hour = "9", minutes = "5", seconds = "7";
  std::string second_place, second_day, second_month, second_year;
};

// The order and widths are the record's layout, so a changed width shifts all the fields after it.
// The widths add up to 151 and the 24 closing blanks bring the record to 175 characters, the
// length BlankRecordGivesZeros accepts where it refuses 174.
std::string ChartRecord(const RecordFields& f) {
  return PadOrCut(f.program, 3) + PadOrCut(f.name, 32) + PadOrCut(f.place, 30) + PadOrCut(f.flag, 1) +
         PadOrCut(f.day, 3) + PadOrCut(f.month, 3) + PadOrCut(f.year, 5) + PadOrCut(f.hour, 3) +
         PadOrCut(f.minutes, 3) + PadOrCut(f.seconds, 3) + PadOrCut("-1", 8) + PadOrCut("-0.50", 8) +
         PadOrCut("41.54", 8) + PadOrCut(f.second_place, 30) + PadOrCut(f.second_day, 3) +
         PadOrCut(f.second_month, 3) + PadOrCut(f.second_year, 5) + std::string(24, ' ');
}

// A job file held in memory: record number -> fields.
TitleRecordReader Reader(std::map<int, RecordFields> records) {
  // The map is captured by copy, so the reader stays valid after the argument is gone. A number
  // that is not in the map gives no subject, which is how tests stand in for an absent record.
  return [records](int number) -> std::optional<TitleSubject> {
    const auto found = records.find(number);
    if (found == records.end()) return std::nullopt;
    return TitleSubjectFromRecord(ChartRecord(found->second));
  };
}

JobState Job(int program, int current, int per_subject = 1) {
  JobState job;
  job.programCode = program;
  job.currentRecord = current;
  job.chartsPerSubject = per_subject;
  return job;
}

// Names and places keep the blanks that fill their fields on the page, so the expected lines must
// be padded to the same widths.
const std::string kName = PadOrCut("Rossi Mario", 32);
const std::string kPlace = "Nato/a a " + PadOrCut("Roma", 30);

TEST(TitlePage, PortraitOfOneSubject) {
  const TitlePage page = ComposeTitlePage(Job(13, 1), 1, Reader({{1, {}}}));
  EXPECT_EQ(page.divisor, 9);
  EXPECT_EQ(page.linesBefore, 0);
  // Day 8 takes "L'" because "otto" begins with a vowel; the couple's day 21 takes "Il". Minutes
  // and seconds are filled to two digits, the hour is not: 9, 5 and 7 become 9.05 07.
  const std::vector<std::string> expected = {
      "Tema Natale", "per", kName, kPlace, "L' 8 / 3 / 1960", "Alle ore 9.05 07\""};
  EXPECT_EQ(page.lines, expected);
}

TEST(TitlePage, CoupleWithBothSummerTimesTakenOff) {
  RecordFields first, second;
  first.flag = second.flag = "s";
  second.name = "Bianchi Anna";
  second.day = "21";
  const TitlePage page = ComposeTitlePage(Job(7, 2), 2, Reader({{1, first}, {2, second}}));
  EXPECT_EQ(page.divisor, 20);
  EXPECT_EQ(page.linesBefore, 2);
  ASSERT_EQ(page.lines.size(), 13u);  // title at 3/20, the last line at 15/20
  EXPECT_EQ(page.lines[0], "Oroscopo di Coppia");
  EXPECT_EQ(page.lines[1], "per");
  EXPECT_EQ(page.lines[6], "(ora corretta estiva)");
  EXPECT_EQ(page.lines[7], "e per");
  EXPECT_EQ(page.lines[8], PadOrCut("Bianchi Anna", 32));
  EXPECT_EQ(page.lines[10], "Il 21 / 3 / 1960");
  EXPECT_EQ(page.lines[12], "(ora corretta estiva)");
}

TEST(TitlePage, ChartProgramsNameTheKindOfChart) {
  RecordFields solar, lunar, unknown_time;
  // A second year alone goes with the solar heading, a full second date with the lunar one, and no
  // second date with the birth heading.
  solar.second_year = "2010";
  lunar.second_day = "5";
  lunar.second_month = "11";
  lunar.second_year = "2010";
  unknown_time.flag = "N";
  const auto read = Reader({{1, solar}, {2, lunar}, {3, unknown_time}});
  EXPECT_EQ(ComposeTitlePage(Job(1, 1), 1, read).lines[0], "Rivoluzione Solare  2010");
  EXPECT_EQ(ComposeTitlePage(Job(10, 2), 2, read).lines[0], "Rivoluzione Lunare del  5 11 2010");
  const TitlePage natal = ComposeTitlePage(Job(4, 3), 3, read);
  EXPECT_EQ(natal.lines[0], "Oroscopo di Nascita");
  EXPECT_EQ(natal.lines.back(), "(non domificato)");
}

// Guards the fault of the first chart's listing of a pair printing the second chart's title.
TEST(TitlePage, TheFirstChartOfAPairTakesItsOwnRecord) {
  RecordFields first, second;
  second.name = "Bianchi Anna";
  second.second_year = "2011";
  // The current record is 2 but the page is asked for record 1, so the number passed in must win
  // over the job's own.
  const TitlePage page = ComposeTitlePage(Job(10, 2), 1, Reader({{1, first}, {2, second}}));
  EXPECT_EQ(page.lines[0], "Oroscopo di Nascita");
  EXPECT_EQ(page.lines[2], kName);
}

TEST(TitlePage, ForecastPeriods) {
  RecordFields subject;
  subject.second_day = "15";
  subject.second_month = "4";
  subject.second_year = "2010";
  RecordFields later = subject;
  later.second_place = "Milano";
  struct Case {
    JobState job;
    std::map<int, RecordFields> records;
    std::string title;
    std::vector<std::string> period;
  };
  // In programs 19, 20 and 31 the current record stands one past the subject's group, so the
  // subject is found at current record minus charts per subject: 5 - 4 = 1, or 4 - 3 = 1. Programs
  // 21 and 22 use the current record itself. For program 20, three charts mean one year and four
  // mean two.
  const Case cases[] = {
      {Job(19, 5, 4), {{1, subject}}, "Oroscopo del Mese", {"Previsioni da aprile  2010", "per tutto il mese"}},
      {Job(20, 4, 3), {{1, subject}, {2, later}, {3, later}}, "Oroscopo di un anno", {"Previsioni da aprile  2010"}},
      {Job(20, 5, 4), {{1, subject}, {2, later}, {3, later}, {4, later}}, "Oroscopo di due anni", {"Previsioni da aprile  2010"}},
      {Job(21, 2), {{2, subject}}, "Agenda", {"Previsioni dal  15 / 4 / 2010", "per un anno"}},
      // The six calendar years the report walks (the page once ended them at 2014).
      {Job(22, 1), {{1, subject}}, "Oroscopo della Vita", {"Previsioni dal 1 / 1 / 2010", "al 31 / 12 / 2015"}},
      {Job(31, 4, 3), {{1, subject}}, "Scanner", {"Previsioni per l'anno 2010"}},
  };
  for (const Case& c : cases) {
    const TitlePage page = ComposeTitlePage(c.job, c.job.currentRecord, Reader(c.records));
    EXPECT_EQ(page.divisor, 11);
    ASSERT_EQ(page.lines.size(), 6 + c.period.size()) << c.title;
    EXPECT_EQ(page.lines[0], c.title);
    EXPECT_EQ(page.lines[2], kName) << c.title;
    EXPECT_EQ(std::vector<std::string>(page.lines.begin() + 6, page.lines.end()), c.period);
  }
}

TEST(TitlePage, YearForecastNamesItsOwnSubjectWhenAnotherFollows) {
  RecordFields first, later, next;
  first.second_month = "1";
  first.second_year = "2010";
  later.second_place = "Milano";
  next.name = "Bianchi Anna";
  // Record 4, the number passed in, already belongs to the next subject. Going back 4 - 3 = 1
  // reaches the right one, and only record 1 has the January start.
  const auto read = Reader({{1, first}, {2, later}, {3, later}, {4, next}, {5, later}, {6, later}});
  const TitlePage page = ComposeTitlePage(Job(20, 4, 3), 4, read);
  EXPECT_EQ(page.lines[2], kName);
  EXPECT_EQ(page.lines[6], "Previsioni da gennaio  2010");
}

// Guards the faults of a title page for the instructions (no job record) and of a
// month outside 1 to 12.
TEST(TitlePage, MissingRecordsAndMonthsLeaveTheirLinesOut) {
  const TitlePage instructions = ComposeTitlePage(Job(35, 0), 0, Reader({}));
  EXPECT_EQ(instructions.lines, (std::vector<std::string>{""}));
  // Program 35 gets a single empty line even when a job record is there to be read.
  const TitlePage after_a_job = ComposeTitlePage(Job(35, 1), 1, Reader({{1, {}}}));
  EXPECT_EQ(after_a_job.lines, (std::vector<std::string>{""}));
  EXPECT_EQ(ComposeTitlePage(Job(1, 4), 4, Reader({})).lines, (std::vector<std::string>{""}));
  // A couple without notes takes 11 lines. With one partner absent, his four lines and the "e per"
  // drop out, and 6 remain.
  EXPECT_EQ(ComposeTitlePage(Job(7, 1), 1, Reader({{1, {}}})).lines.size(), 6u);

  RecordFields odd;
  odd.second_month = "13";
  odd.second_year = "2010";
  const TitlePage page = ComposeTitlePage(Job(19, 5, 4), 5, Reader({{1, odd}}));
  // The empty month name leaves its surrounding blanks in place, one before it and two after,
  // hence the three in a row.
  EXPECT_EQ(page.lines[6], "Previsioni da   2010");
  EXPECT_EQ(MonthName(0), "");
  EXPECT_EQ(MonthName(12), "dicembre");
}

TEST(TitlePage, BlankRecordGivesZeros) {
  const auto subject = TitleSubjectFromRecord(std::string(175, ' '));
  ASSERT_TRUE(subject);
  // The reader ignores the number and hands out the blank subject whatever record is asked for.
  std::vector<std::string> lines = ComposeTitlePage(Job(13, 1), 1, [&](int) { return subject; }).lines;
  EXPECT_EQ(lines[4], "Il 0 / 0 / 0");
  EXPECT_EQ(lines[5], "Alle ore 0.00 00\"");
  EXPECT_FALSE(TitleSubjectFromRecord(std::string(174, ' ')));
}

class TitleRecordFileTest : public testing::TempFolderTest {};

TEST_F(TitleRecordFileTest, ReadsTheJobFileAndClosesIt) {
  platform::FileChannels files;
  RecordFields second;
  second.name = "Bianchi Anna";
  // Records follow one another with no separator, so the second starts at byte 175 and a third
  // would lie past the end of the file.
  testing::WriteBytes("fileci", ChartRecord({}) + ChartRecord(second));
  EXPECT_EQ(ReadTitleRecord(files, 2)->name, PadOrCut("Bianchi Anna", 32));
  EXPECT_FALSE(ReadTitleRecord(files, 3));
  // Checked after a read that found its record and one that did not, so neither may leave the
  // channel open.
  EXPECT_FALSE(files.IsOpen(8));
}

// The printed title page of every program, each with the longest lines its records can
// give it: names and places that fill their fields, the summer-time note, a lunar
// return's title, the period lines of a forecast, the two-year title of the year
// forecast.
class PrintedTitlePageTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    RecordFields longest;
    longest.name = std::string(32, 'M');
    longest.place = std::string(30, 'M');
    longest.flag = "S";
    longest.day = "28";
    longest.month = "12";
    longest.hour = "23";
    longest.minutes = "59";
    longest.seconds = "59";
    longest.second_day = "30";
    // Month 9 is "settembre", the longest of the Italian month names, for the lines that spell the
    // month out.
    longest.second_month = "9";
    longest.second_year = "2099";
    std::string job;
    // The records are all alike, so whichever one a program picks has the longest values.
    for (int n = 0; n < kRecords; ++n) job += ChartRecord(longest);
    testing::WriteBytes("fileci", job);
  }

  // The lines of the title page that fall outside its inner frame, as "text: (left, top)
  // - (right, bottom) in the frame (left, top) - (right, bottom)", in twips.
  std::vector<std::string> LinesOutsideTheFrame(int program, int charts_per_subject) {
    state.job = Job(program, kRecords, charts_per_subject);
    PrintReport(state, {"riga"}, state.job.currentRecord);
    // Documents pile up in the session as the programs are printed in turn, so the newest is
    // taken; the title is its first page.
    const std::vector<platform::Primitive>& page = session->PrintedDocuments().back().pages.at(0).primitives;
    // Each box narrows these limits, which leaves the innermost of nested boxes. The corners may
    // come in either order, hence the min and max. If no box were drawn the limits would stay at 0
    // and 1e9 and hardly any text could fall outside.
    double left = 0, top = 0, right = 1e9, bottom = 1e9;  // the innermost box drawn
    for (const platform::Primitive& p : page) {
      if (p.kind != platform::PrimitiveKind::Box) continue;
      left = std::max(left, std::min(p.x1_tw, p.x2_tw));
      top = std::max(top, std::min(p.y1_tw, p.y2_tw));
      right = std::min(right, std::max(p.x1_tw, p.x2_tw));
      bottom = std::min(bottom, std::max(p.y1_tw, p.y2_tw));
    }
    // Rounds for the message only. The comparison below uses the exact values, so a line reported
    // by a fraction of a twip can look as if it touched the frame.
    const auto corners = [](double x1, double y1, double x2, double y2) {
      const auto at = [](double x, double y) {
        return "(" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) + ")";
      };
      return at(x1, y1) + " - " + at(x2, y2);
    };
    std::vector<std::string> outside;
    for (const platform::Primitive& p : page) {
      if (p.kind != platform::PrimitiveKind::Text) continue;
      if (p.x1_tw >= left && p.y1_tw >= top && p.x2_tw <= right && p.y2_tw <= bottom) continue;
      outside.push_back(p.text + ": " + corners(p.x1_tw, p.y1_tw, p.x2_tw, p.y2_tw) + " in the frame " +
                        corners(left, top, right, bottom));
    }
    return outside;
  }

  // Also the current record of the printed job, high enough for a group of 3 or 4 to be looked up
  // behind it, at record 5 or 4.
  static constexpr int kRecords = 8;
  platform::HeadlessSession session;
  SystemState state;
};

TEST_F(PrintedTitlePageTest, EveryLineOfEveryProgramLiesInsideTheFrame) {
  for (const ProgramTraits& row : kProgramTable) {
    const int code = ProgramCode(row.program);
    std::vector<int> group_sizes = {row.chartsPerSubject};
    // Programs that ask for a group size are printed with both sizes instead of the one in the
    // table.
    if (AsksGroupSize(row)) group_sizes = {3, 4};  // one year, two years
    for (const int charts : group_sizes)
      EXPECT_EQ(LinesOutsideTheFrame(code, charts), std::vector<std::string>{})
          << "program " << code << ", " << charts << " charts a subject";
  }
}

}  // namespace
}  // namespace zephon
