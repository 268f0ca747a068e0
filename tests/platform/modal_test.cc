/*
 * Checks modal windows, timers and dialog boxes with a script in place of the operator. ShowModal
 * returns only once its window is hidden or closed, so the handlers registered with the session do
 * their work inside that call. Answers to message and input boxes are queued before the code that
 * asks for them. A window or box the script does not provide for ends in an exception.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "demo_form.h"
#include "platform/headless.h"

namespace zephon::platform {
namespace {

using ::testing::ElementsAre;
using testing::DemoForm;
using testing::ProgressForm;

TEST(ModalTest, NestedModalWindowsReturnInOrder) {
  HeadlessSession session;
  DemoForm outer;
  DemoForm inner;
  std::vector<std::string> log;
  outer.Command1.OnClick([&] {
    log.push_back("outer click");
    inner.ShowModal();
    log.push_back("inner returned");
    outer.Hide();
  });
  session->OnModal<DemoForm>("DemoForm", [&](DemoForm& form) {
    // Both windows carry the name "DemoForm", so one handler serves both and the address tells
    // them apart.
    if (&form == &outer) {
      outer.Command1.ClickByUser();
    } else {
      log.push_back("inner shown");
      form.Text1[0].TypeByUser("x");
      form.PressKeyByUser(kKeyEscape);  // no key preview: Escape reaches only the box
      form.CloseByUser();
    }
  });
  outer.ShowModal();
  log.push_back("outer returned");
  EXPECT_THAT(log, ElementsAre("outer click", "inner shown", "inner returned", "outer returned"));
  EXPECT_EQ(inner.Text1[0].Text(), "x");
  EXPECT_FALSE(inner.IsLoaded());
  EXPECT_THAT(session->ModalLog(), ElementsAre("DemoForm", "DemoForm"));
}

TEST(ModalTest, TimerRunsTheJobOnceWithoutReentering) {
  HeadlessSession session;
  ProgressForm progress;
  progress.ShowModal();
  EXPECT_EQ(progress.runs, 1);
  EXPECT_EQ(progress.ProgressBar1.Value(), 100);
  // A value above 100 is refused and the bar keeps the one it had.
  EXPECT_FALSE(progress.ProgressBar1.SetValue(101));
  EXPECT_EQ(progress.ProgressBar1.Value(), 100);
  EXPECT_FALSE(progress.IsLoaded());
}

TEST(ModalTest, AWindowLeftOpenFailsWithItsName) {
  HeadlessSession session;
  DemoForm form;
  // Caught by hand because the text of the error is checked as well as its type.
  try {
    form.ShowModal();
    FAIL() << "the window should not have returned";
  } catch (const UnexpectedDialog& error) {
    EXPECT_STREQ(error.what(), "window DemoForm stayed open (no handler registered for it)");
  }
}

TEST(DialogScriptTest, AnswersInOrderAndRefusesTheUnexpected) {
  HeadlessSession session;
  session->ExpectMessage("Sei sicuro di volere uscire", MessageAnswer::Cancel);
  // Part of the prompt is enough: "Nome" answers "Nome del file".
  session->ExpectInput("Nome", "Rossi");
  EXPECT_EQ(MsgBox("Sei sicuro di volere uscire", MessageButtons::OkCancel, MessageIcon::Question, "USCITA"),
            MessageAnswer::Cancel);
  EXPECT_EQ(InputBox("Nome del file", "FILE"), "Rossi");
  EXPECT_NO_THROW(session->CheckAllAnswered());
  EXPECT_THROW(MsgBox("Errore"), UnexpectedDialog);
  session->ExpectMessage("Errore", MessageAnswer::Yes);
  EXPECT_THROW(MsgBox("Errore"), UnexpectedDialog);  // an OK box cannot answer Yes
  // Boxes that ended in an exception are logged too, hence the two "Errore" entries, under the
  // default title.
  EXPECT_THAT(session->ShownMessages(),
              ElementsAre("USCITA: Sei sicuro di volere uscire", "FILE: Nome del file", "KALVIX ZEPHON: Errore",
                          "KALVIX ZEPHON: Errore"));
}

TEST(DialogScriptTest, EndProgramRunsTheHooksAndEndsTheTest) {
  HeadlessSession session;
  bool closed = false;
  const int hook = AddEndHook([&] { closed = true; });
  EXPECT_THROW(EndProgram(), ProgramEnded);
  EXPECT_TRUE(closed);
  // The hook refers to the local variable above, so it must be gone before the test returns.
  RemoveEndHook(hook);
}

}  // namespace
}  // namespace zephon::platform
