// The program started with no display to show its windows on.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace zephon {
namespace {

struct ProgramRun {
  std::string output;  // the error stream and the output stream together
  int status = -1;
};

// Runs the program with nothing in its environment but a home folder, a data folder
// in the current folder, and `variables`.
ProgramRun RunProgram(const std::string& variables) {
  const std::string home = std::filesystem::current_path().string();
  const std::string command = "env -i HOME='" + home + "' XDG_DATA_HOME='" + home + "/dati' " + variables + " '" +
                              ZEPHON_PROGRAM + "' 2>&1";
  ProgramRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class ProgramStartTest : public testing::TempFolderTest {};

// Fault guarded: without a display the program ended with Qt's generic abort. It says
// so in one line and ends with status 1, before it prepares its folder; so it does when
// the display named cannot be opened.
TEST_F(ProgramStartTest, WithoutADisplayItSaysSoInOneLine) {
  for (const char* variables : {"", "DISPLAY=:9999"}) {
    SCOPED_TRACE(variables);
    const ProgramRun run = RunProgram(variables);
    EXPECT_EQ(run.output, "Nessun display disponibile: avviare il programma in una sessione grafica.\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(std::filesystem::exists("dati"));
  }
}

}  // namespace
}  // namespace zephon
