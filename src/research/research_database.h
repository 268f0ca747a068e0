// The research database: an SQLite file made outside the program (the program ships an
// empty one, made from kResearchColumns) whose table "ASTRO" gets one row per subject.
//
// - Opened for reading and writing only: a missing file is never created, and a name is
//   never taken as a URI.
// - Checked once, at opening: the table holds every column of kResearchColumns (names
//   compared without regard to case), and the file can be written.
// - Each row goes in with one INSERT whose statement names only the columns that were
//   set, taken from kResearchColumns, with every value bound; texts become UTF-8. A row
//   goes in whole or not at all.
// - The rows of a run go in as one transaction, begun with the first row and committed
//   by Commit alone: a run that does not reach its end (stopped by a failure, the program
//   ended or killed) leaves the table as it was, and running the same file again stores
//   each subject once. Rolled back explicitly when the object goes without a Commit; a
//   killed program leaves SQLite's journal, which the next opening of the file undoes.
//   One commit also spares the run a wait for the disk every few thousand rows.
//
// Messages are Italian, in the program's Windows-1252, and name the file and what failed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "research/research_row.h"

namespace zephon {

// What became of a row: stored; refused by the table (a constraint): the subject is not
// stored and the run goes on, `message` saying why; or the database failed, and the run
// stops with `message`.
struct StoreOutcome {
  enum class Kind { Stored, RowRefused, DatabaseFailed };
  Kind kind = Kind::Stored;
  std::string message;
};

class ResearchDatabase {
 public:
  // The database at `path` (UTF-8, absolute or relative to the current folder), open and
  // checked, or the message that refuses it.
  static std::variant<std::unique_ptr<ResearchDatabase>, std::string> Open(const std::string& path);
  ~ResearchDatabase();
  ResearchDatabase(const ResearchDatabase&) = delete;
  ResearchDatabase& operator=(const ResearchDatabase&) = delete;

  // A failure of the database rolls back every row of the run.
  StoreOutcome Store(const ResearchRow& row);
  // Commits the rows stored since the first; the message when that fails, and then none
  // of them is stored.
  std::optional<std::string> Commit();
  // Gives up the rows stored since the first: the table is as it was.
  void Rollback();
  int rowsStored() const { return rows_stored_; }    // committed
  int rowsPending() const { return rows_pending_; }  // stored, not yet committed

 private:
  struct Connection;
  explicit ResearchDatabase(std::unique_ptr<Connection> connection);
  // The failure that stops the run, its rows rolled back.
  StoreOutcome Failed(int code, std::string_view what);

  std::unique_ptr<Connection> connection_;
  int rows_stored_ = 0;
  int rows_pending_ = 0;
};

}  // namespace zephon
