// Makes the research database that comes with the program: a new SQLite file holding
// table "ASTRO", empty, with the columns of kResearchColumns.
// Usage: make_research_database FILE   (an existing FILE is replaced)
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "research/research_columns.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: make_research_database FILE\n");
    return 2;
  }
  const std::string path = argv[1];
  std::error_code error;
  std::filesystem::remove(path, error);
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code == SQLITE_OK)
    code = sqlite3_exec(db, zephon::CreateResearchTableStatement().c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) std::fprintf(stderr, "%s: %s\n", path.c_str(), sqlite3_errmsg(db));
  sqlite3_close(db);
  return code == SQLITE_OK ? 0 : 1;
}
