#include "research/research_run.h"

#include <algorithm>
#include <variant>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/program_table.h"
#include "engine/orbital_elements.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "research/research_settings.h"

namespace zephon {

ResearchRun::ResearchRun(SystemState& state) : state_(state) {
  // A program ended in the middle of a run leaves "tmp" as the subjects run so far would.
  end_hook_ = platform::AddEndHook([this] {
    if (!over_) WriteListing();
  });
}

ResearchRun::~ResearchRun() { platform::RemoveEndHook(end_hook_); }

std::optional<std::string> ResearchRun::Start() {
  state_.job.programCode = ProgramCode(MenuProgram::ProgRicerca);
  state_.research.familyGroup = 0;
  state_.research.groupFirstRow.reset();
  job_records_ = platform::ReadWholeFile(kJobFileName).value_or("");
  const std::int64_t records = static_cast<std::int64_t>(job_records_.size()) / kChartRecordLength;
  subject_count_ = static_cast<int>(std::min<std::int64_t>(std::max(state_.counts.totalCharts, 0), records));
  if (subject_count_ == 0) return std::nullopt;
  if (!platform::FileExists(kElementFileName))
    return "Manca il file \"dati.sys\": la ricerca non pu\xf2 partire.";
  const ElementTableResult elements = ReadElementFile(state_.elementFile);
  if (!elements) return elements.error;
  elements_ = **elements;
  std::variant<std::unique_ptr<ResearchDatabase>, std::string> opened =
      ResearchDatabase::Open(ReadResearchDatabasePath());
  if (std::string* refusal = std::get_if<std::string>(&opened)) return *refusal;
  try {
    state_.files.Open(kGrafoChannel, kChartExchangeFileName, platform::OpenMode::Append);
    state_.files.Close(kGrafoChannel);
  } catch (const platform::FileError& error) {
    return error.what();
  }
  database_ = std::move(std::get<std::unique_ptr<ResearchDatabase>>(opened));
  over_ = false;
  return std::nullopt;
}

std::optional<int> ResearchRun::Step() {
  if (over_) return std::nullopt;
  state_.job.currentRecord = next_;
  SubjectOutcome outcome = ComputeAndStoreResearchChart(state_, {job_records_, *elements_}, listing_, *database_);
  if (outcome.kind == SubjectOutcome::Kind::RunStopped) {
    stop_ = outcome.reason + "\nLa ricerca si \xe8 fermata al tema n. " + std::to_string(next_) + " di " +
            std::to_string(subject_count_) + ".";
  } else if (outcome.kind == SubjectOutcome::Kind::NotStored) {
    ++failure_count_;
    if (failures_.size() < static_cast<std::size_t>(kFailuresListed))
      failures_.push_back({next_, std::move(outcome.name), std::move(outcome.reason)});
  }
  ++next_;
  if (stop_ || next_ > subject_count_) Finish();
  return static_cast<int>(100LL * subjectsRun() / subject_count_);
}

void ResearchRun::Finish() {
  over_ = true;
  if (std::optional<std::string> failure = database_->Commit(); failure && !stop_) stop_ = failure;
  WriteListing();
}

void ResearchRun::WriteListing() {
  try {
    OpenReportFile(state_.files, kResearchListingName);
    state_.files.Print(kReportChannel, listing_);
  } catch (const platform::FileError& error) {
    if (!stop_) stop_ = error.what();
  }
}

std::string ResearchRun::Summary() const {
  return "Soggetti registrati: " + std::to_string(rowsStored()) + " su " + std::to_string(subject_count_) +
         ", nella tabella " + ResearchTableText() + ".";
}

std::optional<std::string> ResearchRun::Report() const {
  std::string report = stop_.value_or("");
  if (failure_count_ > 0) {
    if (!report.empty()) report += "\n\n";
    report += "Soggetti non registrati nel database: " + std::to_string(failure_count_) + " su " +
              std::to_string(subject_count_) + ".";
    for (const Failure& failure : failures_) {
      report += "\ntema n. " + std::to_string(failure.record);
      if (!failure.name.empty()) report += " (" + failure.name + ")";
      report += ": " + failure.reason;
    }
  }
  if (report.empty()) return std::nullopt;
  return report;
}

}  // namespace zephon
