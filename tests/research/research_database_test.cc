/*
 * Checks how the SQLite database behind a research run is opened, filled and committed, and what
 * the operator is told when one of these steps fails. Open gives either a database object or the
 * Italian text of a refusal. Rows given to Store stay pending until Commit; Rollback, destroying
 * the object or a failure of the database loses them. The tests therefore read the file by its
 * path, apart from the object under test, to see what has really reached the table. The last test
 * covers the settings file that names the database.
 */
#include "research/research_database.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "research/research_settings.h"
#include "database_fixture.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::MakeDatabase;
using testing::MakeResearchDatabase;
using testing::QueryRows;
namespace fs = std::filesystem;

class ResearchDatabaseTest : public testing::TempFolderTest {
 protected:
  // A refusal is recorded as a failure and gives null, but the test goes on; a test that then uses
  // the pointer relies on the database having opened.
  std::unique_ptr<ResearchDatabase> OpenDatabase(const std::string& path = "ASTRO.db") {
    auto opened = ResearchDatabase::Open(path);
    if (std::string* refusal = std::get_if<std::string>(&opened)) {
      ADD_FAILURE() << *refusal;
      return nullptr;
    }
    return std::move(std::get<std::unique_ptr<ResearchDatabase>>(opened));
  }
  // The marker "(aperto)" makes an unexpected opening show up as a mismatch of texts. A database
  // that did open is closed again on return, with the local that owns it.
  std::string Refusal(const std::string& path) {
    auto opened = ResearchDatabase::Open(path);
    const std::string* refusal = std::get_if<std::string>(&opened);
    return refusal ? *refusal : "(aperto)";
  }
  std::string Count(const std::string& path = "ASTRO.db") {
    return QueryRows(path, "SELECT count(*) FROM ASTRO")[0][0];
  }
};

TEST_F(ResearchDatabaseTest, TheShippedDatabaseHoldsTheEmptyTableOfTheColumnTable) {
  const std::string shipped = std::string(ZEPHON_SOURCE_DATA_DIR) + "/ASTRO.db";
  const auto columns = QueryRows(shipped, "SELECT name, type FROM pragma_table_info('ASTRO')");
  // An ASSERT, because the loop below indexes both lists with one counter.
  ASSERT_EQ(columns.size(), kResearchColumns.size());
  // Indexed by the number of the column type, so the order here must follow that enumeration: 0 is
  // TEXT, 1 is INTEGER, 2 is REAL.
  const char* types[] = {"TEXT", "INTEGER", "REAL"};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i][0], kResearchColumns[i].name);
    EXPECT_EQ(columns[i][1], types[static_cast<int>(kResearchColumns[i].type)]) << columns[i][0];
  }
  EXPECT_EQ(Count(shipped), "0");
  // SQLite keeps the text of the CREATE statement, so this also catches what the column list does
  // not show, such as STRICT.
  EXPECT_EQ(QueryRows(shipped, "SELECT sql FROM sqlite_schema")[0][0], CreateResearchTableStatement())
      << "plain types, no STRICT";
}

TEST_F(ResearchDatabaseTest, RefusalsNameTheFile) {
  EXPECT_EQ(Refusal("ASTRO.db"), "Il database della ricerca \"ASTRO.db\" non esiste.");
  EXPECT_FALSE(fs::exists("ASTRO.db")) << "a missing database is not created";
  // The "./" keeps the name from beginning with "file:", which SQLite can take for a URI. Read as
  // a URI, the name opened next would mean "nati.db", hence the check that no such file appears.
  MakeResearchDatabase("./file:nati.db");
  EXPECT_TRUE(OpenDatabase("file:nati.db")) << "a name is never a URI";
  EXPECT_FALSE(fs::exists("nati.db"));

  testing::WriteBytes("testo.db", "non sono un database, solo testo qualunque\n");
  EXPECT_EQ(Refusal("testo.db"), "Il database della ricerca \"testo.db\" non si pu\xf2 leggere: il file \xe8 danneggiato "
                                 "o non \xe8 un database SQLite.");
  MakeDatabase("altro.db", "CREATE TABLE ALTRO (A TEXT)");
  EXPECT_EQ(Refusal("altro.db"), "Il database della ricerca \"altro.db\" non contiene la tabella \"ASTRO\".");

  // The cuts depend on the exact wording of the statement: if a piece is not found, erase or
  // replace throws and the test ends there. The 10 replaced characters are the 8 letters of
  // SOGGETTO and its two quotes.
  std::string statement = CreateResearchTableStatement();
  for (const char* dropped : {", \"CASA12\" INTEGER", ", \"SOLE_CASA\" TEXT"})
    statement.erase(statement.find(dropped), std::string(dropped).size());
  statement.replace(statement.find("\"SOGGETTO\""), 10, "soggetto");
  MakeDatabase("colonne.db", statement);
  EXPECT_EQ(Refusal("colonne.db"), "Nella tabella \"ASTRO\" del database della ricerca \"colonne.db\" mancano le "
                                   "colonne: CASA12, SOLE_CASA.")
      << "names compared without regard to case";
}

TEST_F(ResearchDatabaseTest, AReadOnlyFileIsRefused) {
  MakeResearchDatabase("sola.db");
  // Permissions do not stop a test run as root: the header's write version (byte 18)
  // makes SQLite treat the file as read-only for anyone.
  std::string bytes = testing::ReadBytes("sola.db");
  // Only the write version is raised. The read version in the next byte stays as it was, so SQLite
  // can still read the file and the refusal is about writing alone.
  bytes[18] = 3;
  testing::WriteBytes("sola.db", bytes);
  // Set last, since the changed bytes had to be written while the file still allowed it.
  fs::permissions("sola.db", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(Refusal("sola.db"),
            "Il database della ricerca \"sola.db\" \xe8 in sola lettura: non posso registrarvi i temi.");
}

// Fault guarded: rows were committed after the first and then every 5,000, so a run
// ended at 20 % kept 130,001 rows without a word, and the same file run again stored
// them twice. The rows of a run reach the table with its one commit, or not at all.
TEST_F(ResearchDatabaseTest, RowsHoldTheColumnsSetAndReachTheTableOnlyWithTheCommit) {
  MakeResearchDatabase("ASTRO.db");
  auto database = OpenDatabase();
  ResearchRow row;
  // The text goes in with one byte for each accented letter and is expected back from the table as
  // UTF-8: \xf2 becomes \xc3\xb2.
  row.SetText(ResearchColumnIndex("SOGGETTO"), "Nicol\xf2 Forl\xec");
  row.SetInteger(ResearchColumnIndex("CASA04"), 360);
  row.SetReal(ResearchColumnIndex("SOLE_POS"), 15.123456789012);
  EXPECT_EQ(database->Store(row).kind, StoreOutcome::Kind::Stored);
  ResearchRow natal;
  natal.SetText(ResearchColumnIndex("SOGGETTO"), "Anna");
  natal.SetText(ResearchColumnIndex("INDICATIVO"), "RS 2005 per Roma");
  // Counting starts at 2 because one row is already stored: 1 + 5,999 = 6,000, enough to pass a
  // commit made every 5,000 rows.
  for (int n = 2; n <= 6000; ++n) database->Store(natal);
  EXPECT_EQ(Count(), "0") << "nothing before the commit";
  EXPECT_EQ(database->rowsPending(), 6000);
  EXPECT_EQ(database->Commit(), std::nullopt);
  EXPECT_EQ(Count(), "6000");
  EXPECT_EQ(database->rowsStored(), 6000);

  // Row 1 never had INDICATIVO or ORA set, so both must be NULL, not empty text. The typeof shows
  // that 360 was stored as a number.
  const auto stored = QueryRows("ASTRO.db", "SELECT SOGGETTO, CASA04, typeof(CASA04), SOLE_POS, INDICATIVO, ORA "
                                            "FROM ASTRO WHERE rowid = 1");
  EXPECT_EQ(stored[0], (std::vector<std::string>{"Nicol\xc3\xb2 Forl\xc3\xac", "360", "integer", "15.123456789012",
                                                 "NULL", "NULL"}));

  // A second run given up, or gone without its commit: the table as the first one left it.
  for (int n = 0; n < 3; ++n) database->Store(natal);
  // The object stays usable after a rollback: the commit that follows succeeds with nothing to
  // write, and new rows can be stored.
  database->Rollback();
  EXPECT_EQ(database->Commit(), std::nullopt);
  for (int n = 0; n < 3; ++n) database->Store(natal);
  database.reset();
  EXPECT_EQ(Count(), "6000");
}

TEST_F(ResearchDatabaseTest, ARowTheTableRefusesIsPassedOver) {
  // RAISE(ABORT) undoes the one INSERT and leaves the transaction open, so the row stored before
  // Bob stays pending and the one after him can join it.
  MakeDatabase("ASTRO.db", CreateResearchTableStatement() + ";" +
                               "CREATE TRIGGER NO_BOB BEFORE INSERT ON ASTRO WHEN NEW.SOGGETTO = 'Bob' "
                               "BEGIN SELECT RAISE(ABORT, 'no'); END");
  auto database = OpenDatabase();
  ResearchRow bob, ann;
  bob.SetText(ResearchColumnIndex("SOGGETTO"), "Bob");
  ann.SetText(ResearchColumnIndex("SOGGETTO"), "Ann");
  EXPECT_EQ(database->Store(ann).kind, StoreOutcome::Kind::Stored);
  const StoreOutcome refused = database->Store(bob);
  EXPECT_EQ(refused.kind, StoreOutcome::Kind::RowRefused);
  EXPECT_EQ(refused.message,
            "il database della ricerca \"ASTRO.db\" rifiuta la riga: un vincolo della tabella rifiuta i valori");
  EXPECT_EQ(database->Store(ann).kind, StoreOutcome::Kind::Stored);
  EXPECT_EQ(database->Commit(), std::nullopt);
  EXPECT_EQ(Count(), "2");
}

// SQLite's own English ("SQL logic error") reached the operator: a failure of the
// database is told in Italian, naming the file and what was being done; the rows stored
// before it go with it, also when the table itself rolled them back.
TEST_F(ResearchDatabaseTest, AFailureIsToldInItalianNamingTheFileAndTheStep) {
  // SQLite accepts a trigger that names a table that does not exist and looks for it only when an
  // INSERT is prepared. The database therefore opens, and the failure comes with the first Store.
  MakeDatabase("ASTRO.db", CreateResearchTableStatement() + ";" +
                               "CREATE TRIGGER COPIA AFTER INSERT ON ASTRO BEGIN INSERT INTO MANCA VALUES (1); END");
  auto database = OpenDatabase();
  ResearchRow row;
  row.SetText(ResearchColumnIndex("SOGGETTO"), "Anna");
  StoreOutcome failed = database->Store(row);
  EXPECT_EQ(failed.kind, StoreOutcome::Kind::DatabaseFailed);
  EXPECT_EQ(failed.message, "Non posso scrivere nel database della ricerca \"ASTRO.db\" (preparazione "
                            "dell'inserimento nella tabella \"ASTRO\"): la tabella \"ASTRO\" o un trigger su di "
                            "essa non accetta l'istruzione SQL della ricerca.");

  // Unlike ABORT, RAISE(ROLLBACK) ends the whole transaction. The rows before it are lost, so this
  // is a failure of the database and not one refused row, though the reason given is worded the
  // same.
  MakeDatabase("ASTRO.db", CreateResearchTableStatement() + ";" +
                               "CREATE TRIGGER ANNULLA BEFORE INSERT ON ASTRO WHEN NEW.SOGGETTO = 'Bob' "
                               "BEGIN SELECT RAISE(ROLLBACK, 'no'); END");
  database = OpenDatabase();
  ResearchRow bob;
  bob.SetText(ResearchColumnIndex("SOGGETTO"), "Bob");
  EXPECT_EQ(database->Store(row).kind, StoreOutcome::Kind::Stored);
  failed = database->Store(bob);
  EXPECT_EQ(failed.kind, StoreOutcome::Kind::DatabaseFailed);
  EXPECT_EQ(failed.message, "Non posso scrivere nel database della ricerca \"ASTRO.db\" (inserimento di una riga "
                            "nella tabella \"ASTRO\"): un vincolo della tabella rifiuta i valori.");
  EXPECT_EQ(database->Commit(), std::nullopt);
  EXPECT_EQ(Count(), "0") << "Anna's row went with the failure";
}

TEST_F(ResearchDatabaseTest, TheSettingNamesTheDatabase) {
  EXPECT_EQ(ReadResearchDatabasePath(), "ASTRO.db") << "no ricerca.ini";
  // The first line alone counts: when it is empty the default name is used, and "altro" on the
  // second line is not taken.
  testing::WriteBytes("ricerca.ini", "\r\naltro\r\n");
  EXPECT_EQ(ReadResearchDatabasePath(), "ASTRO.db") << "an empty first line";
  // Blanks around the name and the line end are dropped; the next case has no line end at all.
  testing::WriteBytes("ricerca.ini", "  /dati/ricerca/nati.db \r\nseconda riga\r\n");
  EXPECT_EQ(ReadResearchDatabasePath(), "/dati/ricerca/nati.db");
  testing::WriteBytes("ricerca.ini", "sotto/ASTRO.db");
  EXPECT_EQ(ReadResearchDatabasePath(), "sotto/ASTRO.db");
  EXPECT_EQ(testing::ReadBytes(std::string(ZEPHON_SOURCE_DATA_DIR) + "/ricerca.ini"), "ASTRO.db\r\n");
}

}  // namespace
}  // namespace zephon
