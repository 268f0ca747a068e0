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
// - Rows are committed after the first row, then every 5,000 rows and at the end, so a
//   file that cannot be written is found at once; a run that stops keeps what was
//   committed, and the program's end (Escape in a window) commits what is pending. Each
//   commit waits for the disk several times: on a busy disk, one every 500 rows made the
//   run's pace the disk's.
//
// Messages are Italian, in the program's Windows-1252, and name the file and what failed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "research/research_row.h"

namespace zephon {

inline constexpr int kResearchRowsPerCommit = 5000;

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

  StoreOutcome Store(const ResearchRow& row);
  // Commits the rows stored since the last commit; the message when that fails.
  std::optional<std::string> Commit();
  int rowsStored() const { return rows_stored_; }

 private:
  struct Connection;
  explicit ResearchDatabase(std::unique_ptr<Connection> connection);

  std::unique_ptr<Connection> connection_;
  int rows_stored_ = 0;
  int rows_pending_ = 0;
  int end_hook_ = 0;
};

}  // namespace zephon
