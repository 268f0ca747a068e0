// A research run: every subject of "fileci" through ComputeAndStoreResearchChart, one a
// step, so that a window can show its progress and repaint between subjects.
//
// - The run covers min(totalCharts, the whole records of "fileci"): an input window
//   closed early leaves fewer records than were counted.
// - It cannot start without a readable "dati.sys" or without a research database that
//   opens and holds every column (ricerca.ini names it); the message says which file.
// - What every subject would open is opened once: "fileci" and "dati.sys" are read at
//   the start, "grafo" is created there when it is missing (the subjects write nothing
//   into it), and "tmp" is written at the end with the listing of the last subject run,
//   the report channel left open on it, as each subject writing it anew would leave it.
// - A subject whose chart cannot be computed gets no row and the run goes on. A database
//   that cannot be written stops it where it happens.
// - A run stores its rows only when it reaches its end (research_database.h): stopped by
//   a failure, ended from the exit question or killed, it leaves the table as it was.
//   The exit question says so while the run is on; a run the program did not see to its
//   end (killed, the machine stopped) leaves kUnfinishedRunFileName behind, and the next
//   start tells the operator (TellUnfinishedResearchRun).
// - Each run starts its family groups afresh: its first parent row opens group 1.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/system_state.h"
#include "research/research_database.h"
#include "research/research_subject.h"

namespace zephon {

inline constexpr int kFailuresListed = 10;

// The run on its way, in the program folder from its start to its end: the number of
// subjects, when it started and the table it fills, a line each.
inline constexpr std::string_view kUnfinishedRunFileName = "ricerca.run";

// At start-up: a run that the program did not see to its end is told (none of its
// subjects was stored, the table is as it was before it), and forgotten.
void TellUnfinishedResearchRun();

class ResearchRun {
 public:
  explicit ResearchRun(SystemState& state);
  ~ResearchRun();
  ResearchRun(const ResearchRun&) = delete;
  ResearchRun& operator=(const ResearchRun&) = delete;

  // Readies the run; the message when it cannot start. A run without subjects starts
  // and ends at once, without opening the database.
  std::optional<std::string> Start();
  // Runs the next subject; the percentage done after it, or nothing once the run is over.
  std::optional<int> Step();
  // Once the run is over: what the operator is to be told, nothing after a run in which
  // every subject was stored. "Soggetti non registrati nel database: K su N." and a line
  // "tema n. R (NOME): motivo" for each of the first ten; after a stop, its message and
  // that nothing was stored first.
  std::optional<std::string> Report() const;
  // Once the run is over: how many subjects were stored, and where. "Soggetti registrati:
  // S su N, nella tabella " and ResearchTableText().
  std::string Summary() const;

  int subjectCount() const { return subject_count_; }
  int subjectsRun() const { return next_ - 1; }
  int rowsStored() const { return database_ ? database_->rowsStored() : 0; }

 private:
  struct Failure {
    int record;
    std::string name;
    std::string reason;
  };
  void Finish();
  // "tmp" with the last subject's listing, left open on the report channel.
  void WriteListing();
  // What the exit question adds while the run is on.
  std::string WhatEndingWouldLose() const;

  SystemState& state_;
  std::string job_records_;  // "fileci"
  std::optional<OrbitalElementsTable> elements_;  // "dati.sys"
  std::string listing_;      // the listing of the subject run last
  std::unique_ptr<ResearchDatabase> database_;
  int subject_count_ = 0;
  int next_ = 1;
  bool over_ = true;
  std::vector<Failure> failures_;
  int failure_count_ = 0;
  std::optional<std::string> stop_;             // why the run stopped: nothing stored
  std::optional<std::string> listing_problem_;  // "tmp" could not be written
  int end_hook_ = 0;
};

}  // namespace zephon
