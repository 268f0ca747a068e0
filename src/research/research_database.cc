/*
 * Stores research rows in table "ASTRO" through SQLite, reusing prepared statements from row to
 * row. Open checks the file, its columns and its writability before an object exists, so Store can
 * rely on them. Store fetches or prepares the statement, begins the transaction if none is open,
 * binds the values in table order and steps once. A refused row leaves the transaction open for
 * the next one, while any other failure goes through Failed, which rolls the run back. Commit must
 * follow the last Store, since the destructor rolls back whatever is still pending.
 */
#include "research/research_database.h"

#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/encoding.h"
#include "platform/files.h"

namespace zephon {
namespace {

// SQLite retries a lock held by another program for up to 5 seconds before it reports SQLITE_BUSY.
constexpr int kBusyTimeout_ms = 5000;
constexpr std::size_t kMissingColumnsNamed = 10;

// The file's name as the messages show it (the program's text is Windows-1252).
std::string Shown(const std::string& path) { return "\"" + platform::NameInProgramText(path).text + "\""; }

std::string DatabaseNamed(const std::string& path) { return "database della ricerca " + Shown(path); }

// Why SQLite failed, in Italian: the operator never sees SQLite's English.
std::string Reason(int code) {
  // The low byte is the primary result code, so an extended code falls into its family: 2067 (a
  // UNIQUE violation) & 0xFF gives 19, SQLITE_CONSTRAINT.
  switch (code & 0xFF) {
    case SQLITE_ERROR:
      return "la tabella \"ASTRO\" o un trigger su di essa non accetta l'istruzione SQL della ricerca";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "\xe8 occupato da un altro programma";
    case SQLITE_READONLY: return "\xe8 in sola lettura";
    case SQLITE_FULL: return "il disco \xe8 pieno";
    case SQLITE_IOERR: return "errore di lettura o di scrittura sul disco";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return "il file \xe8 danneggiato o non \xe8 un database SQLite";
    case SQLITE_CANTOPEN: return "il file non si pu\xf2 aprire";
    case SQLITE_PERM:
    case SQLITE_AUTH: return "accesso negato";
    case SQLITE_CONSTRAINT: return "un vincolo della tabella rifiuta i valori";
    case SQLITE_TOOBIG: return "un valore \xe8 troppo grande";
    case SQLITE_MISMATCH: return "un valore non \xe8 del tipo della sua colonna";
    case SQLITE_NOMEM: return "memoria insufficiente";
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT: return "l'operazione \xe8 stata interrotta";
    case SQLITE_SCHEMA: return "la struttura del database \xe8 cambiata mentre la ricerca lo usava";
    case SQLITE_PROTOCOL: return "il blocco del file non \xe8 riuscito";
    case SQLITE_NOLFS: return "il file \xe8 troppo grande per questo sistema";
    default: return "errore interno del database (codice " + std::to_string(code) + ")";
  }
}

// What was being done when the database failed, for the messages.
constexpr std::string_view kPreparingInsert = "preparazione dell'inserimento nella tabella \"ASTRO\"";
constexpr std::string_view kBeginning = "inizio di una transazione";
constexpr std::string_view kInserting = "inserimento di una riga nella tabella \"ASTRO\"";
constexpr std::string_view kCommitting = "registrazione delle righe inserite";

// A failure that refuses this row only; any other stops the run.
bool RefusesTheRowOnly(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH || primary == SQLITE_TOOBIG ||
         primary == SQLITE_RANGE;
}

// Folds the 26 ASCII letters only, whatever the locale, which is also how SQLite compares column
// names; bytes from 0x80 up must match exactly.
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

// Windows-1252 and UTF-8 agree on such a text.
bool IsAscii(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// A relative name beginning "file:" would be read as a URI.
std::string PlainFileName(const std::string& path) {
  return path.starts_with("file:") ? "./" + path : path;
}

}  // namespace

struct ResearchDatabase::Connection {
  std::string path;
  sqlite3* db = nullptr;
  // One INSERT per set of columns: natal charts and returns, with and without houses.
  std::unordered_map<std::bitset<kResearchColumnCount>, sqlite3_stmt*> inserts;
  // The UTF-8 of the texts beyond ASCII of the row being stored, by column.
  std::array<std::string, kResearchColumnCount> utf8_texts;

  ~Connection() {
    // Finalized first: with a statement still alive, sqlite3_close_v2 would put off the closing
    // and keep the file open. Early returns of Open also release the handle through here, even
    // after a failed sqlite3_open_v2.
    for (auto& [columns, statement] : inserts) sqlite3_finalize(statement);
    sqlite3_close_v2(db);
  }
  std::string Failure(int code, std::string_view what) const {
    return "Non posso scrivere nel " + DatabaseNamed(path) + " (" + std::string(what) + "): " + Reason(code) + ".";
  }
  int Execute(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
  // Asks SQLite rather than keeping a flag, because some errors and conflict clauses end a
  // transaction without a ROLLBACK from here.
  bool InTransaction() const { return sqlite3_get_autocommit(db) == 0; }
  // The column names of table "ASTRO", or the SQLite code that stopped the reading.
  std::variant<std::vector<std::string>, int> TableColumns() const;
  sqlite3_stmt* InsertFor(const std::bitset<kResearchColumnCount>& columns, int& code);
};

std::variant<std::vector<std::string>, int> ResearchDatabase::Connection::TableColumns() const {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA main.table_info(\"ASTRO\")", -1, &statement, nullptr);
  std::vector<std::string> names;
  // SQLITE_OK from the prepare lets the first step run and SQLITE_ROW keeps the loop going, so
  // only SQLITE_DONE means a full read. A failed prepare skips the loop, and finalizing its null
  // statement does nothing. A missing table yields no rows and thus an empty list, not an error.
  while (code == SQLITE_OK || code == SQLITE_ROW) {
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
  }
  sqlite3_finalize(statement);
  if (code != SQLITE_DONE) return code;
  return names;
}

sqlite3_stmt* ResearchDatabase::Connection::InsertFor(const std::bitset<kResearchColumnCount>& columns, int& code) {
  // A cached statement leaves `code` untouched, so the caller must set it to SQLITE_OK beforehand.
  if (auto found = inserts.find(columns); found != inserts.end()) return found->second;
  std::string names, places;
  // Names and placeholders grow in column order, the order in which Store binds. With only columns
  // 0 and 2 set, the text is INSERT INTO "ASTRO" ("SOGGETTO", "ORA") VALUES (?, ?).
  for (std::size_t i = 0; i < kResearchColumns.size(); ++i) {
    if (!columns.test(i)) continue;
    if (!names.empty()) {
      names += ", ";
      places += ", ";
    }
    names += "\"" + std::string(kResearchColumns[i].name) + "\"";
    places += "?";
  }
  const std::string sql = "INSERT INTO \"" + std::string(kResearchTableName) + "\" (" + names + ") VALUES (" + places + ")";
  sqlite3_stmt* statement = nullptr;
  code = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  if (code != SQLITE_OK) return nullptr;
  inserts.emplace(columns, statement);
  return statement;
}

std::variant<std::unique_ptr<ResearchDatabase>, std::string> ResearchDatabase::Open(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return "Il " + DatabaseNamed(path) + " non esiste.";
  auto connection = std::make_unique<Connection>();
  connection->path = path;
  const int opened = sqlite3_open_v2(PlainFileName(path).c_str(), &connection->db, SQLITE_OPEN_READWRITE, nullptr);
  if (opened != SQLITE_OK) return "Il " + DatabaseNamed(path) + " non si pu\xf2 aprire: " + Reason(opened) + ".";
  sqlite3_busy_timeout(connection->db, kBusyTimeout_ms);
  // Room for the pages of many rows: a run's one transaction writes them out in large
  // batches when the cache is full, and memory stays bounded however long the run.
  sqlite3_exec(connection->db, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);

  std::variant<std::vector<std::string>, int> read = connection->TableColumns();
  if (const int* code = std::get_if<int>(&read))
    return "Il " + DatabaseNamed(path) + " non si pu\xf2 leggere: " + Reason(*code) + ".";
  const std::vector<std::string>& present = std::get<std::vector<std::string>>(read);
  if (present.empty()) return "Il " + DatabaseNamed(path) + " non contiene la tabella \"ASTRO\".";
  std::vector<std::string_view> missing;
  for (const ResearchColumn& column : kResearchColumns) {
    bool found = false;
    for (const std::string& name : present) found = found || SameName(name, column.name);
    if (!found) missing.push_back(column.name);
  }
  if (!missing.empty()) {
    std::string list;
    for (std::size_t i = 0; i < missing.size() && i < kMissingColumnsNamed; ++i)
      list += (i > 0 ? ", " : "") + std::string(missing[i]);
    // With 12 columns missing, ten are named and " e altre 2" follows.
    if (missing.size() > kMissingColumnsNamed) list += " e altre " + std::to_string(missing.size() - kMissingColumnsNamed);
    return "Nella tabella \"ASTRO\" del " + DatabaseNamed(path) + " mancano le colonne: " + list + ".";
  }
  // SQLite may open a write-protected file read-only even when asked for SQLITE_OPEN_READWRITE and
  // still return SQLITE_OK, so the open alone proves nothing about writing.
  if (sqlite3_db_readonly(connection->db, "main") == 1)
    return "Il " + DatabaseNamed(path) + " \xe8 in sola lettura: non posso registrarvi i temi.";
  return std::unique_ptr<ResearchDatabase>(new ResearchDatabase(std::move(connection)));
}

ResearchDatabase::ResearchDatabase(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

ResearchDatabase::~ResearchDatabase() { Rollback(); }

StoreOutcome ResearchDatabase::Store(const ResearchRow& row) {
  Connection& c = *connection_;
  int code = SQLITE_OK;
  sqlite3_stmt* insert = c.InsertFor(row.SetColumns(), code);
  if (!insert) return Failed(code, kPreparingInsert);
  if (!c.InTransaction()) {
    // A run's transaction gone before its end (a conflict clause of the table rolled it
    // back) has taken the rows stored so far with it.
    if (rows_pending_ > 0) return Failed(SQLITE_ABORT, kInserting);
    if ((code = c.Execute("BEGIN")) != SQLITE_OK) return Failed(code, kBeginning);
  }
  int place = 0;
  for (int column = 0; column < kResearchColumnCount && code == SQLITE_OK; ++column) {
    if (!row.IsSet(column)) continue;
    // Parameters are numbered from 1 and count only the set columns: with columns 0 and 2 set,
    // column 2 binds to place 2.
    ++place;
    const ResearchValue& value = row.Value(column);
    if (const std::string* text = std::get_if<std::string>(&value)) {
      // Bound in place, not copied: the row and the converted texts outlive the step.
      const std::string* utf8 = text;
      if (!IsAscii(*text)) {
        c.utf8_texts[static_cast<std::size_t>(column)] = platform::Utf8FromWindows1252(*text);
        utf8 = &c.utf8_texts[static_cast<std::size_t>(column)];
      }
      code = sqlite3_bind_text(insert, place, utf8->data(), static_cast<int>(utf8->size()), SQLITE_STATIC);
    } else if (const long long* whole = std::get_if<long long>(&value)) {
      code = sqlite3_bind_int64(insert, place, *whole);
    } else {
      code = sqlite3_bind_double(insert, place, std::get<double>(value));
    }
  }
  if (code == SQLITE_OK) code = sqlite3_step(insert);
  // `code` keeps the result of the step. The statement stays cached for later rows, so it is reset
  // here on failure too, and its bindings are cleared because SQLITE_STATIC left it pointing at
  // texts that belong to this row.
  sqlite3_reset(insert);
  sqlite3_clear_bindings(insert);
  if (code != SQLITE_DONE) {
    // A refusal counts for this row alone while the transaction is still open. If a conflict
    // clause rolled it back, the earlier rows are lost as well, and the run has to stop.
    if (RefusesTheRowOnly(code) && c.InTransaction())
      return {StoreOutcome::Kind::RowRefused, "il " + DatabaseNamed(c.path) + " rifiuta la riga: " + Reason(code)};
    return Failed(code, kInserting);
  }
  ++rows_pending_;
  return {};
}

StoreOutcome ResearchDatabase::Failed(int code, std::string_view what) {
  const std::string failure = connection_->Failure(code, what);
  Rollback();
  return {StoreOutcome::Kind::DatabaseFailed, failure};
}

std::optional<std::string> ResearchDatabase::Commit() {
  Connection& c = *connection_;
  // No row got as far as BEGIN, so an empty run counts as committed.
  if (!c.InTransaction()) return std::nullopt;
  const int code = c.Execute("COMMIT");
  if (code != SQLITE_OK) {
    // A COMMIT that fails, for instance as busy, can leave the transaction open; rolling back
    // makes sure none of its rows remains.
    Rollback();
    return c.Failure(code, kCommitting);
  }
  rows_stored_ += rows_pending_;
  rows_pending_ = 0;
  return std::nullopt;
}

void ResearchDatabase::Rollback() {
  // SQLite may have ended the transaction itself, after a full disk for instance, and ROLLBACK
  // outside one is an error. The pending count drops to 0 either way, while rows_stored_ keeps
  // what was committed.
  if (connection_->InTransaction()) connection_->Execute("ROLLBACK");
  rows_pending_ = 0;
}

}  // namespace zephon
