// Whole reports of a fixed subject, byte for byte: the chart engine with the shipped
// elements and "effe.dat", the shipped "dati2.sys", and libraries whose paragraph n
// reads "paragrafo n" ("testi.ok") or "vita1 n" ("vita1.txt" .. "vita3.txt"). With ZEPHON_UPDATE_GOLDEN=1 in the
// environment the tests write the golden files instead (only on purpose, after reading them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "engine/compute_chart.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "reports/forecast/agenda_report.h"
#include "reports/forecast/one_day_report.h"
#include "reports/forecast/solar_return_score.h"
#include "reports/forecast/whole_life_report.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Mario Rossi, born in Rome on 15/8/1990 at 14.05.30 summer time.
std::string SubjectRecord(std::string_view code) {
  namespace f = chart_record;
  // Starts from blanks at full length, so the fields not set below stay blank and records can be
  // joined end to end in "fileci".
  std::string record(kChartRecordLength, ' ');
  const std::pair<ChartRecordField, std::string_view> fields[] = {
      {f::kProgramCode, code}, {f::kName, "Mario Rossi"}, {f::kBirthplace, "Roma"}, {f::kTimeFlag, "S"},
      {f::kDay, "15"},         {f::kMonth, "8"},          {f::kYear, "1990"},       {f::kHour, "14"},
      {f::kMinutes, "5"},      {f::kSeconds, "30"},       {f::kZone, "-1.00"},      {f::kLongitude, "-0.4956"},
      {f::kLatitude, "41.54"}};
  for (const auto& [field, value] : fields) SetField(record, field, value);
  return record;
}

// Takes the record by value and returns the changed copy, so calls can be nested around
// SubjectRecord.
std::string WithSecondDate(std::string record, std::string_view day, std::string_view month, std::string_view year) {
  SetField(record, chart_record::kSecondDay, day);
  SetField(record, chart_record::kSecondMonth, month);
  SetField(record, chart_record::kSecondYear, year);
  return record;
}

// A return record carries the year alone in its second date, and needs its own place, zone and
// coordinates, here the same as at birth.
std::string SolarReturnRecord(std::string_view year) {
  std::string record = WithSecondDate(SubjectRecord(" 31"), "", "", year);
  SetField(record, chart_record::kSecondPlace, "Roma");
  SetField(record, chart_record::kSecondZone, "-1.00");
  SetField(record, chart_record::kSecondLongitude, "-0.4956");
  SetField(record, chart_record::kSecondLatitude, "41.54");
  return record;
}

class ForecastGoldenTest : public testing::TempFolderTest {
 protected:
  // The report channel is open on "LIST" before a test starts, because the chart engine and the
  // report write to it one after the other.
  void SetUp() override {
    TempFolderTest::SetUp();
    for (const char* name : {"dati.sys", "effe.dat", "dati2.sys"})
      std::filesystem::copy_file(std::string(ZEPHON_SOURCE_DATA_DIR) + "/" + name, name);
    std::string library;
    // Each paragraph states its own number, so a golden file shows which one the report picked and
    // not just that some text was there.
    for (int n = 1; n <= 300; ++n) library += "paragrafo " + std::to_string(n) + "\r\nFINE\r\n";
    WriteBytes("testi.ok", library);
    // A fixed clock makes whatever the variants take from the time the same in each run, as a
    // comparison byte for byte requires.
    state.variants.SetClock([] { return 36000; });
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
  }
  void TearDown() override {
    // Channels are closed before the base class finishes with the folder that holds their files.
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }
  // The engine reads what to do from the job, so the three fields are set before the call. The
  // result is returned for the test to assert on, since a report over a failed chart would mean
  // nothing.
  bool Compute(int code, int record, int ordinal = 1) {
    state.job.programCode = code;
    state.job.currentRecord = record;
    state.job.chartOrdinal = ordinal;
    return static_cast<bool>(ComputeChart(state));
  }
  // Closing comes first, so that text still in the buffer reaches the file before it is read. This
  // ends the writing: a test that goes on must open the channel again.
  std::string Report() {
    state.files.Close(kReportChannel);
    session->CheckAllAnswered();
    return ReadBytes("LIST");
  }
  void ExpectGolden(const std::string& report, const std::string& name) {
    const std::string path = std::string(ZEPHON_FORECAST_TEST_DIR) + "/golden/" + name;
    // The skip leaves this function and marks the test as skipped, so a run that only wrote files
    // is not taken for a comparison that passed.
    if (std::getenv("ZEPHON_UPDATE_GOLDEN")) {
      std::ofstream(path, std::ios::binary) << report;
      GTEST_SKIP() << "golden report written";
    }
    // Binary mode keeps the CR LF ends as they are. A missing golden file reads as empty text, so
    // the comparison fails for a report with any content.
    std::ifstream in(path, std::ios::binary);
    const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(report, golden);
  }

  platform::HeadlessSession session;
  SystemState state;
};

TEST_F(ForecastGoldenTest, OneDayForecast) {
  WriteBytes("fileci", WithSecondDate(SubjectRecord(" 24"), "15", "3", "2010"));
  ASSERT_TRUE(Compute(24, 1));
  WriteOneDayReport(state);
  ExpectGolden(Report(), "one_day.txt");
}

// The shipped "effe.dat" holds 1/1/1900 to 31/12/2100: the days on either side are
// told and leave the report as the engine left it.
TEST_F(ForecastGoldenTest, OneDayForecastAtTheEdgesOfTheEphemeris) {
  for (const auto& [day, month, year] : {std::tuple{"31", "12", "1899"}, std::tuple{"1", "1", "2101"}}) {
    WriteBytes("fileci", WithSecondDate(SubjectRecord(" 24"), day, month, year));
    // Opened again in each round, as Report() closed the channel in the round before.
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    ASSERT_TRUE(Compute(24, 1));
    // The engine's part is flushed and read while the channel stays open, to be compared with the
    // file after the refused report.
    state.files.Flush(kReportChannel);
    const std::string listing = ReadBytes("LIST");
    session->ExpectMessage(std::string("Effemeridi non disponibili per il giorno ") + day + "/" + month + "/" + year);
    WriteOneDayReport(state);
    EXPECT_EQ(Report(), listing);
  }
  // Both bounds belong to the ephemeris, so no message is expected and the report must add its
  // text.
  for (const auto& [day, month, year] : {std::tuple{"1", "1", "1900"}, std::tuple{"31", "12", "2100"}}) {
    WriteBytes("fileci", WithSecondDate(SubjectRecord(" 24"), day, month, year));
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    ASSERT_TRUE(Compute(24, 1));
    WriteOneDayReport(state);
    EXPECT_NE(Report().find("BX & KTV SOFT "), std::string::npos) << day << "/" << month << "/" << year;
  }
}

TEST_F(ForecastGoldenTest, SolarReturnScore) {
  // Three records: the subject with the year asked for, then the returns of 2009 and 2010. Each is
  // computed with an ordinal equal to its record number.
  WriteBytes("fileci", WithSecondDate(SubjectRecord(" 31"), "", "", "2010") + SolarReturnRecord("2009") +
                           SolarReturnRecord("2010"));
  for (int ordinal = 1; ordinal <= 3; ++ordinal) ASSERT_TRUE(Compute(31, ordinal, ordinal));
  // The report is called with the record number one past the three charts.
  state.job.currentRecord = 4;
  WriteSolarReturnScoreReport(state, nullptr);
  ExpectGolden(Report(), "solar_return_score.txt");
}

TEST_F(ForecastGoldenTest, Agenda) {
  WriteBytes("fileci", WithSecondDate(SubjectRecord(" 21"), "5", "6", "2010"));
  ASSERT_TRUE(Compute(21, 1));
  // The null argument stands in place of a progress callback; the steps themselves are checked in
  // AgendaReportTest.
  WriteAgendaReport(state, nullptr);
  ExpectGolden(Report(), "agenda.txt");
}

TEST_F(ForecastGoldenTest, WholeLife) {
  for (const char* name : {"vita1", "vita2", "vita3"}) {
    std::string library;
    // The library's name is part of the text, so a paragraph taken from the wrong one of the three
    // shows up even when its number is right.
    for (int n = 1; n <= 2970; ++n) library += std::string(name) + " " + std::to_string(n) + "\r\nFINE\r\n";
    WriteBytes(std::string(name) + ".txt", library);
  }
  WriteBytes("fileci", WithSecondDate(SubjectRecord(" 22"), "", "", "2010 "));
  ASSERT_TRUE(Compute(22, 1));
  WriteWholeLifeReport(state, nullptr);
  ExpectGolden(Report(), "whole_life.txt");
}

}  // namespace
}  // namespace zephon
