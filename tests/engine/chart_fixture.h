// A folder with a synthetic "dati.sys", a job file built record by record, "LIST" open
// on the report channel and a shared state, for whole-chart tests.
#pragma once

#include <string>

#include "common/chart_record.h"
#include "common/system_state.h"
#include "engine/compute_chart.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon::testing {

struct RecordFields {
  std::string programCode = " 1 ";
  std::string name = "Mario Rossi";
  std::string birthplace = "Roma";
  std::string timeFlag = "S";
  std::string day = "15", month = "8", year = "1990";
  std::string hour = "14", minutes = "5", seconds = "30";
  std::string zone = "-1.00", longitude = "-0.4956", latitude = "41.54";
  std::string secondPlace, secondDay, secondMonth, secondYear, secondZone, secondLongitude, secondLatitude;
};

std::string MakeRecord(const RecordFields& fields);

class ChartFixture : public TempFolderTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Sets the job and computes record `number` of the job file; its messages are added
  // to `messages`.
  ChartResult Compute(int program_code, int number = 1);
  void WriteJob(const std::vector<RecordFields>& records);
  std::string Listing();  // closes the report channel and reads "LIST"
  std::string Grafo() const;

  // Any message box fails the test: the engine gives its messages back instead.
  platform::HeadlessSession session;
  SystemState state;
  std::vector<std::string> messages;  // every message the engine gave back, in order
};

}  // namespace zephon::testing
