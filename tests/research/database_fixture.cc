/*
 * Creates SQLite files for the research tests and reads them back as text, opening and closing a
 * connection in each call so that none stays open between calls. Failures to open a file for
 * writing, to run its SQL or to prepare a query are thrown as exceptions, so a faulty set-up stops
 * the test.
 */
#include "database_fixture.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "research/research_columns.h"

namespace zephon::testing {

void MakeDatabase(const std::string& path, const std::string& sql) {
  // Removing a file that does not exist is no error, so the first creation takes the same path.
  std::filesystem::remove(path);
  ExecuteSql(path, sql);
}

void ExecuteSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const int done = opened == SQLITE_OK ? sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) : opened;
  // The message belongs to the connection, so it is copied before the close. SQLite may hand back
  // a handle even when opening fails, so the close runs in both cases.
  const std::string error = sqlite3_errmsg(db);
  sqlite3_close(db);
  if (done != SQLITE_OK) throw std::runtime_error(path + ": " + error);
}

void MakeResearchDatabase(const std::string& path) { MakeDatabase(path, CreateResearchTableStatement()); }

std::vector<std::vector<std::string>> QueryRows(const std::string& path, const std::string& query) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  std::vector<std::vector<std::string>> rows;
  const bool prepared = sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK;
  if (prepared) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      std::vector<std::string>& row = rows.emplace_back();
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const unsigned char* text = sqlite3_column_text(statement, i);
        // SQLite's text is valid only until the next step, so it is copied here. A null pointer
        // stands for SQL NULL.
        row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
      }
    }
  }
  const std::string error = sqlite3_errmsg(db);
  // The statement goes first, because sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  if (!prepared) throw std::runtime_error(query + ": " + error);
  return rows;
}

}  // namespace zephon::testing
