/*
 * Feeds the dBASE birth import with tables built in memory, such as a sound file changed in one
 * place, and checks both what it returns and what it leaves behind. A result of nullopt means the
 * file was taken; a string is the refusal, in Italian and with the path in it. The outcome lies in
 * two places that have to agree: the file "fileci", with 175 bytes for each chart, and
 * state.counts.totalCharts. The last two tests leave the import aside and call the header and
 * record readers directly.
 */
#include "research/dbf_import.h"

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "common/chart_record.h"
#include "common/text_case.h"
#include "platform/headless.h"
#include "research/dbf_reader.h"
#include "dbf_builder.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::DbfFile;
using testing::ResearchFile;
using testing::ResearchRecord;

const std::string kRoma = ResearchRecord("Mario Rossi", "12/04/1950", "14:30:00", "ROMA", "Roma", "41.54", "-12.29");

class DbfImportTest : public testing::TempFolderTest {
 protected:
  // The records come from the stream, with their total size beside it for the checks against the
  // header; the path turns up in the refusal text.
  std::optional<std::string> Import(const std::string& bytes, std::string_view path = "/dati/nati.dbf") {
    std::istringstream stream(bytes);
    return ImportDbfBirthFile(state, stream, static_cast<std::int64_t>(bytes.size()), path);
  }
  std::string JobFile() const { return testing::ReadBytes("fileci"); }

  // The session counts beeps over its whole life, so a test that loops over several files compares
  // the count before and after each one.
  platform::HeadlessSession session;
  SystemState state;
};

// Every refusal leaves "fileci" empty, totalCharts 0 and no other file in the folder. A
// file that is no dBASE table, or a damaged one, sounds the warning as well (it was
// refused in silence); one the research cannot use, or without records, does not.
TEST_F(DbfImportTest, DamagedOrForeignFilesAreRefusedBeforeAnythingIsStored) {
  // Applies one departure to a sound file of two records, so that each row built with it has a
  // single reason to be refused.
  const auto file = [](auto change) {
    DbfFile f = ResearchFile({kRoma, kRoma});
    change(f);
    return f.Bytes();
  };
  // The rows also fix the order of the checks. A header length of 32 * 61 + 33 = 1985 is more than
  // the small file holds, yet the field count is what gets reported, so that check comes before
  // the one on the length, which the 40-field header (1313 bytes) meets. The field count follows
  // from the header length: 33 bytes are the 32 of the header and the terminator, leaving 0
  // descriptors. The largest record count times 103 does not fit 32 bits, so that row tries the
  // arithmetic as well as the limit.
  struct Row {
    const char* what;
    std::string bytes;
    const char* reason;
    bool beeps = true;
  } rows[] = {
      {"shorter than the 32 header bytes", std::string(20, '\x03'), " \xe8 pi\xf9 corto della sua intestazione"},
      {"shorter than its header length", file([](DbfFile& f) { f.headerLength = 32 * 40 + 33; }),
       " \xe8 pi\xf9 corto della sua intestazione"},
      {"version 0x30", file([](DbfFile& f) { f.version = 0x30; }), " non \xe8 un file dBASE III+"},
      {"version 0x04", file([](DbfFile& f) { f.version = 0x04; }), " non \xe8 un file dBASE III+"},
      {"no field", file([](DbfFile& f) { f.headerLength = 33; }),
       " dichiara 0 campi: un file dBASE III+ ne ha da 1 a 60"},
      {"61 fields", file([](DbfFile& f) { f.headerLength = 32 * 61 + 33; }),
       " dichiara 61 campi: un file dBASE III+ ne ha da 1 a 60"},
      {"record shorter than its fields", file([](DbfFile& f) { f.recordLength = 50; }),
       " dichiara record di 50 byte, ma i suoi campi ne occupano 103"},
      {"negative record length", file([](DbfFile& f) { f.recordLength = -3; }),
       " dichiara record di -3 byte, ma i suoi campi ne occupano 103"},
      {"negative record count", file([](DbfFile& f) { f.recordCount = -1; }),
       " dichiara un numero di record negativo (-1)"},
      {"largest record count in a small file", file([](DbfFile& f) { f.recordCount = 2147483647; }),
       " dichiara 2147483647 record, ma ne contiene al pi\xf9 2"},
      {"file ends inside the last record", file([](DbfFile& f) { f.recordCount = 3; }),
       " dichiara 3 record, ma ne contiene al pi\xf9 2"},
      {"no terminator after the descriptors", file([](DbfFile& f) { f.afterDescriptors = " "; }),
       " ha l'intestazione danneggiata: manca il byte 0Dh dopo la descrizione dei campi"},
      {"six fields", file([](DbfFile& f) { f.fields.pop_back(); f.records = {kRoma.substr(0, 95)}; }),
       " ha 6 campi: la ricerca ne legge sette (nome, data, ora, fuso, luogo, latitudine, longitudine)", false},
      {"a number among the first seven", file([](DbfFile& f) { f.fields[5].type = 'N'; }),
       " ha il campo 6 di tipo N: i primi sette campi della ricerca sono di testo o di data", false},
      {"a memo among the first seven", file([](DbfFile& f) { f.fields[0].type = 'M'; }),
       " ha il campo 1 di tipo M: i primi sette campi della ricerca sono di testo o di data", false},
      {"no record", file([](DbfFile& f) { f.records.clear(); }), " non contiene record", false},
  };
  for (const Row& row : rows) {
    // One old job record and a count of 9 play an earlier import: a refusal has to clear both, not
    // merely leave them alone.
    testing::WriteBytes("fileci", std::string(175, 'x'));
    state.counts.totalCharts = 9;
    const int beeps_before = session->BeepCount();
    EXPECT_EQ(Import(row.bytes), std::string("Il file /dati/nati.dbf") + row.reason) << row.what;
    EXPECT_EQ(session->BeepCount() - beeps_before, row.beeps ? 1 : 0) << row.what;
    EXPECT_EQ(JobFile(), "") << row.what;
    EXPECT_EQ(state.counts.totalCharts, 0) << row.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1) << row.what << ": only \"fileci\"";
  }
}

TEST_F(DbfImportTest, AMissingFileIsRefusedAndNotCreated) {
  // This overload opens the path itself, and looking for the file afterwards catches an open that
  // would create it.
  const std::string path = (folder() / "manca.dbf").string();
  EXPECT_EQ(ImportDbfBirthFile(state, path), "Il file " + path + " non esiste");
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(JobFile(), "");
  // A directory passes the test for existence and fails only on reading, hence the other message.
  std::filesystem::create_directory("cartella.dbf");
  EXPECT_EQ(ImportDbfBirthFile(state, "cartella.dbf"), "Il file cartella.dbf non si pu\xf2 leggere");
}

TEST_F(DbfImportTest, RecordsStartAtTheHeaderLengthAndFollowTheCount) {
  // The middle record carries '*', the dBASE mark of a deleted record, and has no time, zone or
  // place. A wrong start would show in the names, a wrong stride in a third job record that no
  // longer matches the first.
  DbfFile file =
      ResearchFile({kRoma, ResearchRecord("Anna", "1/1/1900", "", "", "", "45N28", "9E11", '*'), kRoma});
  // The explicit length 2 is needed, as the literal alone would end the string at its zero byte.
  file.afterDescriptors = std::string("\x0D\x00", 2);  // 32 n + 34: the padding byte is not part of a record
  file.trailer = "\x1A" + kRoma;       // whatever follows the announced records is not read
  ASSERT_EQ(Import(file.Bytes()), std::nullopt);
  EXPECT_EQ(state.counts.totalCharts, 3) << "the deleted record is imported too";
  const std::string job = JobFile();
  ASSERT_EQ(job.size(), 3 * 175u);
  EXPECT_EQ(FieldText(job.substr(0, 175), chart_record::kName), PadOrCut("Mario Rossi", 32));
  EXPECT_EQ(FieldText(job.substr(175, 175), chart_record::kName), PadOrCut("Anna", 32));
  EXPECT_EQ(job.substr(350), job.substr(0, 175));
}

// Coordinates were read as plain numbers: "12E29" as 1.2e30, "12W29" as 12, decimal
// degrees as degrees and minutes. A record whose coordinate no notation reads refuses the
// file, naming the record and the field, and nothing of the file is kept.
TEST_F(DbfImportTest, ARecordWithACoordinateInNoNotationRefusesTheFile) {
  // This good record goes before and after the bad one, so the refusal must leave nothing behind
  // even though the file begins well.
  const std::string milano = ResearchRecord("Anna Bianchi", "12/04/1950", "14:30:00", "MET", "Milano", "45N28", "9E11");
  // Each row spoils one coordinate and keeps the other readable. 45.4642 and 9.1895 have four
  // decimals where degrees.minutes has two digits of minutes. The message counts records and
  // fields from 1, and dBASE limits field names to ten characters, hence LONGITUDIN.
  const struct {
    std::string latitude, longitude;
    const char* reason;
  } rows[] = {
      {"45.4642", "9E11",
       " ha nel record 2, campo 6 (LATITUDINE), \"45.4642\": non \xe8 una latitudine che la ricerca sappia "
       "leggere. Si scrive 41N54, 33S52 o in gradi.primi con il nord positivo (41.54)"},
      {"45N28", "9.1895",
       " ha nel record 2, campo 7 (LONGITUDIN), \"9.1895\": non \xe8 una longitudine che la ricerca sappia "
       "leggere. Si scrive 12E29, 12W29, -12.29G o in gradi.primi con l'est negativo (-12.29)"},
  };
  for (const auto& row : rows) {
    testing::WriteBytes("fileci", std::string(175, 'x'));
    const std::string bad =
        ResearchRecord("Luca Verdi", "01/01/1960", "12:00:00", "MET", "Milano", row.latitude, row.longitude);
    EXPECT_EQ(Import(ResearchFile({milano, bad, milano}).Bytes()), std::string("Il file /dati/nati.dbf") + row.reason);
    EXPECT_EQ(JobFile(), "");
    EXPECT_EQ(state.counts.totalCharts, 0);
  }
  EXPECT_EQ(session->BeepCount(), 0) << "the file is a sound table";
}

TEST_F(DbfImportTest, MemoVersionBytesPass) {
  // Only the version byte changes. The count is 1 after the second pass too: an import replaces
  // totalCharts and does not add to it.
  for (unsigned char version : {0x83, 0x8B}) {
    DbfFile file = ResearchFile({kRoma});
    file.version = version;
    EXPECT_EQ(Import(file.Bytes()), std::nullopt) << int{version};
    EXPECT_EQ(state.counts.totalCharts, 1);
  }
}

TEST(DbfReaderTest, HeaderDateAndFieldCount) {
  DbfFile file = ResearchFile({kRoma});
  // The year byte counts from 1900, so 109 is 2009 and prints as its last two digits. The date
  // comes out month first.
  file.year = 109;
  file.month = 3;
  file.day = 7;
  file.afterDescriptors = std::string("\x0D\x00", 2);
  const DbfHeader header = ReadDbfHeader(file.Bytes());
  EXPECT_EQ(header.dbfDate, "03/07/09");
  // 32 bytes of header and 7 descriptors of 32 make 256; the terminator and one padding byte bring
  // it to 258, and the field count must not be thrown off by the extra byte.
  EXPECT_EQ(header.dbfHeaderLength, 32 * 7 + 34);
  EXPECT_EQ(header.dbfFieldCount, 7) << "32 n + 34 bytes hold n fields";
  EXPECT_EQ(header.dbfRecordCount, 1);
  EXPECT_EQ(FormatTwoDigits(5), "05");
  EXPECT_EQ(FormatTwoDigits(109), "09");
}

TEST(DbfReaderTest, DateAndLogicalFields) {
  // The flag byte and the widths 8, 1, 6 and 4 make a record of 20 bytes. The flag is values[0],
  // so field n, counted from 1, is values[n].
  const std::vector<DbfField> fields = {{"NATO", 'D', 8, 0}, {"VIVO", 'L', 1, 0}, {"NOME", 'C', 6, 0},
                                        {"ETA", 'N', 4, 0}};
  std::vector<std::string> values;
  // The date turns from yyyymmdd into mm/dd/yyyy, while text and numbers keep their blanks.
  ReadDbfRecord("*19500412yAnna    12", fields, values);
  EXPECT_EQ(values, (std::vector<std::string>{"*", "04/12/1950", ".T.", "Anna  ", "  12"}));
  const struct {
    const char* stored;
    const char* read;
  } logical[] = {{"Y", ".T."}, {"t", ".T."}, {"f", ".F."}, {"N", ".F."}, {"?", ".?."}, {" ", ".?."}};
  for (const auto& row : logical) {
    // The record stops after the logical byte. A blank date keeps its slashes, and the indexes
    // hold from call to call because the reader replaces the contents of the vector.
    ReadDbfRecord(std::string(" ") + std::string(8, ' ') + row.stored, fields, values);
    EXPECT_EQ(values[1], "  /  /    ");
    EXPECT_EQ(values[2], row.read) << row.stored;
  }
  // Five bytes end inside the date, while NOME, values[3], would start at byte 10.
  ReadDbfRecord(" 1950", fields, values);
  EXPECT_EQ(values[3], "") << "a record cut short gives empty fields, not a read past its end";
}

}  // namespace
}  // namespace zephon
