/*
 * Drives the chart count dialog as an operator would, by typing, clicking and pressing keys in a
 * headless session, and checks what it leaves in the shared SystemState. A test opens the form
 * through Open, queues an expected message before the action that raises it, then reads the counts
 * back from the state. Accepting closes the form, a refusal keeps it open, and leaving by the menu
 * button or the close box clears the counts.
 */
#include "shell/chart_count_dialog.h"

#include <gtest/gtest.h>

#include "platform/headless.h"

namespace zephon {
namespace {

using platform::MessageAnswer;

class Form8Test : public ::testing::Test {
 protected:
  Form8& Open(int program, std::string_view caption = "&PROGRAMMA") {
    // The program code goes into the state first, since SetUpForProgram receives just the caption
    // and must find the program there.
    state.job.programCode = program;
    dialog = std::make_unique<Form8>(state);
    dialog->SetUpForProgram(caption);
    dialog->Load();
    dialog->Show();
    return *dialog;
  }
  // Members are destroyed in reverse order, so the dialog goes before the state it works on and
  // the session it runs in.
  platform::HeadlessSession session;
  SystemState state;
  std::unique_ptr<Form8> dialog;
};

TEST_F(Form8Test, TitleAndRowsOfTheProgram) {
  Form8& form = Open(2, "&30GIORNI");
  EXPECT_EQ(form.Caption(), "SCELTA");
  EXPECT_EQ(form.Label2.Caption(), "30GIORNI");
  EXPECT_FALSE(form.Text1[0].Visible());
  EXPECT_FALSE(form.Label1[0].Visible());
  EXPECT_TRUE(form.Text1[1].Visible());
  EXPECT_TRUE(form.Text1[2].Visible());
}

TEST_F(Form8Test, ContinuaAcceptsAndCloses) {
  Form8& form = Open(13);
  form.Text1[0].TypeByUser("1");
  form.Command1.ClickByUser();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(state.counts.natalCount, 1);
  EXPECT_EQ(state.counts.totalCharts, 1);
  EXPECT_EQ(state.job.currentRecord, 1);
}

TEST_F(Form8Test, ARefusalLeavesTheFocusInTheLastShownBox) {
  Form8& form = Open(2);
  session->ExpectMessage("bisogna fissare un numero minimo di oroscopi per poter continuare");
  form.Text1[1].TypeByUser("0");
  form.Text1[2].TypeByUser("0");
  form.Command1.ClickByUser();
  session->CheckAllAnswered();
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_EQ(form.ActiveControl(), &form.Text1[2]);
}

TEST_F(Form8Test, MenuAfterARefusalLeavesNoCount) {
  Form8& form = Open(19);
  session->ExpectMessage("il numero massimo di oroscopi consentito");
  form.Text1[0].TypeByUser("26");
  form.Command1.ClickByUser();
  // Program 19 multiplies the answer by four: 26 * 4 = 104 is over the limit of 100, yet the
  // product is already stored when the refusal comes.
  EXPECT_EQ(state.counts.natalCount, 104);
  form.Command3.ClickByUser();
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_EQ(state.counts.natalCount, 0);
}

// Guards the fault of the close box leaving counts that a refusal had multiplied.
TEST_F(Form8Test, TheCloseBoxActsAsMenu) {
  Form8& form = Open(19);
  session->ExpectMessage("il numero massimo di oroscopi consentito");
  form.Text1[0].TypeByUser("26");
  form.Command1.ClickByUser();
  form.CloseByUser();
  EXPECT_EQ(state.counts.natalCount, 0);
  EXPECT_EQ(state.counts.solarReturnCount + state.counts.lunarReturnCount, 0);
}

TEST_F(Form8Test, EnterMovesThroughTheShownBoxesToContinua) {
  Form8& form = Open(1);
  form.Text1[0].TypeByUser("2");
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Text1[1]);
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Text1[2]);
  form.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(form.ActiveControl(), &form.Command1);
  form.PressKeyByUser(platform::kKeyEnter);
  // The two boxes left empty count as zero, so the total is 2 + 0 + 0.
  EXPECT_EQ(state.counts.totalCharts, 2);

  // This destroys the first dialog, so the reference form must not be used from here on.
  Form8& single = Open(13);
  single.Text1[0].FocusByUser();
  single.PressKeyByUser(platform::kKeyEnter);
  EXPECT_EQ(single.ActiveControl(), &single.Command1);
}

TEST_F(Form8Test, EscapeAsksOnce) {
  Form8& form = Open(13);
  session->ExpectMessage("Sei sicuro di volere uscire", MessageAnswer::Cancel);
  form.Text1[0].FocusByUser();
  form.PressKeyByUser(platform::kKeyEscape);
  session->CheckAllAnswered();
  EXPECT_EQ(session->ShownMessages().size(), 1u);
  EXPECT_TRUE(form.IsLoaded());
  session->ExpectMessage("Sei sicuro di volere uscire", MessageAnswer::Ok);
  EXPECT_THROW(form.Command2.ClickByUser(), platform::ProgramEnded);
}

}  // namespace
}  // namespace zephon
