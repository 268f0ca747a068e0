// The title page of a printed report: which lines it holds and where they stand,
// from the program and the job records of the run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/chart_kind.h"
#include "common/job_state.h"

namespace zephon::platform {
class FileChannels;
}

namespace zephon {

// What the title page takes from one chart record of the job file.
struct TitleSubject {
  std::string name;        // 32 characters as stored
  std::string birthplace;  // 30
  std::string timeFlag;    // 1: "S" summer time taken off, "N" time unknown
  int day = 0, month = 0, year = 0;
  int hour = 0, minutes = 0, seconds = 0;
  std::string secondPlace;  // 30
  int secondDay = 0, secondMonth = 0, secondYear = 0;
  ChartKind chartKind = ChartKind::Natal;
};

// Nothing when `record` is not one whole chart record.
std::optional<TitleSubject> TitleSubjectFromRecord(std::string_view record);

// Reads record `number` of the job file "fileci" on its channel and closes the file;
// nothing when the file has no such record.
std::optional<TitleSubject> ReadTitleRecord(platform::FileChannels& files, int number);

using TitleRecordReader = std::function<std::optional<TitleSubject>(int number)>;

struct TitlePage {
  int divisor = 9;       // a line k stands at k / divisor of the page height
  int linesBefore = 0;   // places left empty above the first line
  std::vector<std::string> lines;
};

// Composes the title page of `job.programCode`. `title_record` is the record whose
// chart a listing shows (job.currentRecord, unless the list holds another chart's
// listing). A record that cannot be read leaves its lines out.
TitlePage ComposeTitlePage(const JobState& job, int title_record, const TitleRecordReader& read);

}  // namespace zephon
