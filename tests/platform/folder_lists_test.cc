/*
 * Drives a folder list and a file list through the headless session as an operator would, with
 * real folders on disk. The window links the two: a change of folder in the first hands its path
 * to the second, which then lists the files that match its pattern. The tests build the tree
 * before showing the window, because the lists start from the current folder. The second test
 * repeats the walk with names that are UTF-8 on disk and single-byte text in the program.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon::platform {
namespace {

class FolderListsTest : public zephon::testing::TempFolderTest {};

class Picker : public Form {
 public:
  Picker() : Form("form21") {
    // The link runs one way only: the file list takes its path from the folder list and never
    // moves it.
    Dir1.OnChange([this] { File1.SetPath(Dir1.Path()); });
  }
  DirListBox Dir1{*this, "Dir1"};
  FileListBox File1{*this, "File1"};
};

TEST_F(FolderListsTest, FolderAndFileListsFollowEachOther) {
  namespace fs = std::filesystem;
  HeadlessSession session;
  fs::create_directories(folder() / "Dati" / "vecchi");
  fs::create_directories(folder() / "archivio");
  zephon::testing::WriteBytes(folder() / "Dati" / "DATINASC", "x");
  zephon::testing::WriteBytes(folder() / "Dati" / "ricerca.DBF", "x");
  zephon::testing::WriteBytes(folder() / "Dati" / "note.txt", "x");
  Picker picker;
  picker.Show();
  EXPECT_EQ(picker.Dir1.Path(), fs::current_path().string());
  ASSERT_EQ(picker.Dir1.ListCount(), 3);  // the parent, then the folders inside
  EXPECT_EQ(picker.Dir1.List(0), fs::current_path().parent_path().string());
  EXPECT_EQ(picker.Dir1.ItemCaption(0), ".. (cartella superiore)");
  // Plain byte order would put "Dati" first, since 'D' (68) is below 'a' (97), so this position
  // shows that capitals do not sort ahead.
  EXPECT_EQ(picker.Dir1.List(1), (fs::current_path() / "archivio").string());
  EXPECT_EQ(picker.Dir1.ItemCaption(1), "archivio");
  picker.File1.SetPattern("*.dbf;*.raw");
  EXPECT_TRUE(picker.Dir1.SelectByUser(2));
  EXPECT_TRUE(picker.Dir1.DoubleClickByUser());
  EXPECT_EQ(picker.File1.Path(), (fs::current_path() / "Dati").string());
  // The "*.dbf" part matches "ricerca.DBF" whatever the case; "DATINASC" and "note.txt" fit
  // neither part of the pattern.
  EXPECT_EQ(picker.File1.Items(), (std::vector<std::string>{"ricerca.DBF"}));
  picker.File1.SetPattern("datinasc");
  picker.File1.SetFileName("datinasc");
  // The name was given in lower case and comes back as it is spelled on disk.
  EXPECT_EQ(picker.File1.FileName(), "DATINASC");
  EXPECT_FALSE(picker.Dir1.SetPath("nessuna"));
  ASSERT_TRUE(picker.Dir1.SetPath("/"));
  EXPECT_EQ(picker.Dir1.List(0), folder().string()) << "the home folder comes first";
  EXPECT_EQ(picker.Dir1.ItemCaption(0), "~ (cartella personale)");
  for (int index = 1; index < picker.Dir1.ListCount(); ++index)
    EXPECT_NE(picker.Dir1.ItemCaption(index), ".. (cartella superiore)") << "the root has no parent";
  EXPECT_TRUE(MatchesFilePattern("A.B", "*.*"));
  EXPECT_FALSE(MatchesFilePattern("dati.txt", "*.dbf"));
}

// Fault guarded: the lists showed a folder "città" (UTF-8 on disk) as "cittÃ" and Greek
// names as a jumble, and their paths were the file system's bytes, which the program's
// text took for other letters. Names are shown and opened in the program's text; a
// Greek one is listed as "?????" and refused, naming its letters.
TEST_F(FolderListsTest, AccentedNamesShowAndOpenAndThoseTheProgramCannotWriteAreRefused) {
  namespace fs = std::filesystem;
  HeadlessSession session;
  const std::string greek = "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1";  // Athens
  fs::create_directories(folder() / "citt\xC3\xA0" / greek);
  zephon::testing::WriteBytes(folder() / "citt\xC3\xA0" / "nati.dbf", "x");
  zephon::testing::WriteBytes(folder() / "citt\xC3\xA0" / (greek + ".dbf"), "x");
  Picker picker;
  picker.Show();
  picker.File1.SetPattern("*.dbf");
  const std::string here = fs::current_path().string();
  ASSERT_EQ(picker.Dir1.ItemCaption(1), "citt\xE0");
  EXPECT_TRUE(picker.Dir1.NamedWhole(1));
  EXPECT_TRUE(picker.Dir1.SelectByUser(1));
  EXPECT_TRUE(picker.Dir1.DoubleClickByUser());
  EXPECT_EQ(picker.Dir1.Path(), here + "/citt\xE0");
  EXPECT_EQ(picker.File1.Path(), here + "/citt\xE0");
  // The five Greek letters become five question marks, and '?' (63) sorts before 'n' (110).
  EXPECT_EQ(picker.File1.Items(), (std::vector<std::string>{"?????.dbf", "nati.dbf"}));
  EXPECT_FALSE(picker.File1.NamedWhole(0));
  EXPECT_EQ(picker.File1.UnwritableCharacters(0), "\xCE\x91 \xCE\xB8 \xCE\xAE \xCE\xBD \xCE\xB1");
  EXPECT_TRUE(picker.File1.NamedWhole(1));

  // Opening the folder refilled the list, so index 1 is now the Greek folder and index 0 still its
  // parent.
  ASSERT_EQ(picker.Dir1.ItemCaption(1), "?????");
  EXPECT_FALSE(picker.Dir1.NamedWhole(1));
  // The answer has to be queued before the double click that raises the message.
  session->ExpectMessage("La cartella \"?????\" non si pu\xf2 aprire: il suo nome ha caratteri che il programma non "
                         "sa scrivere.");
  EXPECT_TRUE(picker.Dir1.SelectByUser(1));
  EXPECT_TRUE(picker.Dir1.DoubleClickByUser());
  session->CheckAllAnswered();
  // The message text can only show question marks, so the letters themselves travel beside it in
  // UTF-8.
  EXPECT_EQ(session->ShownRequests().back().named_characters, "\xCE\x91 \xCE\xB8 \xCE\xAE \xCE\xBD \xCE\xB1");
  EXPECT_EQ(picker.Dir1.Path(), here + "/citt\xE0") << "the folder stays";
  EXPECT_FALSE(picker.Dir1.SetPath(here + "/citt\xE0/?????"));
}

}  // namespace
}  // namespace zephon::platform
