// Rewrites of the archives killed at random moments: a child process rewrites the place
// archive, the subject archive and "ultimo" and imports an old archive over and over;
// the parent kills it with SIGKILL and checks what a next start finds.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "archives/archive_lists.h"
#include "archives/city_record.h"
#include "archives/old_archive_import.h"
#include "archives/subject_archive.h"
#include "archives/subject_line.h"
#include "common/file_channels.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/program_folder.h"
#include "temp_folder.h"

namespace zephon {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::WriteBytes;

std::vector<PlaceListEntry> Places(int count) {
  std::vector<PlaceListEntry> entries;
  for (int i = 0; i < count; ++i) {
    // The number goes into both name and longitude, so no two records are alike and a lost or
    // repeated one changes the bytes.
    const CityRecord record{"Luogo " + std::to_string(i), -1, -0.5 - i / 1000.0, 41.55};
    entries.push_back({PlaceListLine(record), EncodeCityRecord(record)});
  }
  return entries;
}

std::vector<SubjectListEntry> Subjects(int count) {
  std::vector<SubjectListEntry> entries;
  for (int i = 0; i < count; ++i) {
    SubjectBoxes boxes{"Soggetto " + std::to_string(i), "3", "4", "1960", "9", "5", "7", "S", "Roma", "-1", "-.5", "41.55"};
    // Dereferenced unchecked: the boxes above must stay values that FormatSubjectLine accepts.
    const std::string line = *FormatSubjectLine(boxes);
    // The listed line has two blanks in front of the formatted one. SubjectBytes builds the
    // expected file from this listed form, blanks included.
    entries.push_back({"  " + line, line, std::nullopt});
  }
  return entries;
}

std::string PlaceBytes(const std::vector<PlaceListEntry>& entries) {
  std::string bytes;
  for (const PlaceListEntry& entry : entries) bytes += entry.record;
  return bytes;
}

std::string SubjectBytes(const std::vector<SubjectListEntry>& entries) {
  std::string bytes;
  for (const SubjectListEntry& entry : entries) bytes += entry.line + "\r\n";
  return bytes;
}

class ArchiveKillTest : public testing::TempFolderTest {};

// Guards archives left empty or cut by a kill during a rewrite, and the temporaries such
// kills leave for ever.
TEST_F(ArchiveKillTest, EveryKillLeavesTheOldOrTheNewWholeArchive) {
  // The two versions differ in length as well as content: 3000 records of 54 bytes against 1000. A
  // rewrite cut short, or one laid over the longer file without truncating it, would match
  // neither.
  const std::vector<PlaceListEntry> places[] = {Places(3000), Places(1000)};
  const std::vector<SubjectListEntry> subjects[] = {Subjects(2000), Subjects(500)};
  std::string old_archive;
  for (int i = 0; i < 700; ++i) old_archive += "Vecchio " + std::to_string(i) + std::string(90, ' ') + "\r\n";
  WriteBytes("DATINASC", old_archive);
  const std::set<std::string> place_versions = {PlaceBytes(places[0]), PlaceBytes(places[1])};
  std::set<std::string> subject_versions = {SubjectBytes(subjects[0]), SubjectBytes(subjects[1])};
  {
    // The import replaces the subject archive with the converted old lines, so this is a third
    // content a kill may rightly leave behind.
    std::string imported;
    for (int i = 0; i < 700; ++i)
      imported += ConvertOldSubjectLine("Vecchio " + std::to_string(i) + std::string(90, ' ')) + "\r\n";
    subject_versions.insert(imported);
  }
  // Both archives must be whole before the first kill, which may land before the child has
  // finished a single rewrite. Later rounds start from whatever the previous kill left.
  RewritePlaceArchive(places[0]);
  RewriteSubjectArchive(subjects[0]);

  // The fixed seed repeats the same delays from run to run; where each kill lands still depends on
  // how fast the child works.
  std::mt19937 random(18);
  std::uniform_int_distribution<int> delay_us(0, 30000);
  int temporaries_left = 0;
  for (int kill = 0; kill < 60; ++kill) {
    // The child says when its rewrites begin, so that a slow start (a loaded machine, a
    // sanitizer build) never uses up the delay before the first rewrite.
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::HeadlessSession session;
      SystemState state;
      const char ready = 1;
      // Leaves by _exit so that the forked copy never returns into the test runner or runs its
      // exit handlers.
      if (::write(started[1], &ready, 1) != 1) ::_exit(1);
      // No exit condition: only the parent's signal ends the child, which the WIFSIGNALED check
      // below relies on.
      for (int round = 0;; ++round) {
        // Alternating the versions makes every round change the contents, first to the long
        // archive, then to the short one.
        RewritePlaceArchive(places[round % 2]);
        RewriteSubjectArchive(subjects[round % 2]);
        SubjectBoxes last;
        last.name = "Ultimo " + std::to_string(round);
        WriteLastSubject(state, last);
        // The import asks whether to go on, so each round queues its own Yes beforehand.
        session->ExpectMessage("Vuoi continuare", platform::MessageAnswer::Yes);
        ImportOldSubjectArchive(state, "DATINASC");
      }
    }
    char ready = 0;
    const bool child_started = ::read(started[0], &ready, 1) == 1;
    ::close(started[0]);
    ::close(started[1]);
    // Up to 30 milliseconds, so that kills spread over the different rewrites of a round.
    if (child_started) ::usleep(static_cast<useconds_t>(delay_us(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // waitpid has returned by now, so the child is gone and nothing writes in the folder while it
    // is examined.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

    // Counted before EnterProgramFolder, which is expected to remove them; afterwards there would
    // be nothing left to count.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder()))
      temporaries_left += entry.path().filename().string().ends_with(platform::kRewriteTemporarySuffix);
    platform::EnterProgramFolder(folder(), folder() / "nessuno");
    for (const fs::directory_entry& entry : fs::directory_iterator(folder()))
      EXPECT_FALSE(entry.path().filename().string().ends_with(platform::kRewriteTemporarySuffix)) << entry.path();

    // Whole contents are compared, so a file that is empty, cut or mixed from two versions fails.
    EXPECT_TRUE(place_versions.contains(ReadBytes("daticitt.crt"))) << "kill " << kill;
    EXPECT_TRUE(subject_versions.contains(ReadBytes("DATINASCITA"))) << "kill " << kill;
    SystemState state;
    std::vector<PlaceListEntry> listed;
    PlaceListFill fill(state, listed);
    // Reads the archive back through the program's own listing as well, which must give all the
    // records of one version.
    RunToEnd([&fill] { return fill.Step(); });
    EXPECT_TRUE(listed.size() == 3000 || listed.size() == 1000) << listed.size();
    // An early kill can come before "ultimo" was first written, so its absence is accepted; once
    // there, it must have its full length and be readable.
    if (fs::exists("ultimo")) {
      EXPECT_EQ(ReadBytes("ultimo").size(), kLastSubjectRecordLength);
      EXPECT_TRUE(RecallLastSubject(state, '.'));
    }
  }
  EXPECT_GT(temporaries_left, 0) << "no kill landed inside a rewrite: the test proves nothing";
}

}  // namespace
}  // namespace zephon
