#include "platform/program_folder.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace zephon::platform {
namespace {
namespace fs = std::filesystem;
using zephon::testing::ReadBytes;
using zephon::testing::WriteBytes;

class ProgramFolderTest : public zephon::testing::TempFolderTest {};

TEST_F(ProgramFolderTest, CopiesOnlyWhatIsMissingAndEntersTheFolder) {
  const fs::path shipped = folder() / "shipped";
  const fs::path program = folder() / "home" / "kalvix-zephon";
  fs::create_directories(shipped);
  fs::create_directories(program);
  WriteBytes(shipped / "PREFEREN.INI", "factory");
  WriteBytes(shipped / "ISTRUZIO.TXT", "istruzioni");
  WriteBytes(shipped / "README.md", "for developers");
  WriteBytes(program / "preferen.ini", "operator's own");

  EnterProgramFolder(program, shipped);

  EXPECT_TRUE(fs::equivalent(fs::current_path(), program));
  EXPECT_EQ(ReadBytes(program / "preferen.ini"), "operator's own");
  EXPECT_FALSE(fs::exists(program / "PREFEREN.INI") && !fs::equivalent(program / "PREFEREN.INI", program / "preferen.ini"));
  EXPECT_EQ(ReadBytes(program / "ISTRUZIO.TXT"), "istruzioni");
  EXPECT_FALSE(fs::exists(program / "README.md"));
}

TEST_F(ProgramFolderTest, FollowsXdgDataHome) {
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(ProgramFolderPath(), fs::path("/tmp/xdg/kalvix-zephon"));
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/astro", 1);
  EXPECT_EQ(ProgramFolderPath(), fs::path("/home/astro/.local/share/kalvix-zephon"));
}

}  // namespace
}  // namespace zephon::platform
