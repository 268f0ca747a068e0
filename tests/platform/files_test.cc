/*
 * Exercises numbered file channels, whole-file helpers and the lookup of names in any letter case,
 * with real files in the current folder. A channel is opened in a mode, used by its number and
 * closed; opening it again closes it first. Names pass through two steps on the way to the disk:
 * Windows-1252 text becomes UTF-8, and a name in another case is matched against an index of the
 * folder. That index is shared by the lookups, so several tests depend on the order in which files
 * are made, renamed and deleted.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "platform/folder_index.h"
#include "temp_folder.h"

namespace zephon::platform {
namespace {

using zephon::testing::ReadBytes;
using zephon::testing::WriteBytes;

class FilesTest : public zephon::testing::TempFolderTest {
 protected:
  FileChannels files;
};

TEST_F(FilesTest, RecordsKeepEveryByte) {
  // The braces build the string byte by byte, so the zero byte is kept as data and does not end
  // it. The length is exactly the 6 bytes of a record.
  const std::string record{'A', '\0', '\n', '\r', static_cast<char>(255), 'z'};
  files.Open(3, "daticitt.crt", OpenMode::Random, 6);
  // Record 2 is written first and lies at bytes 6 to 11, because records count from 1. Record 1
  // then fills the gap in front of it.
  files.Put(3, 2, record);
  files.Put(3, 1, "ab");  // padded with blanks
  EXPECT_EQ(files.RecordCount(3), 2);
  EXPECT_EQ(files.Get(3, 2), record);
  EXPECT_EQ(files.Get(3, 1), "ab    ");
  EXPECT_FALSE(files.Get(3, 0).has_value());
  EXPECT_FALSE(files.Get(3, 3).has_value());
  // Short data is padded but long data is refused: these 8 characters would run into the next
  // record.
  EXPECT_THROW(files.Put(3, 1, "too long"), FileError);
  files.Close(3);
  EXPECT_EQ(ReadBytes("daticitt.crt"), "ab    " + record);
}

TEST_F(FilesTest, ACutShortLastRecordIsOutsideTheFile) {
  WriteBytes("effe.dat", std::string(30, 'x'));
  // With 30 bytes and records of 20, record 2 has only 10 bytes and is treated as absent, while
  // Lof still counts them.
  files.Open(11, "effe.dat", OpenMode::Random, 20);
  EXPECT_TRUE(files.Get(11, 1).has_value());
  EXPECT_FALSE(files.Get(11, 2).has_value());
  EXPECT_EQ(files.Lof(11), 30);
}

TEST_F(FilesTest, OneRecordReadWithoutAChannel) {
  // The file holds 14 bytes: two full records of 6 and a rest of 2, so record 3 exists only in
  // part and gives no value.
  WriteBytes("FILECI", std::string(6, 'a') + std::string{'b', '\0', '\n', '\r', static_cast<char>(255), 'b'} + "cc");
  const struct {
    const char* name;
    std::int64_t number;
    std::optional<std::string> expected;
  } cases[] = {
      {"FILECI", 1, "aaaaaa"},
      {"fileci", 2, std::string{'b', '\0', '\n', '\r', static_cast<char>(255), 'b'}},
      {"fileci", 3, std::nullopt},  // cut short
      {"fileci", 4, std::nullopt},  // past the end
      {"fileci", 0, std::nullopt},
      {"grafo", 1, std::nullopt},   // missing
      {"../fileci", 1, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadFileRecord(c.name, 6, c.number), c.expected) << c.name << " " << c.number;
  // Reading a record this way leaves a missing file missing, whereas opening it for random access
  // would create it.
  EXPECT_FALSE(FileExists("grafo")) << "nothing is created";
}

TEST_F(FilesTest, OutputAppendAndLineInput) {
  files.Open(7, "LIST", OpenMode::Output);
  files.PrintLine(7, "uno");
  files.Print(7, "due");
  files.Close(7);
  files.Open(7, "LIST", OpenMode::Append);
  // The empty line only adds the line end that "due" was still lacking, so the file has three
  // lines and not four.
  files.PrintLine(7, "");
  files.PrintLine(7, "tre");
  files.Close(7);
  EXPECT_EQ(ReadBytes("LIST"), "uno\r\ndue\r\ntre\r\n");

  files.Open(7, "list", OpenMode::Input);
  // Three lines of three letters, each with a carriage return and a line feed, make 15 bytes.
  // LineInput returns them without the line ends.
  EXPECT_EQ(files.Lof(7), 15);
  EXPECT_EQ(files.LineInput(7), "uno");
  EXPECT_EQ(files.LineInput(7), "due");
  EXPECT_EQ(files.LineInput(7), "tre");
  EXPECT_TRUE(files.Eof(7));
  EXPECT_FALSE(files.LineInput(7).has_value());
}

TEST_F(FilesTest, OpeningForOutputEmptiesAndReopeningAChannelClosesIt) {
  WriteBytes("grafo", "old");
  files.Open(5, "grafo", OpenMode::Output);
  // Channel 5 is still open for output here. The length of 0 shows that the first Open had already
  // removed the three old bytes.
  files.Open(5, "grafo", OpenMode::Input);
  EXPECT_EQ(files.Lof(5), 0);
  EXPECT_TRUE(files.Eof(5));
}

TEST_F(FilesTest, ItemInput) {
  // Commas and line ends both separate items. Quotes protect the comma inside "a, b", and blanks
  // around an item are dropped, even those between the closing quote and the next comma.
  WriteBytes("kzephon.ini", "1, \"a, b\" ,  3.5\r\nlast\n");
  files.Open(1, "kzephon.ini", OpenMode::Input);
  EXPECT_EQ(files.InputItem(1), "1");
  EXPECT_EQ(files.InputItem(1), "a, b");
  EXPECT_EQ(files.InputItem(1), "3.5");
  EXPECT_EQ(files.InputItem(1), "last");
  EXPECT_FALSE(files.InputItem(1).has_value());
}

TEST_F(FilesTest, NamesAreFoundWhateverTheirCase) {
  WriteBytes("PREMESS1.730", "x");
  EXPECT_TRUE(FileExists("premess1.730"));
  EXPECT_EQ(ResolveFileName("Premess1.730"), "PREMESS1.730");
  // A name that is not in the folder comes back as written, so a new file gets the spelling the
  // caller chose.
  EXPECT_EQ(ResolveFileName("Nuovo.txt"), "Nuovo.txt");
  EXPECT_EQ(FileLength("premess1.730"), 1);
  EXPECT_EQ(ReadWholeFile("premess1.730"), "x");
  DeleteFile("premess1.730");
  EXPECT_FALSE(FileExists("PREMESS1.730"));
  DeleteFile("PREMESS1.730");  // already gone: not an error
}

// What another program does to the folder: a file created or deleted by a process of its own.
void InAnotherProcess(const std::function<void()>& change) {
  // The child has its own copy of the memory, so nothing it does can update the parent's index.
  // The parent can learn of the change only through the file system.
  const pid_t child = ::fork();
  if (child == 0) {
    // _exit ends the child without running exit handlers or destructors, which belong to the
    // parent's test run.
    change();
    ::_exit(0);
  }
  // Waiting for the child ensures that the change is complete before the next lookup.
  int status = 0;
  ::waitpid(child, &status, 0);
}

// The lookup in any case follows every change to the folder, the program's own and
// another process's, without reading the folder again after the first miss.
TEST_F(FilesTest, LookupInAnyCaseFollowsTheFolderWithoutReadingItAgain) {
  WriteBytes("PREMESS1.730", "x");
  WriteBytes("LEGALI.ITA", "x");
  WriteBytes("Vecchio.crt", "x");
  EXPECT_EQ(ResolveFileName("indice"), "indice") << "the first miss makes the index";
  // The count is taken after the index exists, so any further reading of the folder would show as
  // a difference at the end.
  const long reads = FolderReadCount();
  // The rows build on each other and must stay in this order: "renamed away" looks for the old
  // name of the file renamed one row earlier, and the file another process deletes was created by
  // the row before.
  const struct {
    const char* what;
    std::function<void()> change;
    const char* looked_up;
    const char* found;  // nullptr: the name is not there, and is taken as written
  } rows[] = {
      {"as written", {}, "PREMESS1.730", "PREMESS1.730"},
      {"in another case", {}, "Premess1.730", "PREMESS1.730"},
      {"created by the program",
       [this] {
         files.Open(1, "Nuovo.TXT", OpenMode::Output);
         files.Close(1);
       },
       "nuovo.txt", "Nuovo.TXT"},
      {"deleted by the program", [] { DeleteFile("legali.ita"); }, "Legali.ita", nullptr},
      {"renamed by the program", [] { std::filesystem::rename("Vecchio.crt", "NUOVO.CRT"); }, "nuovo.crt",
       "NUOVO.CRT"},
      {"renamed away", {}, "vecchio.crt", nullptr},
      {"created by another process after the index",
       [] { InAnotherProcess([] { ::close(::open("Altro.DAT", O_CREAT | O_WRONLY, 0644)); }); }, "altro.dat",
       "Altro.DAT"},
      {"deleted by another process", [] { InAnotherProcess([] { ::unlink("Altro.DAT"); }); }, "ALTRO.DAT", nullptr},
      {"not there", {}, "mancante.txt", nullptr},
  };
  for (const auto& row : rows) {
    // Rows without a change hold an empty function, and calling one would throw.
    if (row.change) row.change();
    EXPECT_EQ(ResolveFileName(row.looked_up), row.found ? row.found : row.looked_up) << row.what;
    EXPECT_EQ(FileExists(row.looked_up), row.found != nullptr) << row.what;
  }
  EXPECT_EQ(FolderReadCount(), reads) << "no lookup read the folder again";

  // The subfolder must not see the outer folder's names: there "premess1.730" comes back as
  // written. After the return to the parent, the same name is found as "PREMESS1.730" again.
  std::filesystem::create_directory("sotto");
  WriteBytes("sotto/Dentro.txt", "x");
  std::filesystem::current_path("sotto");
  EXPECT_EQ(ResolveFileName("DENTRO.TXT"), "Dentro.txt") << "another current folder has its own index";
  EXPECT_EQ(ResolveFileName("premess1.730"), "premess1.730");
  std::filesystem::current_path("..");
  EXPECT_EQ(ResolveFileName("premess1.730"), "PREMESS1.730");
}

// The program's text is Windows-1252; the file system's names are UTF-8.
TEST_F(FilesTest, NamesWithAccentsAreUtf8OnDisk) {
  FileChannels files;
  files.Open(1, "Citt\xE0.txt", OpenMode::Output);
  files.PrintLine(1, "Citt\xE0");
  files.Close(1);
  // Only the name is converted. The text written to the file keeps its single Windows-1252 byte
  // for the accented letter.
  EXPECT_EQ(ReadBytes("Citt\xC3\xA0.txt"), "Citt\xE0\r\n");
  EXPECT_TRUE(FileExists("CITT\xE0.TXT")) << "found whatever the case of its letters";
  EXPECT_EQ(ReadWholeFile("Citt\xE0.txt"), "Citt\xE0\r\n");
  EXPECT_EQ(ResolveFileName("Citt\xE0.txt"), "Citt\xC3\xA0.txt");
}

// Names read from a folder cross into the program's text whole where Windows-1252 holds
// them; otherwise the program shows "?" (or a plain sign) and knows the name is not whole,
// and which characters it could not write.
TEST(NameInProgramTextTest, WholeOnlyWhereWindows1252HoldsTheName) {
  // A question mark in the text does not prove a loss, since a name may contain one itself; whole
  // tells the two apart. One sign replaces each lost character, not each byte, so five Greek
  // letters of two bytes give five signs. Bytes that are not UTF-8 make the name not whole but
  // leave unwritable empty.
  const struct {
    const char* on_disk;
    const char* text;
    bool whole;
    const char* unwritable;
  } cases[] = {
      {"nati.dbf", "nati.dbf", true, ""},
      {"/home/anna/citt\xC3\xA0/nati.dbf", "/home/anna/citt\xE0/nati.dbf", true, ""},
      {"\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1.dbf", "?????.dbf", false,
       "\xCE\x91 \xCE\xB8 \xCE\xAE \xCE\xBD \xCE\xB1"},
      {"Saint\xE2\x80\x90Lo", "Saint-Lo", false, "\xE2\x80\x90"},  // a typographic hyphen
      {"citt\xE0", "citt?", false, ""},                              // Latin-1 bytes: no UTF-8
      {"perch\xC3\xA9?", "perch\xE9?", true, ""},                     // a "?" of its own
  };
  for (const auto& c : cases) {
    const NameInProgram name = NameInProgramText(c.on_disk);
    EXPECT_EQ(name.text, c.text) << c.on_disk;
    EXPECT_EQ(name.whole, c.whole) << c.on_disk;
    EXPECT_EQ(name.unwritable, c.unwritable) << c.on_disk;
    // Only a whole name can be turned back into the name on the disk; after a replacement the
    // original characters are gone.
    if (c.whole) {
      EXPECT_EQ(NameOnDisk(name.text), c.on_disk);
    }
  }
}

// A full path the operator chose anywhere is read by its name on the disk.
TEST_F(FilesTest, AChosenFileIsReadByItsNameOnTheDisk) {
  std::filesystem::create_directory("citt\xC3\xA0");
  WriteBytes("citt\xC3\xA0/nati.txt", "nati");
  // The folder part is converted as well as the file name. A chosen path may contain slashes,
  // which Open on a channel refuses.
  EXPECT_EQ(ReadWholeChosenFile((std::filesystem::current_path().string() + "/citt\xE0/nati.txt")), "nati");
}

TEST_F(FilesTest, NamesOutsideTheFolderAreRefused) {
  // The list covers both kinds of slash, the parent folder, an empty name and an absolute path.
  // FileExists answers false for a refused name even where such a file is present.
  for (const char* name : {"../x", "a/b", "a\\b", "..", "", "/etc/passwd"}) {
    EXPECT_FALSE(IsAcceptableFileName(name)) << name;
    EXPECT_THROW(files.Open(1, name, OpenMode::Output), FileError) << name;
    EXPECT_FALSE(FileExists(name)) << name;
  }
}

TEST_F(FilesTest, MissingFilesAndClosedChannels) {
  EXPECT_THROW(files.Open(1, "DATINASCITA", OpenMode::Input), FileError);
  EXPECT_FALSE(FileExists("DATINASCITA"));
  // A missing file has length 0, just like an empty one, so a caller that must tell them apart
  // needs FileExists or the missing value from ReadWholeFile.
  EXPECT_EQ(FileLength("DATINASCITA"), 0);
  EXPECT_FALSE(ReadWholeFile("DATINASCITA").has_value());
  EXPECT_THROW(files.Print(9, "x"), FileError);
  try {
    files.Open(1, "dati.sys", OpenMode::Input);
  } catch (const FileError& error) {
    EXPECT_STREQ(error.what(), "File non trovato: \"dati.sys\"");
  }
  files.Open(2, "nuovo", OpenMode::Random, 10);  // random access creates the file
  EXPECT_TRUE(FileExists("nuovo"));
}

}  // namespace
}  // namespace zephon::platform
