/*
 * Runs forms and controls in a headless session, where calls such as ClickByUser, TabByUser and
 * TypeByUser act for the operator. Panel binds its handlers in its constructor and they append to
 * log, so a test can compare the exact sequence of events raised by code and by the operator.
 * JobForm instead checks how an answer in a message box ends a running job. Each test makes its
 * HeadlessSession before its form, so the form is built and destroyed while the session exists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/headless.h"

namespace zephon::platform {
namespace {

using ::testing::ElementsAre;

class Panel : public Form {
 public:
  Panel() : Form("Panel") {
    // Option2 and Option3 go into Frame1 while the Option1 array stays on the form. That makes two
    // groups, and a choice in one leaves the other alone.
    Option2.SetContainer(Frame1);
    Option3.SetContainer(Frame1);
    Option1.OnClick([this](int index) { Clicked(Option1[index]); });
    Option2.OnClick([this] { Clicked(Option2); });
    HScroll1.OnChange([this] { log.push_back("HScroll1.Change " + std::to_string(HScroll1.Value())); });
  }
  // The order of the control members matters to the tab order test: once Command1 is moved to the
  // front, the next stop is Option1(0), the first control declared here.
  ControlArray<OptionButton> Option1{*this, "Option1", 2};
  Frame Frame1{*this, "Frame1"};
  OptionButton Option2{*this, "Option2"};
  OptionButton Option3{*this, "Option3"};
  HScrollBar HScroll1{*this, "HScroll1"};
  Label Label1{*this, "Label1"};
  TextBox Text1{*this, "Text1"};
  CommandButton Command1{*this, "Command1"};
  std::vector<std::string> log;
  bool unload_at_load = false;

 protected:
  void Form_Load() override {
    // Unloading inside the load event takes the form away before it appears, so ShowModal has
    // nothing left to wait for.
    if (unload_at_load) Unload();
  }

 private:
  // Index() is 0 or more for an element of a control array and negative for a single control,
  // which gives "Option1(0).Click" but "Option2.Click".
  void Clicked(OptionButton& option) {
    log.push_back(option.Name() + (option.Index() >= 0 ? "(" + std::to_string(option.Index()) + ")" : "") + ".Click");
  }
};

TEST(ControlsTest, OptionButtonsExcludeEachOtherWithinTheirContainer) {
  HeadlessSession session;
  Panel panel;
  panel.Show();
  panel.Option1[0].SetValue(true);
  panel.Option2.SetValue(true);
  EXPECT_TRUE(panel.Option1[0].Value());  // another container
  EXPECT_TRUE(panel.Option1[1].ClickByUser());
  EXPECT_FALSE(panel.Option1[0].Value());
  EXPECT_TRUE(panel.Option2.Value());
  // Option3 has no click handler, so it clears Option2 without a log entry. Option2 logs nothing
  // for being switched off either.
  panel.Option3.SetValue(true);
  EXPECT_FALSE(panel.Option2.Value());
  EXPECT_THAT(panel.log, ElementsAre("Option1(0).Click", "Option2.Click", "Option1(1).Click"));
  EXPECT_DOUBLE_EQ(panel.Option2.WindowLeft(), panel.Frame1.Left() + panel.Option2.Left());
}

TEST(ControlsTest, ScrollBarKeepsWithinItsRangeAndReportsChanges) {
  HeadlessSession session;
  Panel panel;
  panel.HScroll1.SetMin(-12);
  panel.HScroll1.SetMax(12);
  panel.HScroll1.SetValue(5);
  // 40 is cut to the maximum and reported as 12. Setting 12 again changes nothing, so no third
  // entry follows.
  panel.HScroll1.SetValue(40);
  panel.HScroll1.SetValue(12);
  EXPECT_THAT(panel.log, ElementsAre("HScroll1.Change 5", "HScroll1.Change 12"));
}

TEST(ControlsTest, AutoSizedLabelTakesTheSizeOfItsCaption) {
  HeadlessSession session;
  Panel panel;
  panel.Label1.SetFontName("MS Sans Serif");
  panel.Label1.SetFontSize(13.8);
  panel.Label1.SetAutoSize(true);
  panel.Label1.SetCaption("  0% FATTO");
  // 13.8 points are 276 twips, at 20 to the point. The caption has ten characters with its two
  // leading blanks, each half an em wide, so the width is 1380.
  EXPECT_DOUBLE_EQ(panel.Label1.Width(), 10 * 0.5 * 276);
  EXPECT_DOUBLE_EQ(panel.Label1.Height(), 1.15 * 276);
}

TEST(ControlsTest, ControlArraysGrowAndRefuseMissingElements) {
  HeadlessSession session;
  Panel panel;
  // This click comes before Show and leaves no log entry; only the later one counts. The array now
  // holds elements 0, 1 and 5, hence an upper bound of 5, a count of 3 and an exception for index
  // 3.
  panel.Option1.Load(5).ClickByUser();
  EXPECT_EQ(panel.Option1.UBound(), 5);
  EXPECT_EQ(panel.Option1.Count(), 3);
  EXPECT_THROW(panel.Option1[3], std::out_of_range);
  EXPECT_EQ(panel.FindControl("Option1", 5), &panel.Option1[5]);
  panel.Show();
  EXPECT_TRUE(panel.Option1[5].ClickByUser());
  EXPECT_THAT(panel.log, ElementsAre("Option1(5).Click"));  // bound before it was loaded
}

TEST(ControlsTest, TabOrderAndFocusLeavingAHiddenControl) {
  HeadlessSession session;
  Panel panel;
  panel.Command1.SetTabIndex(0);
  panel.Show();
  EXPECT_EQ(panel.ActiveControl(), &panel.Command1);
  panel.TabByUser();
  EXPECT_EQ(panel.ActiveControl(), &panel.Option1[0]);
  panel.TabByUser(true);
  EXPECT_EQ(panel.ActiveControl(), &panel.Command1);
  panel.Command1.SetVisible(false);
  EXPECT_EQ(panel.ActiveControl(), &panel.Option1[0]);
  panel.Frame1.SetEnabled(false);  // options in a disabled frame are passed over
  panel.Option1[0].SetFocus();
  // The first Tab reaches Option1(1), the second skips Option2 and Option3 and lands on the scroll
  // bar.
  panel.TabByUser();
  panel.TabByUser();
  EXPECT_EQ(panel.ActiveControl(), &panel.HScroll1);
}

TEST(ControlsTest, AWindowUnloadedByItsLoadIsNotShown) {
  HeadlessSession session;
  Panel panel;
  panel.unload_at_load = true;
  panel.ShowModal();  // returns at once, no handler needed
  EXPECT_FALSE(panel.Visible());
  EXPECT_FALSE(panel.IsLoaded());
}

TEST(ControlsTest, TextBoxLimitsTypingButNotCode) {
  HeadlessSession session;
  Panel panel;
  panel.Show();
  panel.Text1.SetMaxLength(3);
  panel.Text1.TypeByUser("abcd");
  EXPECT_EQ(panel.Text1.Text(), "abc");
  panel.Text1.SetSelStart(0);
  panel.Text1.SetSelLength(3);
  // The three selected characters are replaced, so the typed one fits although the box was full.
  panel.Text1.TypeByUser("x");
  EXPECT_EQ(panel.Text1.Text(), "x");
  panel.Text1.SetText("12345");
  EXPECT_EQ(panel.Text1.Text(), "12345");
  panel.Text1.SetLocked(true);
  panel.Text1.TypeByUser("z");
  EXPECT_EQ(panel.Text1.Text(), "12345");
}

// A job that gives way to the user interface, during which the operator presses "&ESCI"
// and confirms: the program ends in the middle of the job.
class JobForm : public Form {
 public:
  JobForm() : Form("form19") {
    Timer1.OnTimer([this] {
      for (steps = 0; steps < 10; ++steps) DoEvents();
      Unload();
    });
    Command1.OnClick([] {
      if (MsgBox("Sei sicuro di volere uscire", MessageButtons::OkCancel, MessageIcon::Question, "USCITA") ==
          MessageAnswer::Ok)
        EndProgram();
    });
  }
  Timer Timer1{*this, "Timer1"};
  CommandButton Command1{*this, "Command1"};
  int steps = 0;

 protected:
  void Form_Load() override { Timer1.SetInterval(1); }
};

TEST(HeadlessEventsTest, TheOperatorCanEndTheProgramWhileAJobGivesWay) {
  HeadlessSession session;
  JobForm job;
  session->ExpectMessage("Sei sicuro di volere uscire", MessageAnswer::Cancel);
  session->ExpectMessage("Sei sicuro di volere uscire", MessageAnswer::Ok);
  session->DuringNextEvents([&] {
    job.Command1.ClickByUser();  // Cancel: the job goes on
    // The second click is queued only when the first has run, so the expected answers are used in
    // order, Cancel and then Ok.
    session->DuringNextEvents([&] { job.Command1.ClickByUser(); });
  });
  // ProgramEnded leaves through the timer handler and ShowModal, so the Unload after the loop is
  // not reached.
  EXPECT_THROW(job.ShowModal(), ProgramEnded);
  EXPECT_EQ(job.steps, 0);  // ended as the job gave way for the first time
  EXPECT_EQ(session->ShownMessages().size(), 2u);
}

}  // namespace
}  // namespace zephon::platform
