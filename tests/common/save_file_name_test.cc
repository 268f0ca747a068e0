/*
 * Checks how a wanted name becomes the name of a file that may be written. The name is first
 * reduced to a plain base; an empty result or a protected file leads to the default name, and an
 * existing file leads to a question. The fixture answers such questions from a script, so a test
 * that scripts none also proves that none was asked.
 */
#include "common/save_file_name.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

TEST(ReduceToSafeBaseName, KeepsOnlyAPlainName) {
  struct Case {
    std::string wanted, expected;
  };
  // Separators and forbidden characters are dropped, runs of dots shrink to one, then dots and
  // spaces go from both ends: "../../etc/passwd" ends as "etcpasswd". Accented letters above 0x7F
  // stay. The text with control characters needs an explicit length, since a plain literal would
  // end at its first zero byte.
  const Case cases[] = {
      {"Rossi Mario", "Rossi Mario"},
      {"  Rossi Mario   ", "Rossi Mario"},
      {"../../etc/passwd", "etcpasswd"},
      {"..\\..\\windows\\win.ini", "windowswin.ini"},
      {"C:Rossi", "CRossi"},
      {"a..b", "a.b"},
      {"Mario...", "Mario"},
      {"Mario . . ", "Mario"},
      {".nascosto", "nascosto"},
      {std::string("ab\0c\td\x1f\x7f", 9), "abcd"},
      {"D'Annunzio Gabriele", "D'Annunzio Gabriele"},
      {"Nicol\xf2 \xe0", "Nicol\xf2 \xe0"},
      {"a/b*c?d\"e<f>g|h", "abcdefgh"},
      {"", ""},
      {" .. / . ", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReduceToSafeBaseName(c.wanted), c.expected) << "wanted: " << c.wanted;
  }
}

TEST(ReduceToSafeBaseName, CapsTheLength) {
  const std::string base = ReduceToSafeBaseName(std::string(300, 'x'));
  EXPECT_EQ(base.size(), kMaxSavedBaseLength);
}

class ChooseSaveFileNameTest : public testing::TempFolderTest {
 protected:
  // Any question the test has not scripted fails it.
  std::optional<std::string> Choose(std::string_view wanted) {
    // The extension is added to the reduced base, and "rapporto" is the default base.
    return ChooseSaveFileName(wanted, ".txt", "rapporto", protected_names);
  }
  platform::HeadlessSession session;
  ProtectedFileNames protected_names;
};

TEST_F(ChooseSaveFileNameTest, ANewNameIsTakenWithoutAQuestion) {
  EXPECT_EQ(Choose("Rossi Mario"), "Rossi Mario.txt");
}

TEST_F(ChooseSaveFileNameTest, AnEmptyNameFallsBackToTheDefault) {
  EXPECT_EQ(Choose("   "), "rapporto.txt");
  // Not blank as typed, but nothing is left once it is reduced, so it is treated like an empty
  // name.
  EXPECT_EQ(Choose("/.."), "rapporto.txt");
}

// Guards the fault of a subject's name replacing the instructions or a text library.
TEST_F(ChooseSaveFileNameTest, NeverReplacesAFileOfTheProgram) {
  WriteBytes("ISTRUZIO.TXT", "istruzioni");
  WriteBytes("vita1.txt", "libreria");
  // Only vita1.txt is added here; ISTRUZIO.TXT has to be protected without being named. Both must
  // match whatever the capitals.
  protected_names.Add("vita1.txt");
  EXPECT_EQ(Choose("istruzio"), "rapporto.txt");
  EXPECT_EQ(Choose("VITA1"), "rapporto.txt");
  EXPECT_EQ(ReadBytes("ISTRUZIO.TXT"), "istruzioni");
}

TEST_F(ChooseSaveFileNameTest, TheShippedFilesOfAFolderAreProtected) {
  std::filesystem::create_directory("shipped");
  WriteBytes("shipped/ESOTERICO.TXT", "x");
  protected_names.AddFilesOf("shipped");
  // A folder that does not exist must be passed over without an error.
  protected_names.AddFilesOf("no such folder");
  EXPECT_TRUE(protected_names.Contains("esoterico.txt"));
  EXPECT_EQ(Choose("Esoterico"), "rapporto.txt");
}

TEST_F(ChooseSaveFileNameTest, AnExistingFileIsReplacedOnlyWhenTheOperatorSaysYes) {
  WriteBytes("Rossi Mario.txt", "vecchio");
  session->ExpectMessage("Il file Rossi Mario.txt esiste gi\xe0. Vuoi sostituirlo?", platform::MessageAnswer::Yes);
  EXPECT_EQ(Choose("Rossi Mario"), "Rossi Mario.txt");
  // Asked again because a Yes only settles the name: the old file is still there. A No gives no
  // name at all, not the default.
  session->ExpectMessage("Il file Rossi Mario.txt esiste gi\xe0. Vuoi sostituirlo?", platform::MessageAnswer::No);
  EXPECT_EQ(Choose("Rossi Mario"), std::nullopt);
  session->CheckAllAnswered();
}

}  // namespace
}  // namespace zephon
