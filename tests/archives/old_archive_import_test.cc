/*
 * Checks the import of an old subject archive, whose lines lack the seconds, in place of the
 * current one. The first tests call the line conversion and the path check on their own. The
 * fixture tests put files in a temporary folder, queue the answer to a message before the call
 * that asks, and run the import. They then compare what is left on disk: the archive, its copy,
 * and the coordinates file with its own copy.
 */
#include "archives/old_archive_import.h"

#include <gtest/gtest.h>

#include "archives/archive_files.h"
#include "archives/subject_archive.h"
#include "archives/subject_coordinates.h"
#include "common/file_picker.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using platform::MessageAnswer;
using testing::ReadBytes;
using testing::WriteBytes;

// A 104-character old line: a subject line without the seconds.
std::string OldLine(const std::string& name) {
  // Name, blank and place take 63 characters, the date 11 and the time 6, so the flag s stands at
  // offset 80, just where the import puts the seconds.
  return PadOrCut(name, 32) + " " + PadOrCut("Roma", 30) + " 03/04/1960 09.05s  -1.00    -.50   41.55";
}

// The 00 goes in after the first 80 characters, or at the end of a shorter line, and the result is
// then aligned right in 108 characters. The empty line gets 106 blanks in front and one of 79 gets
// 27, while one of 107 grows to 109 and loses its first character.
TEST(OldArchiveImportTest, LineConversion) {
  const std::string old = OldLine("Mario Rossi");
  ASSERT_EQ(old.size(), 104u);
  EXPECT_EQ(ConvertOldSubjectLine(old), "  " + old.substr(0, 80) + "00" + old.substr(80));
  EXPECT_EQ(ConvertOldSubjectLine(""), std::string(106, ' ') + "00");
  const std::string short_line(79, 'a');
  EXPECT_EQ(ConvertOldSubjectLine(short_line), std::string(27, ' ') + short_line + "00");
  const std::string long_line = "x" + std::string(106, 'b');
  EXPECT_EQ(ConvertOldSubjectLine(long_line), long_line.substr(1, 79) + "00" + long_line.substr(80));
}

TEST(OldArchiveImportTest, OnlyAPathEndingInTheOldNameIsAccepted) {
  const std::vector<std::string> old_name = {std::string(kOldSubjectArchiveName)};
  EXPECT_TRUE(PathHasEnding("/home/a/vecchi/datinasc", old_name));
  EXPECT_TRUE(PathHasEnding("/home/a/DATINASC", old_name));
  EXPECT_FALSE(PathHasEnding("/home/a/", old_name));
  EXPECT_FALSE(PathHasEnding("", old_name));
  // DATINASCITA is the current archive's name: it begins with the old name but does not end with
  // it, so it cannot be picked as its own source.
  EXPECT_FALSE(PathHasEnding("/home/a/DATINASCITA", old_name));
}

class ImportTest : public testing::TempFolderTest {
 protected:
  SystemState state;
  platform::HeadlessSession session;
};

TEST_F(ImportTest, AnImportedSubjectIsFoundWithZeroSeconds) {
  std::filesystem::create_directory("vecchio");
  WriteBytes("vecchio/DATINASC", OldLine("Mario Rossi") + "\r\n" + OldLine("Anna Bianchi") + "\r\n");
  const std::optional<ImportSummary> imported = ImportOldSubjectArchive(state, "vecchio/DATINASC");
  ASSERT_TRUE(imported);
  EXPECT_EQ(imported->subjects, 2u);
  EXPECT_FALSE(imported->backupKept);
  EXPECT_FALSE(platform::FileExists(kSubjectArchiveBackupName));
  EXPECT_TRUE(session->ShownRequests().empty());  // nothing to replace, nothing asked
  // Each converted line is 108 characters plus a carriage return and line feed.
  EXPECT_EQ(ReadBytes("DATINASCITA").size(), 2 * 110u);
  session->ExpectMessage("Soggetto trovato: ANNA BIANCHI", MessageAnswer::Yes);
  const SubjectSearchResult found = SearchSubjectArchive(state, "bianchi", '.');
  session->CheckAllAnswered();
  EXPECT_EQ(session->ShownRequests().size(), 1u) << "nothing said of rounding: -1, -.5 and 41.55 are whole";
  EXPECT_EQ(found.outcome, SubjectSearchOutcome::Accepted);
  EXPECT_EQ(found.boxes.seconds, "00");
  EXPECT_EQ(found.boxes.timeFlag, "S");
  EXPECT_EQ(found.boxes.zone + " " + found.boxes.longitude + " " + found.boxes.latitude, "-01.00 -00.50 41.55");
}

TEST_F(ImportTest, ReplacingAnArchiveIsAskedFirstAndItsCopyStaysUntilTheNextImport) {
  WriteBytes("DATINASCITA", "precious\r\n");
  WriteBytes("DATINASC", OldLine("Mario Rossi") + "\r\n");
  session->ExpectMessage("Una copia dell'archivio attuale", MessageAnswer::No);
  EXPECT_EQ(ImportOldSubjectArchive(state, "DATINASC"), std::nullopt);
  EXPECT_EQ(ReadBytes("DATINASCITA"), "precious\r\n");

  session->ExpectMessage("Una copia dell'archivio attuale", MessageAnswer::Yes);
  // The replacement has been agreed to here, so the archive must also survive a read that fails
  // after the Yes.
  EXPECT_THROW(ImportOldSubjectArchive(state, "missing/DATINASC"), platform::FileError);
  EXPECT_EQ(ReadBytes("DATINASCITA"), "precious\r\n");

  // The coordinates kept beside the archive go with it: the copy keeps them, and the
  // imported subjects, which have none, leave none behind.
  WriteBytes(std::string(kSubjectCoordinatesName), "decimali\r\n");
  session->ExpectMessage("Una copia dell'archivio attuale", MessageAnswer::Yes);
  const std::optional<ImportSummary> first = ImportOldSubjectArchive(state, "DATINASC");
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->backupKept);
  EXPECT_TRUE(first->coordinatesKept);
  const std::string imported = ConvertOldSubjectLine(OldLine("Mario Rossi")) + "\r\n";
  EXPECT_EQ(ReadBytes("DATINASCITA"), imported);
  EXPECT_EQ(ReadBytes(std::string(kSubjectArchiveBackupName)), "precious\r\n");
  EXPECT_EQ(ReadBytes(std::string(kSubjectCoordinatesBackupName)), "decimali\r\n");
  EXPECT_FALSE(platform::FileExists(kSubjectCoordinatesName));

  // The archive being replaced now is the one the first import wrote, and it has no coordinates
  // file. The coordinates copy belonged to the first archive, whose own copy is overwritten here,
  // so it has to go as well.
  session->ExpectMessage("Una copia dell'archivio attuale", MessageAnswer::Yes);
  ASSERT_TRUE(ImportOldSubjectArchive(state, "DATINASC"));
  EXPECT_EQ(ReadBytes(std::string(kSubjectArchiveBackupName)), imported) << "the next import replaces the copy";
  EXPECT_FALSE(platform::FileExists(kSubjectCoordinatesBackupName)) << "a copy that belongs to no archive";
  // With the third value left out no coordinates copy is mentioned. The count also picks between
  // the singular and plural wording, and the accented letter is the single byte E8.
  EXPECT_EQ(ImportClosingMessage({1, true}),
            "Importato 1 soggetto nell'archivio DATINASCITA. L'archivio precedente \xE8 conservato in "
            "DATINASCITA.BAK.");
  EXPECT_EQ(ImportClosingMessage({2, true, true}),
            "Importati 2 soggetti nell'archivio DATINASCITA. L'archivio precedente \xE8 conservato in "
            "DATINASCITA.BAK, i suoi decimali in DATINASCITA.DEC.BAK.");
}

// Guards a folder chosen as the old archive: the operator read "Errore:
// basic_filebuf::underflow error reading the file: Is a directory".
TEST_F(ImportTest, AFolderOrAMissingFileIsAFileErrorAndTheArchiveStays) {
  WriteBytes("DATINASCITA", "precious\r\n");
  // A folder with this name passes the check on the path's ending, so the error has to come from
  // reading it.
  std::filesystem::create_directories("vecchio/DATINASC");
  for (const std::string path : {"vecchio/DATINASC", "manca/DATINASC"}) {
    session->ExpectMessage("Una copia dell'archivio attuale", MessageAnswer::Yes);
    try {
      ImportOldSubjectArchive(state, path);
      // A failure recorded here does not end the test, so the archive is still compared below.
      ADD_FAILURE() << path << " was imported";
    } catch (const platform::FileError& error) {
      EXPECT_EQ(std::string(error.what()), "Impossibile leggere il file \"" + path + "\"");
    }
    EXPECT_EQ(ReadBytes("DATINASCITA"), "precious\r\n");
  }
}

TEST_F(ImportTest, AnEmptyOldFileLeavesAnEmptyArchive) {
  WriteBytes("DATINASC", "");
  EXPECT_EQ(ImportOldSubjectArchive(state, "DATINASC")->subjects, 0u);
  // Existence is checked apart from the content: an import of no subjects still creates the
  // archive file, with zero bytes.
  EXPECT_TRUE(platform::FileExists("DATINASCITA"));
  EXPECT_EQ(ReadBytes("DATINASCITA"), "");
}

}  // namespace
}  // namespace zephon
