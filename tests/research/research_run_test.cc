// Research runs over real charts: the shipped element and century files, a real SQLite
// database in a temporary folder, the rows read back with SQL.
#include "research/research_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/confirm_exit.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "engine/compute_chart.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "research/dbf_import.h"
#include "research/raw_import.h"
#include "research/research_subject.h"
#include "database_fixture.h"
#include "dbf_builder.h"
#include "golden_file.h"
#include "temp_folder.h"

namespace zephon {
namespace {

namespace fs = std::filesystem;
namespace column = chart_record;
using testing::QueryRows;

// The defaults describe a complete natal chart; empty second fields mean that no return is asked
// for. Longitude is time in hours and minutes, negative to the east: "-.50" is 50 minutes east,
// while latitude "41.54" is 41 degrees 54 minutes.
struct Subject {
  std::string name = "Mario Rossi";
  std::string day = "5", month = "3", year = "1948";
  std::string hour = "9", minutes = "5", seconds = "30";
  std::string timeFlag = " ";
  std::string zone = "-1", longitude = "-.50", latitude = "41.54";
  std::string secondPlace, secondDay, secondMonth, secondYear;
};

// Builds one record of fixed length, starting from blanks so that a field left unset reads as
// blank.
std::string RecordOf(const Subject& s) {
  std::string record(kChartRecordLength, ' ');
  const std::pair<ChartRecordField, std::string> fields[] = {
      {column::kProgramCode, "23 "}, {column::kName, s.name}, {column::kBirthplace, "Roma"},
      {column::kTimeFlag, s.timeFlag}, {column::kDay, s.day}, {column::kMonth, s.month}, {column::kYear, s.year},
      {column::kHour, s.hour}, {column::kMinutes, s.minutes}, {column::kSeconds, s.seconds},
      {column::kZone, s.zone}, {column::kLongitude, s.longitude}, {column::kLatitude, s.latitude},
      {column::kSecondPlace, s.secondPlace}, {column::kSecondDay, s.secondDay},
      {column::kSecondMonth, s.secondMonth}, {column::kSecondYear, s.secondYear}};
  for (const auto& [field, text] : fields) SetField(record, field, text);
  // The zone and coordinates of the second place are filled in only for a return; a natal record
  // keeps them blank.
  if (!s.secondYear.empty()) {
    SetField(record, column::kSecondZone, "-1");
    SetField(record, column::kSecondLongitude, "-.4956");
    SetField(record, column::kSecondLatitude, "41.54");
  }
  return record;
}

// Sets a second year but no second day, which is what makes the return a solar one. The blanks
// around the place check that the label drops them: it reads "per Roma".
Subject Solar(Subject s, const std::string& year) {
  s.secondPlace = "  Roma  ";
  s.secondYear = year;
  return s;
}

// Adds a second day and month to what Solar sets; the day is what turns the record into a lunar
// return.
Subject Lunar(Subject s, const std::string& day, const std::string& month, const std::string& year) {
  s = Solar(s, year);
  s.secondDay = day;
  s.secondMonth = month;
  return s;
}

class ResearchRunTest : public testing::TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    LinkFiles(ZEPHON_SOURCE_DATA_DIR, {"dati.sys", "1000.dat", "1100.dat", "1200.dat", "1300.dat", "1400.dat",
                                       "1500.dat", "1600.dat", "1700.dat", "1800.dat", "LEGALI.FRA"});
    testing::MakeResearchDatabase("ASTRO.db");
  }
  // A run leaves the report channel open on a file in the temporary folder, so the channels are
  // closed before the base class finishes with that folder.
  void TearDown() override {
    state.files.CloseAll();
    TempFolderTest::TearDown();
  }

  // Records follow one another without separators. The count is set here too because a run takes
  // it from the state; a test that wants a wrong count changes it afterwards.
  void WriteJob(const std::vector<Subject>& subjects) {
    std::string bytes;
    for (const Subject& s : subjects) bytes += RecordOf(s);
    testing::WriteBytes("fileci", bytes);
    state.counts.totalCharts = static_cast<int>(subjects.size());
  }
  // Runs every subject; the run's report, or "" after a clean run.
  std::string Run() {
    // A refusal to start gets the prefix "rifiutata: ", so that a test can tell it from the report
    // of a run that did start.
    ResearchRun run(state);
    if (std::optional<std::string> refusal = run.Start()) return "rifiutata: " + *refusal;
    // Step gives a value for each subject it handles, also for one that gets no row, and nothing
    // once the run is over. With three subjects the fourth call ends the loop.
    while (run.Step()) {
    }
    return run.Report().value_or("");
  }
  // The order of rowid is the order of storing. Rows of earlier runs in the same test come first,
  // so indexes count across runs.
  std::vector<std::vector<std::string>> Rows(const std::string& columns) {
    return QueryRows("ASTRO.db", "SELECT " + columns + " FROM ASTRO ORDER BY rowid");
  }

  SystemState state;
};

TEST_F(ResearchRunTest, BirthDataAndReturnLabels) {
  Subject noon;
  noon.name = "  Anna Bianchi ";
  noon.hour = "12";
  noon.minutes = "0";
  noon.seconds = "";
  WriteJob({Subject{}, Solar(Subject{}, "2005"), Lunar(Subject{}, "5", "3", "2005"), noon});
  ASSERT_EQ(Run(), "");
  const auto rows = Rows("SOGGETTO, NATO_IL, ORA, NATO_A, FUSO, LATITUDINE, LONGITUDIN, INDICATIVO, ID_RIFERIMENTO");
  ASSERT_EQ(rows.size(), 4u);
  // The row holds the fields in fixed form: hour "9" and minutes "5" become "09.05", zone "-1"
  // becomes "-0001.00". The helper below adds the two columns that follow, the label and family
  // group 0.
  const std::vector<std::string> birth = {"Mario Rossi", "05/03/1948", "09.05", "Roma", "-0001.00", "0041.54", "-0000.50"};
  const auto with = [&birth](std::string label) {
    std::vector<std::string> row = birth;
    row.push_back(std::move(label));
    row.push_back("0");
    return row;
  };
  EXPECT_EQ(rows[0], with("NULL")) << "the seconds reach the chart only; a natal chart has no label";
  EXPECT_EQ(rows[1], with("RS 2005 per Roma")) << "a return keeps the birthplace's zone and coordinates";
  EXPECT_EQ(rows[2], with("RL 05/03/2005 per Roma")) << "a second day makes a lunar return whatever the year";
  EXPECT_EQ(rows[3][0] + " " + rows[3][2], "Anna Bianchi 12.00");
  ASSERT_TRUE(state.files.IsOpen(kReportChannel));
  EXPECT_EQ(state.files.FileNameOf(kReportChannel), "tmp") << "the report channel is left open on \"tmp\"";
  // Closed before the file is read, so that the listing is complete on disk.
  state.files.Close(kReportChannel);
  const std::string listing = testing::ReadBytes("tmp");
  EXPECT_NE(listing.find("Soggetto:   Anna Bianchi"), std::string::npos) << "\"tmp\" holds the last listing";
  // Four subjects ran, yet only the last is found: each listing replaces the one before it.
  EXPECT_EQ(listing.find("Mario Rossi"), std::string::npos);
}

// The engine's chart and the research chart of one record: the same points and cusps,
// the text columns the listing's lines without their labels, Lilith, Chiron and the
// Vertex left as they were.
TEST_F(ResearchRunTest, ChartsAndTextsAreTheEngines) {
  std::vector<Subject> subjects;
  // Five years with three charts each make 15 records: natal, solar return and lunar return, the
  // returns ten years after the birth, as 1460 for 1450.
  for (const char* year : {"1450", "1750", "1850", "1950", "2005"}) {
    Subject s;
    s.year = year;
    const std::string later = std::to_string(std::stoi(year) + 10);
    subjects.insert(subjects.end(), {s, Solar(s, later), Lunar(s, "10", "6", later)});
  }
  WriteJob(subjects);
  ResearchRun run(state);
  ASSERT_EQ(run.Start(), std::nullopt);
  std::vector<std::string> listings;
  for (int n = 1; n <= static_cast<int>(subjects.size()); ++n) {
    // The engine and the run share the report channel and the chart in the state, so they take
    // turns on each record. The engine lists into "LIST" and the channel is closed again before
    // Step needs it.
    state.files.Open(kReportChannel, "LIST", platform::OpenMode::Output);
    state.job.currentRecord = n;
    ASSERT_TRUE(ComputeChart(state)) << n;
    // A copy, because the Step below computes into the same state and would overwrite what it is
    // compared with.
    const ChartState engine = state.chart;
    state.files.Close(kReportChannel);
    listings.push_back(testing::ReadBytes("LIST"));
    // Marks the three values the research chart must not touch: if they are left alone, their sum
    // after the step is still 3 times -7, or -21.
    state.chart.vertexLongitude = state.chart.lilithLongitude = state.chart.chironLongitude = -7;
    ASSERT_TRUE(run.Step()) << n;
    EXPECT_EQ(state.chart.houseCusps, engine.houseCusps) << "record " << n;
    EXPECT_EQ(state.chart.chartPoints, engine.chartPoints) << "record " << n;
    EXPECT_EQ(state.chart.vertexLongitude + state.chart.lilithLongitude + state.chart.chironLongitude, -21);
  }
  EXPECT_EQ(run.Step(), std::nullopt);
  EXPECT_EQ(run.Report(), std::nullopt);
  // In the order of the columns selected below, since one index serves both lists.
  const char* labels[] = {"Sole       : ", "Luna       : ", "Mercurio   : ", "Venere     : ", "Marte      : ",
                          "Giove      : ", "Saturno    : ", "Urano      : ", "Nettuno    : ", "Plutone    : ",
                          "Medio cielo: ", "Ascendente : "};
  const auto rows = Rows("SOLE, LUNA, MERCURIO, VENERE, MARTE, GIOVE, SATURNO, URANO, NETTUNO, PLUTONE, "
                         "MEDIOCIELO, ASCENDENTE");
  ASSERT_EQ(rows.size(), subjects.size());
  // The search includes the line ends on both sides, so the column must hold the whole rest of the
  // listing's line, trailing blanks included, and not just a part of it.
  for (std::size_t n = 0; n < rows.size(); ++n)
    for (std::size_t p = 0; p < std::size(labels); ++p)
      EXPECT_NE(listings[n].find(std::string("\r\n") + labels[p] + rows[n][p] + "\r\n"), std::string::npos)
          << labels[p] << "of record " << n + 1 << ": \"" << rows[n][p] << "\"";
}

TEST_F(ResearchRunTest, FamiliesStartAfreshWithEachRun) {
  std::vector<Subject> family;
  // Each UOMO here opens a family: the first four names give group 1, and the second UOMO opens
  // group 2 for the last three.
  for (const char* name : {"UOMO", "DONNA", "FIGLIO", "FIGLIA", "UOMO", "DONNA", "FIGLIO"}) {
    Subject s;
    s.name = name;
    family.push_back(s);
  }
  WriteJob(family);
  ASSERT_EQ(Run(), "");
  std::vector<Subject> parents(4);
  parents[0].name = "  UOMO  ";
  parents[1].name = "UOMO";
  parents[2].name = "uomo";
  parents[3].name = "UOMO";
  // The second run adds to the same table but counts its groups from 1 again, though the first run
  // had ended at 2.
  WriteJob(parents);
  ASSERT_EQ(Run(), "");
  std::string groups;
  for (const auto& row : Rows("ID_RIFERIMENTO")) groups += row[0];
  // The first family after start-up is group 1, not split into groups 0 and 1.
  EXPECT_EQ(groups, "1111222" "1112");

  // The row count is placed at the largest 16-bit signed number and the group's first row beyond
  // it. The call itself counts the new row, so 32,767 must become 32,768 without overflow.
  ResearchState research;
  research.researchRowCount = 32767;
  research.groupFirstRow = 40000;
  EXPECT_EQ(FamilyGroupOfNextRow(research, "DONNA"), 1) << "no limit at 32,767 rows";
  EXPECT_EQ(research.researchRowCount, 32768);
}

TEST_F(ResearchRunTest, ASubjectWithoutAChartIsPassedOverAndTold) {
  Subject bad;
  // Month 13 cannot be computed and costs the subject its row. The missing century file of the
  // third subject does not, so the report counts 1 of 3.
  bad.name = "Anna";
  bad.month = "13";
  Subject without_century_file;
  without_century_file.year = "1750";
  fs::remove("1700.dat");
  WriteJob({Subject{}, bad, without_century_file});
  EXPECT_EQ(Run(), "Soggetti non registrati nel database: 1 su 3.\n"
                   "tema n. 2 (Anna): Dati non validi nel tema n. 2: non posso calcolarlo.");
  const auto rows = Rows("NATO_IL, MERCURIO");
  ASSERT_EQ(rows.size(), 2u) << "a missing century file leaves the series positions, and a row";
  EXPECT_EQ(rows[1][0], "05/03/1750");
  // The latitude takes characters 46 to 51 of the text, so the comparison also fixes its length at
  // 52. A text shorter than 46 would make substr throw.
  EXPECT_EQ(rows[1][1].substr(46), std::string(6, ' ')) << "no latitudes outside the 1800s file";
}

// Fault guarded: both imports copy the collection's dates as they stand, and the run
// stored 31/02/1950 (as 3 March) and the years 0800, 2075 and 2150 (charts the engine
// computes wrong: in 2150 the Moon 12 degrees off) and said "6 su 6". Each subject is
// checked as the input window checks a birth date, and told among those not stored.
TEST_F(ResearchRunTest, BirthDatesTheInputWindowRefusesAreToldAndNotStored) {
  // The position in the list is the record number used in the report. Records 1 and 6 are
  // accepted, the last being the final day of the permitted years; records 2 to 5 are refused.
  const char* dates[] = {"05/03/1950", "31/02/1950", "01/01/0800", "01/07/2075", "15/06/2150", "31/12/2049"};
  std::vector<std::string> dbf_records;
  std::string raw_lines;
  for (const char* date : dates) {
    const std::string d(date);
    dbf_records.push_back(testing::ResearchRecord("Nato il " + d, d, "12:00:00", "MET", "Roma", "41.54", "-12.29"));
    // The fixed columns take the date without its slashes: "05/03/1950" is cut at 0, 3 and 6 into
    // "05031950".
    raw_lines += "00001M     " + d.substr(0, 2) + d.substr(3, 2) + d.substr(6, 4) + "120000  48N5002E20\r\n";
  }
  testing::WriteBytes("nati.dbf", testing::ResearchFile(dbf_records).Bytes());
  testing::WriteBytes("famiglie.raw", raw_lines);
  const std::string refused =
      ". Non posso calcolare per questa data: l'anno di nascita deve essere compreso tra il 1000 e il 2049.";
  // The same six dates go through both imports. The second import replaces the job of the first,
  // so the count is 6 again and not 12, while the rows of both runs gather in one table.
  for (const bool dbf : {true, false}) {
    ASSERT_EQ(dbf ? ImportDbfBirthFile(state, "nati.dbf") : ImportRawBirthFile(state, "famiglie.raw"), std::nullopt);
    ASSERT_EQ(state.counts.totalCharts, 6);
    ResearchRun run(state);
    ASSERT_EQ(run.Start(), std::nullopt);
    while (run.Step()) {
    }
    // The dBASE record carries a name and the fixed columns do not, so there the report shows the
    // family role, UOMO, instead.
    const auto line = [dbf](int record, const std::string& date) {
      return "\ntema n. " + std::to_string(record) + " (" + (dbf ? "Nato il " + date : "UOMO") +
             "): data di nascita " + date;
    };
    EXPECT_EQ(run.Report(), "Soggetti non registrati nel database: 4 su 6." + line(2, "31/02/1950") +
                                ". Non posso calcolare per questa data: il mese non ha questo giorno." +
                                line(3, "01/01/0800") + refused + line(4, "01/07/2075") + refused +
                                line(5, "15/06/2150") + refused)
        << (dbf ? "dBASE" : "a colonne fisse");
    // The first 26 characters end just after "su ", so the number stored is checked and the rest
    // of the sentence is left open.
    EXPECT_EQ(run.Summary().substr(0, 26), "Soggetti registrati: 2 su ");
  }
  std::string stored;
  for (const auto& row : Rows("NATO_IL")) stored += row[0] + " ";
  // Two accepted dates from each of the two runs.
  EXPECT_EQ(stored, "05/03/1950 31/12/2049 05/03/1950 31/12/2049 ");
}

// An element file whose numbers would give positions that are no numbers (the Earth's
// semi-major axis 0): no row of NaN; the run, which reads the file once, does not start.
TEST_F(ResearchRunTest, PositionsThatAreNoNumbersGetNoRow) {
  std::string elements = testing::ReadBytes("dati.sys");
  // Removed before it is written again: the name is a link to the shipped file, and writing
  // through it could change the original.
  fs::remove("dati.sys");
  std::size_t line_42 = 0;
  for (int line = 1; line < 42; ++line) line_42 = elements.find("\r\n", line_42) + 2;
  elements.replace(line_42, elements.find("\r\n", line_42) - line_42, "0");
  testing::WriteBytes("dati.sys", elements);
  WriteJob({Subject{}});
  EXPECT_EQ(Run(), "rifiutata: Il file \"dati.sys\" \xE8 danneggiato (riga 42): non posso calcolare il tema.");
  EXPECT_TRUE(Rows("SOGGETTO").empty());
}

TEST_F(ResearchRunTest, TheRunCoversTheRecordsThatAreThere) {
  WriteJob({Subject{}, Subject{}});
  state.counts.totalCharts = 5;  // the input window was closed after two charts
  // The three records that are counted but not in the file are neither run nor reported as not
  // stored.
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(Rows("SOGGETTO").size(), 2u);
}

TEST_F(ResearchRunTest, WhatStopsARun) {
  WriteJob({Subject{}});
  fs::rename("dati.sys", "dati.old");
  EXPECT_EQ(Run(), "rifiutata: Manca il file \"dati.sys\": la ricerca non pu\xf2 partire.");
  // Put back so that the next case gets past this check and fails on the database instead.
  fs::rename("dati.old", "dati.sys");

  fs::remove("ASTRO.db");
  EXPECT_EQ(Run(), "rifiutata: Il database della ricerca \"ASTRO.db\" non esiste.");
  EXPECT_FALSE(fs::exists("ASTRO.db"));
  testing::WriteBytes("ricerca.ini", "altro.db\r\n");
  testing::MakeDatabase("altro.db", "CREATE TABLE ASTRO (SOGGETTO TEXT)");
  // The table has SOGGETTO alone. The message names the first 10 missing columns and counts the
  // rest: 10 + 108 = 118 missing, 119 with SOGGETTO.
  EXPECT_EQ(Run(), "rifiutata: Nella tabella \"ASTRO\" del database della ricerca \"altro.db\" mancano le colonne: "
                   "NATO_IL, ORA, NATO_A, FUSO, LATITUDINE, LONGITUDIN, ID_RIFERIMENTO, INDICATIVO, SOLE_POS, SOLE "
                   "e altre 108.");
  // Without the settings file the run goes back to the default name, the database made next.
  fs::remove("ricerca.ini");

  // A database that fails midway stops the run, told in Italian, naming the file and
  // what failed; the rows stored before it are not kept.
  testing::MakeDatabase("ASTRO.db", CreateResearchTableStatement() + ";" +
                                        "CREATE TRIGGER ANNULLA BEFORE INSERT ON ASTRO WHEN NEW.SOGGETTO = 'Bob' "
                                        "BEGIN SELECT RAISE(ROLLBACK, 'no'); END");
  Subject bob;
  bob.name = "Bob";
  // Bob stands in the middle, so the test sees both the loss of the row before him and that the
  // subject after him is not run.
  WriteJob({Subject{}, bob, Subject{}});
  ResearchRun run(state);
  ASSERT_EQ(run.Start(), std::nullopt);
  ASSERT_TRUE(run.Step());
  // The step in which the database fails still gives a value; the end shows only at the next call,
  // and the report then holds the reason.
  EXPECT_TRUE(run.Step());
  EXPECT_EQ(run.Step(), std::nullopt) << "the run stops where the database failed";
  EXPECT_EQ(run.Report(), "Non posso scrivere nel database della ricerca \"ASTRO.db\" (inserimento di una riga "
                          "nella tabella \"ASTRO\"): un vincolo della tabella rifiuta i valori.\n"
                          "La ricerca si \xe8 fermata al tema n. 2 di 3.\n"
                          "Per questo nessun tema di questa ricerca \xe8 stato registrato: la tabella \xe8 com'era "
                          "prima.");
  EXPECT_TRUE(Rows("SOGGETTO").empty()) << "the row stored before is not kept";
  EXPECT_EQ(run.Summary().substr(0, 26), "Soggetti registrati: 0 su ");
}

// Fault guarded: ending the program at 20 % of a run of 600,000 subjects kept 130,001
// rows without a word, and running the file again stored them twice. The exit question
// says what ending would lose; ended there, the run leaves the table as it was.
TEST_F(ResearchRunTest, ARunEndedFromTheExitQuestionStoresNothing) {
  platform::HeadlessSession session;
  WriteJob({Subject{}});
  // One row already in the table tells "left as it was" apart from "emptied".
  ASSERT_EQ(Run(), "");  // an earlier run's row
  WriteJob({Subject{}, Subject{}, Subject{}});
  ResearchRun run(state);
  ASSERT_EQ(run.Start(), std::nullopt);
  ASSERT_TRUE(run.Step());
  // One subject is done, so the question names the second, the one the run would take next.
  // ConfirmExit receives no argument: it learns of the unfinished run by itself.
  session->ExpectMessage("Sei sicuro di volere uscire\n\nLa ricerca \xe8 al tema n. 2 di 3 e non \xe8 finita: uscendo "
                         "ora nessuno dei suoi temi sar\xe0 registrato, e la tabella ASTRO del file \"ASTRO.db\" nella "
                         "cartella \"" + fs::current_path().string() + "\" rester\xe0 com'era.",
                         platform::MessageAnswer::Cancel);
  ConfirmExit();
  ASSERT_TRUE(run.Step()) << "Cancel: the run goes on";
  // No answer is given here, and the headless session then ends the program, which it shows by
  // throwing ProgramEnded. Part of the message is enough to match.
  session->ExpectMessage("La ricerca \xe8 al tema n. 3 di 3 e non \xe8 finita");
  EXPECT_THROW(ConfirmExit(), platform::ProgramEnded);
  session->CheckAllAnswered();
  // The run object still exists at this point, so the rows are already given up by the exit itself
  // and not by its destructor.
  EXPECT_EQ(Rows("SOGGETTO").size(), 1u) << "the earlier run's row alone";
  EXPECT_NE(testing::ReadBytes("tmp").find("Mario Rossi"), std::string::npos) << "the listing of the subjects run";
  EXPECT_FALSE(fs::exists(kUnfinishedRunFileName)) << "told at the question, not again at the next start";
  // Once the run has been ended, the question goes back to its plain form although the object is
  // still in scope.
  session->ExpectMessage("Sei sicuro di volere uscire", platform::MessageAnswer::Cancel);
  ConfirmExit();
  EXPECT_EQ(session->ShownMessages().back(), "USCITA: Sei sicuro di volere uscire") << "no run on, nothing to lose";
}

// A run the program did not see to its end (killed midway) stores nothing, and the next
// start says so, once.
TEST_F(ResearchRunTest, ARunKilledMidwayStoresNothingAndTheNextStartTellsIt) {
  WriteJob(std::vector<Subject>(5));
  // The run needs a process of its own, because SIGKILL cannot be caught: no destructor or exit
  // handler gets a chance to tidy up.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ResearchRun run(state);
    // Start gives nothing when it succeeds. Were it refused, the child would still be killed, but
    // the check for the unfinished-run file would then fail in the parent.
    if (!run.Start()) {
      run.Step();
      run.Step();
    }
    ::raise(SIGKILL);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Makes sure the child died from a signal; a normal exit would not be the case under test.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(fs::exists(kUnfinishedRunFileName));

  // Opened only after the fork, so the child has no part in this session and its messages.
  platform::HeadlessSession session;
  session->ExpectMessage("L'ultima ricerca, di 5 temi, iniziata il ");
  TellUnfinishedResearchRun();
  session->CheckAllAnswered();
  EXPECT_NE(session->ShownMessages().back().find(
                " non \xe8 arrivata alla fine: il programma si \xe8 chiuso prima. Per questo nessuno dei suoi temi "
                "\xe8 stato registrato: la tabella ASTRO del file \"ASTRO.db\" nella cartella \"" +
                fs::current_path().string() + "\" \xe8 com'era prima.\nPer registrarli, ripetere la ricerca."),
            std::string::npos)
      << session->ShownMessages().back();
  TellUnfinishedResearchRun();  // a box now would fail the test
  WriteJob({Subject{}});
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(Rows("SOGGETTO").size(), 1u) << "the killed run's rows are not in the table";
}

// The example files of docs/examples import cleanly, and every subject gets its row.
TEST_F(ResearchRunTest, TheExampleFilesImportAndRun) {
  const std::string examples = ZEPHON_EXAMPLES_DIR;
  // The job file is replaced by each import, but the table is not: 6 rows from the first file and
  // 7 from the second make the 13 expected below.
  ASSERT_EQ(ImportDbfBirthFile(state, examples + "/nati.dbf"), std::nullopt);
  EXPECT_EQ(state.counts.totalCharts, 6);
  EXPECT_EQ(Run(), "");
  ASSERT_EQ(ImportRawBirthFile(state, examples + "/famiglie.raw"), std::nullopt);
  EXPECT_EQ(state.counts.totalCharts, 7);
  EXPECT_EQ(Run(), "");
  const auto rows = Rows("SOGGETTO, NATO_A, LATITUDINE, LONGITUDIN, ID_RIFERIMENTO");
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Mario Rossi", "Roma", "0041.54", "-0000.50", "0"}))
      << "12E29 is 49 minutes 56 seconds of time east, stored to the minute";
  // A place in the south and west turns both signs: latitude is negative, and longitude is
  // positive at 2 hours 53 minutes of time.
  EXPECT_EQ(rows[3], (std::vector<std::string>{"Lucia Souza", "Rio de Janeiro", "-0022.54", "0002.53", "0"}));
  std::string groups;
  // The rows of the second file begin at index 6; those of the first have group 0, as they belong
  // to no family.
  for (std::size_t n = 6; n < rows.size(); ++n) groups += rows[n][4];
  EXPECT_EQ(groups, "1111222") << "two families";
}

// A run opened no "grafo" when it was missing; each subject opens it for appending and
// writes nothing, so a run leaves it there, and leaves one that was there as it was.
TEST_F(ResearchRunTest, GrafoIsCreatedWhenMissingAndLeftAsItWas) {
  WriteJob({Subject{}, Subject{}});
  ASSERT_EQ(Run(), "");
  ASSERT_TRUE(fs::exists("grafo"));
  EXPECT_EQ(fs::file_size("grafo"), 0u);
  // Gives the file contents of its own, so that the second run would show both a truncation and
  // anything appended.
  testing::WriteBytes("grafo", "blocco di un altro programma\r\n");
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(testing::ReadBytes("grafo"), "blocco di un altro programma\r\n");
}

// Every column of every row a run stores, exact to the last bit of its reals, with the
// listing the run leaves in "tmp" and what it leaves of "grafo": a mix of centuries,
// returns, an unknown birth time, a family and a subject without a chart.
TEST_F(ResearchRunTest, RowsAndFilesMatchTheGoldenFile) {
  std::vector<Subject> subjects;
  for (const char* year : {"1450", "1750", "1850", "1950", "2005"}) {
    Subject s;
    s.year = year;
    subjects.push_back(s);
  }
  subjects.push_back(Solar(Subject{}, "1990"));
  subjects.push_back(Lunar(Subject{}, "10", "6", "1990"));
  Subject unknown_time;
  unknown_time.timeFlag = "N";
  unknown_time.latitude = "-33.52";
  unknown_time.longitude = "10.04";
  subjects.push_back(unknown_time);
  Subject bad;
  bad.month = "13";
  subjects.push_back(bad);
  for (const char* name : {"UOMO", "DONNA", "FIGLIA"}) {
    Subject s;
    s.name = name;
    subjects.push_back(s);
  }
  WriteJob(subjects);
  // The report is not looked at: the subject with month 13 makes it non-empty, and the golden file
  // covers only rows and files.
  Run();
  // Closes "tmp" and "grafo" before their contents and size are read.
  state.files.CloseAll();

  std::string columns;
  // Builds one SQL expression for each column giving its name, type and value, as in "CASA04
  // integer 360". Reals are printed with 17 significant digits, enough to identify a double
  // exactly. Other values go through quote, which turns NULL into a word; joined as it is, a NULL
  // would make the whole expression NULL.
  for (const ResearchColumn& column : kResearchColumns) {
    const std::string name = "\"" + std::string(column.name) + "\"";
    columns += std::string(columns.empty() ? "" : ", ") + "'" + std::string(column.name) + " ' || typeof(" + name +
               ") || ' ' || CASE typeof(" + name + ") WHEN 'real' THEN printf('%.17g', " + name + ") ELSE quote(" +
               name + ") END";
  }
  std::string dump;
  int number = 0;
  // The number counts rows stored, not subjects, so the subject without a chart leaves no gap.
  for (const auto& row : Rows(columns)) {
    dump += "riga " + std::to_string(++number) + "\n";
    for (const std::string& value : row) dump += value + "\n";
  }
  dump += "grafo: " + (fs::exists("grafo") ? std::to_string(fs::file_size("grafo")) + " byte" : "assente") + "\n";
  dump += "tmp:\n" + testing::ReadBytes("tmp");
  testing::CompareWithGoldenFile(std::string(ZEPHON_RESEARCH_GOLDEN_DIR) + "/research_run.txt", "research_run", dump);
}

}  // namespace
}  // namespace zephon
