/*
 * Checks how the program's folder is filled from the shipped one and kept up to date.
 * EnterProgramFolder copies missing files, replaces a file whose SHA-256 digest is that of an
 * earlier listed version, leaves other content alone and makes the folder the current one. The
 * refresh fixture writes the list of digests those decisions rest on. One test kills a process in
 * the middle of the refresh, and others check the digest function and the choice of the folder's
 * path.
 */
#include "platform/program_folder.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/sha256.h"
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
  // Differs from the shipped name only in case, and must still count as present.
  WriteBytes(program / "preferen.ini", "operator's own");

  EnterProgramFolder(program, shipped);

  EXPECT_TRUE(fs::equivalent(fs::current_path(), program));
  EXPECT_EQ(ReadBytes(program / "preferen.ini"), "operator's own");
  // Where the file system ignores case, both spellings exist but are one file, which the second
  // half of the condition allows.
  EXPECT_FALSE(fs::exists(program / "PREFEREN.INI") && !fs::equivalent(program / "PREFEREN.INI", program / "preferen.ini"));
  EXPECT_EQ(ReadBytes(program / "ISTRUZIO.TXT"), "istruzioni");
  // Being absent is not enough to be copied: this file stays behind in the shipped folder.
  EXPECT_FALSE(fs::exists(program / "README.md"));
}

TEST(Sha256, KnownDigests) {
  EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // These 56 bytes leave no room in a 64-byte block for the 9 bytes of padding and length SHA-256
  // needs at least, so a second block is needed.
  EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // A million bytes fill 15625 blocks of 64 exactly, so the padding gets a block of its own.
  EXPECT_EQ(Sha256Hex(std::string(1000000, 'a')), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// Guards shipped files that never reached an operator who ran an earlier version: a
// corrected "ISTRUZIO.TXT" stayed the old one for ever.
class ShippedRefreshTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    // The base class comes first, because folder() is used right after it.
    ProgramFolderTest::SetUp();
    shipped = folder() / "shipped";
    program = folder() / "home" / "kalvix-zephon";
    fs::create_directories(shipped);
    fs::create_directories(program);
    const std::pair<const char*, const char*> files[] = {
        {"ISTRUZIO.TXT", "istruzioni 3"}, {"PREFEREN.INI", "fabbrica 2"}, {"LEGALI.ITA", "legali 2"},
        {"effe.dat", "effemeridi 2"},     {"dati.sys", "elementi 1"}};
    std::string list;
    for (const auto& [name, current] : files) WriteBytes(shipped / name, current);
    // Each line holds a digest, two spaces and the file name. A file has one line per version, the
    // current one included.
    for (const char* version : {"istruzioni 1", "istruzioni 2", "istruzioni 3"})
      list += Sha256Hex(version) + "  ISTRUZIO.TXT\n";
    for (const char* version : {"fabbrica 1", "fabbrica 2"}) list += Sha256Hex(version) + "  PREFEREN.INI\n";
    for (const char* version : {"legali 1", "legali 2"}) list += Sha256Hex(version) + "  LEGALI.ITA\n";
    for (const char* version : {"effemeridi 1", "effemeridi 2"}) list += Sha256Hex(version) + "  effe.dat\n";
    list += Sha256Hex("elementi 1") + "  dati.sys\n";
    WriteBytes(shipped / std::string(kShippedVersionsName), list);
  }
  fs::path shipped;
  fs::path program;
};

TEST_F(ShippedRefreshTest, EarlierVersionsAreReplacedAndTheOperatorsFilesStay) {
  WriteBytes(program / "istruzio.txt", "istruzioni 1");   // an untouched earlier version, in another case
  // It starts with the whole text of a listed version, but the digest covers the entire file, so
  // it matches none.
  WriteBytes(program / "PREFEREN.INI", "fabbrica 1 con le mie orbite");  // edited by the operator
  WriteBytes(program / "LEGALI.ITA", "qualcosa d'altro");  // unknown content
  WriteBytes(program / "effe.dat", "effemeridi 2");        // the current version
  // Taken before the refresh: rewriting the same bytes would pass a comparison of content but
  // change this time.
  const auto current_time = fs::last_write_time(program / "effe.dat");

  EnterProgramFolder(program, shipped);

  // The new content arrives under the operator's spelling of the name, with no second file beside
  // it.
  EXPECT_EQ(ReadBytes(program / "istruzio.txt"), "istruzioni 3");
  EXPECT_FALSE(fs::exists(program / "ISTRUZIO.TXT") && !fs::equivalent(program / "ISTRUZIO.TXT", program / "istruzio.txt"));
  EXPECT_EQ(ReadBytes(program / "PREFEREN.INI"), "fabbrica 1 con le mie orbite");
  EXPECT_EQ(ReadBytes(program / "LEGALI.ITA"), "qualcosa d'altro");
  EXPECT_EQ(ReadBytes(program / "effe.dat"), "effemeridi 2");
  EXPECT_EQ(fs::last_write_time(program / "effe.dat"), current_time) << "the current version is left alone";
  EXPECT_EQ(ReadBytes(program / "dati.sys"), "elementi 1") << "a missing file is copied";
  EXPECT_FALSE(fs::exists(program / std::string(kShippedVersionsName)));
  for (const fs::directory_entry& entry : fs::directory_iterator(program))
    EXPECT_FALSE(entry.path().string().ends_with(kRewriteTemporarySuffix)) << entry.path();
}

TEST_F(ShippedRefreshTest, AKillDuringTheRefreshLeavesNoCutFile) {
  // The two versions differ in length and in every byte, so a cut or mixed file equals neither.
  const std::string earlier(200000, 'v');
  const std::string current(300000, 'c');
  WriteBytes(shipped / "effe.dat", current);
  WriteBytes(shipped / std::string(kShippedVersionsName),
             Sha256Hex(earlier) + "  effe.dat\n" + Sha256Hex(current) + "  effe.dat\n");
  WriteBytes(program / "effe.dat", earlier);
  // The fixed seed gives the same 30 delays, from 0 to 20 ms, on every run; where each kill lands
  // still depends on the machine.
  std::mt19937 random(18);
  std::uniform_int_distribution<int> delay_us(0, 20000);
  for (int kill = 0; kill < 30; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot go on to run the rest of the test; only the
      // signal ends it.
      for (;;) {
        // The earlier version comes back by a rename, so only the refresh can be cut.
        WriteBytes(program / "seme", earlier);
        fs::rename(program / "seme", program / "effe.dat");
        EnterProgramFolder(program, shipped);
      }
    }
    ::usleep(static_cast<useconds_t>(delay_us(random)));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Read after waitpid, when the child is gone and can no longer change the file.
    const std::string held = ReadBytes(program / "effe.dat");
    EXPECT_TRUE(held == earlier || held == current) << "kill " << kill << ": " << held.size() << " bytes";
  }
  // One undisturbed run must finish the work and leave no temporary file from the killed ones.
  EnterProgramFolder(program, shipped);
  EXPECT_EQ(ReadBytes(program / "effe.dat"), current);
  for (const fs::directory_entry& entry : fs::directory_iterator(program))
    EXPECT_FALSE(entry.path().string().ends_with(kRewriteTemporarySuffix)) << entry.path();
}

TEST_F(ProgramFolderTest, FollowsXdgDataHome) {
  setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(ProgramFolderPath(), fs::path("/tmp/xdg/kalvix-zephon"));
  // With the variable gone the path falls back to .local/share under HOME, the default of the XDG
  // convention.
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", "/home/astro", 1);
  EXPECT_EQ(ProgramFolderPath(), fs::path("/home/astro/.local/share/kalvix-zephon"));
}

}  // namespace
}  // namespace zephon::platform
