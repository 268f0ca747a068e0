// What the harnesses that list their run in a text file share (the transit graph's and
// the condition search's): numbers written so that two runs compare exactly, message
// boxes written into the listing, and the job of "fileci" run as the program runs it.
#pragma once

#include <cstdio>
#include <string>

#include "common/file_channels.h"
#include "platform/headless.h"
#include "shell/dispatch_job.h"

namespace zephon::bench {

// 17 significant digits: enough to tell any two doubles apart.
inline std::string Precise(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// Every message box is written into the listing as "MSG text" and answered with its
// first button (OK, Yes or Retry).
class ListingBackend : public platform::HeadlessBackend {
 public:
  explicit ListingBackend(std::FILE* listing) : listing_(listing) {}
  platform::MessageAnswer ShowMessage(const platform::MessageRequest& request) override {
    std::fprintf(listing_, "MSG %s\n", request.text.c_str());
    return platform::FirstButtonAnswer(request.buttons);
  }

 private:
  std::FILE* listing_;
};

// Runs the job of "fileci" with the report file open, as the program does, and closes
// every file after.
inline void RunJobOfFileci(ShellContext& shell) {
  OpenReportFile(shell.state.files);
  DispatchJob(shell);
  shell.state.files.CloseAll();
}

// The harness's last line: "N <runs>, X ms per <run>".
inline void PrintMillisecondsPerRun(int runs, double total_ms, const char* runs_name, const char* run_name) {
  std::printf("%d %s, %.1f ms per %s\n", runs, runs_name, runs == 0 ? 0.0 : total_ms / runs, run_name);
}

}  // namespace zephon::bench
