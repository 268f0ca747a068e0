/*
 * Builds the folder, job file and shared state that whole-chart tests run on. Records become fixed
 * fields in "fileci", the engine computes one of them by number, and the results are read back
 * from "LIST" and "grafo". One state serves all the calls of a test, so what a chart leaves in it
 * is still there for the next.
 */
#include "chart_fixture.h"

#include "common/file_channels.h"
#include "engine/compute_chart.h"
#include "engine/orbital_elements.h"
#include "synthetic_elements.h"

namespace zephon::testing {

std::string MakeRecord(const RecordFields& f) {
  namespace c = chart_record;
  std::string record;
  SetField(record, c::kProgramCode, f.programCode);
  SetField(record, c::kName, f.name);
  SetField(record, c::kBirthplace, f.birthplace);
  SetField(record, c::kTimeFlag, f.timeFlag);
  SetField(record, c::kDay, f.day);
  SetField(record, c::kMonth, f.month);
  SetField(record, c::kYear, f.year);
  SetField(record, c::kHour, f.hour);
  SetField(record, c::kMinutes, f.minutes);
  SetField(record, c::kSeconds, f.seconds);
  SetField(record, c::kZone, f.zone);
  SetField(record, c::kLongitude, f.longitude);
  SetField(record, c::kLatitude, f.latitude);
  SetField(record, c::kSecondPlace, f.secondPlace);
  SetField(record, c::kSecondDay, f.secondDay);
  SetField(record, c::kSecondMonth, f.secondMonth);
  SetField(record, c::kSecondYear, f.secondYear);
  SetField(record, c::kSecondZone, f.secondZone);
  SetField(record, c::kSecondLongitude, f.secondLongitude);
  SetField(record, c::kSecondLatitude, f.secondLatitude);
  return record;
}

void ChartFixture::SetUp() {
  TempFolderTest::SetUp();
  // The base set-up must come first, because it provides the folder written to here.
  WriteBytes(folder() / "dati.sys", FormatElementFile(SyntheticElementTable()));
  state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
}

void ChartFixture::TearDown() {
  // Channels are closed before the base class disposes of the folder their files lie in.
  state.files.CloseAll();
  TempFolderTest::TearDown();
}

void ChartFixture::WriteJob(const std::vector<RecordFields>& records) {
  std::string job;
  // Records follow one another without a separator.
  for (const RecordFields& r : records) job += MakeRecord(r);
  WriteBytes(folder() / "fileci", job);
}

ChartResult ChartFixture::Compute(int program_code, int number) {
  state.job.programCode = program_code;
  state.job.currentRecord = number;
  ChartResult result = ComputeChart(state);
  // Messages pile up over successive calls; a test that wants one chart's alone clears the list
  // first.
  for (const std::string& message : result.Messages()) messages.push_back(message);
  return result;
}

std::string ChartFixture::Listing() {
  // Closing first puts any buffered text into the file before it is read.
  state.files.Close(kReportChannel);
  return ReadBytes(folder() / "LIST");
}

std::string ChartFixture::Grafo() const { return ReadBytes(folder() / "grafo"); }

}  // namespace zephon::testing
