#include "common/save_file_name.h"

#include <deque>

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "temp_folder.h"

namespace zephon {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Answers message boxes from a list and keeps what they said.
class AnsweringBackend : public platform::DialogBackend {
 public:
  AnsweringBackend(std::deque<platform::MessageAnswer> answers, std::vector<std::string>& shown)
      : answers_(std::move(answers)), shown_(shown) {}
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    shown_.push_back(request.text);
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected message box: " << request.text;
      return platform::MessageAnswer::Cancel;
    }
    const auto answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  std::string AskInput(std::string_view, std::string_view, std::string_view) override { return {}; }

 private:
  std::deque<platform::MessageAnswer> answers_;
  std::vector<std::string>& shown_;
};

TEST(ReduceToSafeBaseName, KeepsOnlyAPlainName) {
  struct Case {
    std::string wanted, expected;
  };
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
  std::optional<std::string> Choose(std::string_view wanted,
                                    std::deque<platform::MessageAnswer> answers = {}) {
    auto previous = platform::SetDialogBackend(
        std::make_unique<AnsweringBackend>(std::move(answers), shown));
    auto name = ChooseSaveFileName(wanted, ".txt", "rapporto", protected_names);
    platform::SetDialogBackend(std::move(previous));
    return name;
  }
  ProtectedFileNames protected_names;
  std::vector<std::string> shown;
};

TEST_F(ChooseSaveFileNameTest, ANewNameIsTakenWithoutAQuestion) {
  EXPECT_EQ(Choose("Rossi Mario"), "Rossi Mario.txt");
  EXPECT_TRUE(shown.empty());
}

TEST_F(ChooseSaveFileNameTest, AnEmptyNameFallsBackToTheDefault) {
  EXPECT_EQ(Choose("   "), "rapporto.txt");
  EXPECT_EQ(Choose("/.."), "rapporto.txt");
}

// Guards the fault of a subject's name replacing the instructions or a text library.
TEST_F(ChooseSaveFileNameTest, NeverReplacesAFileOfTheProgram) {
  WriteBytes("ISTRUZIO.TXT", "istruzioni");
  WriteBytes("vita1.txt", "libreria");
  protected_names.Add("vita1.txt");
  EXPECT_EQ(Choose("istruzio"), "rapporto.txt");
  EXPECT_EQ(Choose("VITA1"), "rapporto.txt");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(ReadBytes("ISTRUZIO.TXT"), "istruzioni");
}

TEST_F(ChooseSaveFileNameTest, TheShippedFilesOfAFolderAreProtected) {
  std::filesystem::create_directory("shipped");
  WriteBytes("shipped/ESOTERICO.TXT", "x");
  protected_names.AddFilesOf("shipped");
  protected_names.AddFilesOf("no such folder");
  EXPECT_TRUE(protected_names.Contains("esoterico.txt"));
  EXPECT_EQ(Choose("Esoterico"), "rapporto.txt");
}

TEST_F(ChooseSaveFileNameTest, AnExistingFileIsReplacedOnlyWhenTheOperatorSaysYes) {
  WriteBytes("Rossi Mario.txt", "vecchio");
  EXPECT_EQ(Choose("Rossi Mario", {platform::MessageAnswer::Yes}), "Rossi Mario.txt");
  EXPECT_EQ(Choose("Rossi Mario", {platform::MessageAnswer::No}), std::nullopt);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "Il file Rossi Mario.txt esiste gi\xe0. Vuoi sostituirlo?");
}

}  // namespace
}  // namespace zephon
