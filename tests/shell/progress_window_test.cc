/*
 * Runs the modal progress window on a headless session, giving it jobs as step lists, as a
 * stepping function and as a forecast, and checks label, bar and loaded state. The steps do the
 * looking themselves: they run inside ShowModal, so they record the window in the middle of its
 * job, while the expectations after ShowModal find it already closed. Steps capture locals by
 * reference, so those locals have to live until the run is over.
 */
#include "shell/progress_window.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "shell/report_viewer.h"
#include "temp_folder.h"

namespace zephon {
namespace {

class Form19Test : public testing::TempFolderTest {
 protected:
  platform::HeadlessSession session;
  SystemState state;
};

// The bar and the label as a job's steps see them, each step of a three-record list.
TEST_F(Form19Test, ShowsEachStepsPercentageAndCloses) {
  std::vector<std::string> seen;
  LongJob job;
  for (int i = 1; i <= 3; ++i) {
    job.push_back([i, &seen](ProgressDisplay& display) {
      ReportProgress(display, i, 3);
      // A display that is not the window itself makes this cast throw, so the step cannot record
      // from the wrong object.
      auto& window = dynamic_cast<form19&>(display);
      seen.push_back(window.Label2.Caption() + " " + std::to_string(window.ProgressBar1.Value()));
    });
  }
  form19 window(std::move(job));
  window.ShowModal();
  // Percentages are cut, not rounded: 2 of 3 is 66.67 and shows as 66, on label and bar alike.
  EXPECT_EQ(seen, (std::vector<std::string>{"33% FATTO 33", "66% FATTO 66", "100% FATTO 100"}));
  EXPECT_FALSE(window.IsLoaded());
  EXPECT_EQ(window.progressPercent(), 100);
}

TEST_F(Form19Test, RunsAListFillingStepByStep) {
  const std::vector<int> percents = {33, 66, 100};
  std::size_t next = 0;
  std::vector<std::string> seen;  // the label as each call finds it
  std::unique_ptr<form19> window;
  // The function reads `window`, so it must not be called before this assignment is complete; it
  // first runs in ShowModal.
  window = std::make_unique<form19>(SteppedJob([&]() -> std::optional<int> {
    seen.push_back(window->Label2.Caption());
    if (next == percents.size()) return std::nullopt;
    return percents[next++];
  }));
  window->ShowModal();
  // Three percentages take four calls, the last returning nullopt to end the job. Each call finds
  // the caption of the one before, the first finding the opening text.
  EXPECT_EQ(seen, (std::vector<std::string>{"  0% FATTO", "33% FATTO", "66% FATTO", "100% FATTO"}));
  EXPECT_EQ(window->progressPercent(), 100);
}

TEST_F(Form19Test, OpensWithNoPercentAndAnEmptyJobClosesAtOnce) {
  std::string opening;
  form19 window({});
  window.Load();
  EXPECT_EQ(window.Label2.Caption(), "  0% FATTO");
  EXPECT_EQ(window.Label1.Caption(), "Elaborazione in corso");
  window.ShowModal();
  EXPECT_FALSE(window.IsLoaded());
}

TEST_F(Form19Test, AForecastShowsItsReportInTheViewer) {
  state.files.Open(7, "LIST", platform::OpenMode::Output);
  state.job.programCode = 21;
  state.job.currentRecord = state.job.dispatchIndex = 1;
  ForecastRoutines routines;
  routines.computeChart = [this] { state.files.PrintLine(7, "Soggetto: Rossi"); };
  routines.generator = [this](ProgressDisplay& display) {
    state.files.PrintLine(7, "++Giorno importante");
    ReportProgress(display, 1, 1);
  };
  routines.showReport = [this] { ShowReportFile(state); };
  std::vector<std::string> listed;
  session->OnModal<Form9>("Form9", [&listed](Form9& viewer) {
    listed = viewer.Lines();
    viewer.Command2.ClickByUser();
  });
  form19 window(ForecastJob(state, routines));
  window.ShowModal();
  // The chart's line stands first, so computeChart wrote to channel 7 before the generator, and
  // showReport ran after both.
  EXPECT_EQ(listed, (std::vector<std::string>{"Soggetto: Rossi", "++Giorno importante"}));
  EXPECT_EQ(session->ModalLog(), (std::vector<std::string>{"form19", "Form9"}));
}

TEST_F(Form19Test, AFailedStepClosesTheWindow) {
  form19 window({[](ProgressDisplay&) { throw platform::FileError("Il file \"effe.dat\" non esiste"); }});
  EXPECT_THROW(window.ShowModal(), platform::FileError);
  EXPECT_FALSE(window.IsLoaded());
}

// Fault guarded: the close box took the window away while its job went on, the menu
// behind took clicks and a second archive list started on the first one's channel.
TEST_F(Form19Test, TheCloseBoxLeavesItOpenUntilItsJobIsDone) {
  std::vector<bool> loaded;  // after the close box, at each step
  std::unique_ptr<form19> window;
  const LongJobStep close_and_look = [&](ProgressDisplay&) {
    window->CloseByUser();
    loaded.push_back(window->IsLoaded() && window->Visible());
  };
  // The same step twice shows that the first close request neither ended the job nor took effect
  // later.
  window = std::make_unique<form19>(LongJob{close_and_look, close_and_look});
  window->Load();
  window->CloseByUser();  // before the job has started
  EXPECT_TRUE(window->IsLoaded());
  window->ShowModal();
  EXPECT_EQ(loaded, (std::vector<bool>{true, true}));
  EXPECT_FALSE(window->IsLoaded());
}

TEST_F(Form19Test, EsciAsksBeforeEnding) {
  form19 window({});
  window.Show();
  // The answer must be queued before the click that asks.
  session->ExpectMessage("Sei sicuro di volere uscire", platform::MessageAnswer::Cancel);
  window.Command1.ClickByUser();
  session->CheckAllAnswered();
}

}  // namespace
}  // namespace zephon
