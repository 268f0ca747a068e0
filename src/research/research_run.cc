/*
 * Works through the chart records in short steps. Start reads the inputs into memory, opens the
 * database and writes the marker file. Each Step hands the engine one record, and the Step that
 * meets a stop or passes the last record calls Finish, which commits or rolls back, writes the
 * listing and removes the marker. The phases share over_: it is true from construction, Start
 * clears it last, and while it is true Step, the end hook and the exit question do nothing.
 */
#include "research/research_run.h"

#include <algorithm>
#include <ctime>
#include <variant>
#include <vector>

#include "common/chart_record.h"
#include "common/file_channels.h"
#include "common/file_rewrite.h"
#include "common/program_table.h"
#include "engine/orbital_elements.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "research/research_settings.h"

namespace zephon {

namespace {

std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "il %d/%m/%Y alle %H:%M", &local);
  return text;
}

// The run on its way, as the next start would tell it if the program stopped under it.
void RememberRun(int subjects) {
  // The order of the three lines is the one TellUnfinishedResearchRun reads back by index: 0 the
  // subjects, 1 the time, 2 the table.
  RewriteFileSafely(kUnfinishedRunFileName, [subjects](RewriteWriter& writer) {
    writer.WriteLine(std::to_string(subjects));
    writer.WriteLine(Now());
    writer.WriteLine(ResearchTableText());
  });
}

}  // namespace

void TellUnfinishedResearchRun() {
  const std::optional<std::string> remembered = platform::ReadWholeFile(kUnfinishedRunFileName);
  if (!remembered) return;
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < remembered->size();) {
    // A last line without its line end gives npos, which min turns into the size; `at` then lies
    // past the end and the loop stops.
    const std::size_t end = std::min(remembered->find("\r\n", at), remembered->size());
    lines.push_back(remembered->substr(at, end - at));
    at = end + 2;
  }
  std::string told = "L'ultima ricerca";
  if (lines.size() >= 3) told += ", di " + lines[0] + " temi, iniziata " + lines[1] + ",";
  told += " non \xe8 arrivata alla fine: il programma si \xe8 chiuso prima. Per questo nessuno dei suoi temi "
          "\xe8 stato registrato";
  if (lines.size() >= 3) told += ": la tabella " + lines[2] + " \xe8 com'era prima";
  told += ".\nPer registrarli, ripetere la ricerca.";
  platform::MsgBox(told, platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
  platform::DeleteFile(kUnfinishedRunFileName);
}

ResearchRun::ResearchRun(SystemState& state) : state_(state) {
  // A program ended in the middle of a run (the exit question has said what that loses)
  // stores none of its rows, and leaves "tmp" as the subjects run so far would.
  end_hook_ = platform::AddEndHook(
      [this] {
        if (over_) return;
        database_.reset();
        WriteListing();
        platform::DeleteFile(kUnfinishedRunFileName);
      },
      [this] { return WhatEndingWouldLose(); });
}

ResearchRun::~ResearchRun() { platform::RemoveEndHook(end_hook_); }

std::optional<std::string> ResearchRun::Start() {
  state_.job.programCode = ProgramCode(MenuProgram::ProgRicerca);
  state_.research.familyGroup = 0;
  // Start does not reset researchRowCount. If the last run ended at row 7 with a parent that
  // opened a group, a parent coming first in this run would be row 8, that is 7 + 1, and would be
  // taken for the second parent and left in group 0.
  state_.research.groupFirstRow.reset();
  job_records_ = platform::ReadWholeFile(kJobFileName).value_or("");
  // The division drops a record cut short at the end: a count of 3 over two and a half records
  // runs 2 subjects. A file that cannot be read counts as empty and gives 0.
  const std::int64_t records = static_cast<std::int64_t>(job_records_.size()) / kChartRecordLength;
  subject_count_ = static_cast<int>(std::min<std::int64_t>(std::max(state_.counts.totalCharts, 0), records));
  // over_ is still true here, so Step gives nothing and does not divide by a count of 0.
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
    RememberRun(subject_count_);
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
    // Only the details stop at kFailuresListed; failure_count_ goes on, so after 14 failures
    // Report gives 14 and lists 10.
    if (failures_.size() < static_cast<std::size_t>(kFailuresListed))
      failures_.push_back({next_, std::move(outcome.name), std::move(outcome.reason)});
  }
  ++next_;
  if (stop_ || next_ > subject_count_) Finish();
  // next_ has already moved on: after the first of 3 subjects it is 2, subjectsRun() is 1 and the
  // result is 33. The product is a long long, so a large count cannot overflow an int.
  return static_cast<int>(100LL * subjectsRun() / subject_count_);
}

void ResearchRun::Finish() {
  over_ = true;
  // Commit gives a message when it fails; kept in stop_, it makes Report tell the run as one that
  // stored nothing.
  if (stop_) database_->Rollback();
  else stop_ = database_->Commit();
  WriteListing();
  platform::DeleteFile(kUnfinishedRunFileName);
}

std::string ResearchRun::WhatEndingWouldLose() const {
  if (over_) return {};
  return "La ricerca \xe8 al tema n. " + std::to_string(next_) + " di " + std::to_string(subject_count_) +
         " e non \xe8 finita: uscendo ora nessuno dei suoi temi sar\xe0 registrato, e la tabella " +
         ResearchTableText() + " rester\xe0 com'era.";
}

// A file error is kept for Report instead of being passed on, so Finish still goes on to remove
// the marker.
void ResearchRun::WriteListing() {
  try {
    OpenReportFile(state_.files, kResearchListingName);
    state_.files.Print(kReportChannel, listing_);
  } catch (const platform::FileError& error) {
    listing_problem_ = error.what();
  }
}

std::string ResearchRun::Summary() const {
  return "Soggetti registrati: " + std::to_string(rowsStored()) + " su " + std::to_string(subject_count_) +
         ", nella tabella " + ResearchTableText() + ".";
}

std::optional<std::string> ResearchRun::Report() const {
  std::string report;
  if (stop_)
    report = *stop_ + "\nPer questo nessun tema di questa ricerca \xe8 stato registrato: la tabella \xe8 com'era "
                      "prima.";
  if (listing_problem_) report += (report.empty() ? "" : "\n\n") + *listing_problem_;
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
