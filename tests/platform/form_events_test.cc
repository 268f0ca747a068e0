/*
 * Checks which events a window and its controls raise, and in what order, when code or the
 * operator acts on them. The demo window appends a line to a log for each event, and the tests
 * compare that log with the sequence they expect. The fixture empties the log after showing the
 * window, so a test sees only what it causes itself. The last test needs no window: it reads the
 * shortcut letter out of captions.
 */
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "demo_form.h"
#include "platform/headless.h"

namespace zephon::platform {
namespace {

using ::testing::ElementsAre;
using testing::DemoForm;

class FormEventsTest : public ::testing::Test {
 protected:
  // Declared before the form, so it is built first and destroyed last, and the form lives wholly
  // inside the session.
  HeadlessSession session;
  DemoForm form;
  void SetUp() override {
    form.Show();
    form.events.clear();
  }
};

TEST_F(FormEventsTest, ShowingLoadsOnceAndFocusesTheFirstField) {
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_EQ(form.ActiveControl(), &form.Text1[0]);
  form.Show();
  EXPECT_TRUE(form.events.empty());
}

TEST_F(FormEventsTest, ChangeFiresOnAssignmentAndNests) {
  form.mirror_upper_case = true;
  form.Text1[0].SetText("abc");
  EXPECT_THAT(form.events, ElementsAre("Text1(0).Change abc", "Text1(1).Change ABC"));
  form.events.clear();
  form.Text1[0].SetText("abc");  // the same text: no change
  EXPECT_TRUE(form.events.empty());
}

TEST_F(FormEventsTest, TypingGoesThroughKeyPressThenChange) {
  form.Text1[0].TypeByUser("ab");
  // 97 and 98 are the codes of 'a' and 'b'. Each key is offered before the text changes, so the
  // two events alternate.
  EXPECT_THAT(form.events, ElementsAre("Text1(0).KeyPress 97", "Text1(0).Change a", "Text1(0).KeyPress 98",
                                       "Text1(0).Change ab"));
  form.Text1[0].PressKeyByUser(kKeyBackspace);
  EXPECT_EQ(form.Text1[0].Text(), "a");
}

TEST_F(FormEventsTest, KeyPreviewLetsTheWindowSeeKeysFirst) {
  form.SetKeyPreview(true);
  form.PressKeyByUser('x');
  EXPECT_THAT(form.events, ElementsAre("Form_KeyPress 120", "Text1(0).KeyPress 120", "Text1(0).Change x"));
  form.events.clear();
  form.PressKeyByUser(kKeyEscape);  // swallowed by the window, which closes
  EXPECT_THAT(form.events, ElementsAre("Form_KeyPress 27"));
  EXPECT_FALSE(form.IsLoaded());
}

TEST_F(FormEventsTest, WithoutKeyPreviewOnlyTheControlSeesKeys) {
  form.PressKeyByUser(kKeyEscape);
  EXPECT_THAT(form.events, ElementsAre("Text1(0).KeyPress 27"));
  EXPECT_TRUE(form.IsLoaded());
}

TEST_F(FormEventsTest, EnterMovesTheFocusWithLostFocusBeforeGotFocus) {
  form.PressKeyByUser(kKeyEnter);
  EXPECT_THAT(form.events, ElementsAre("Text1(0).KeyPress 13", "Text1(0).LostFocus", "Text1(1).GotFocus"));
  EXPECT_EQ(form.ActiveControl(), &form.Text1[1]);
}

TEST_F(FormEventsTest, FocusSentBackByLostFocusKeepsTheClickFromHappening) {
  // Takes the place of the demo window's own handler, which is why LostFocus is logged once and
  // not twice.
  form.Text1[0].OnLostFocus([this] {
    form.events.push_back("Text1(0).LostFocus");
    form.Text1[0].SetFocus();
  });
  EXPECT_FALSE(form.Command1.ClickByUser());
  // The button gets neither GotFocus nor Click, because the focus went back before the click could
  // count.
  EXPECT_THAT(form.events, ElementsAre("Text1(0).LostFocus", "Text1(0).GotFocus"));
  EXPECT_EQ(form.ActiveControl(), &form.Text1[0]);
}

TEST_F(FormEventsTest, ComboClickFiresWhenCodeChoosesAnItem) {
  form.Combo1.SetListIndex(1);
  form.Combo1.SetListIndex(1);
  // The second, equal assignment adds no event.
  EXPECT_THAT(form.events, ElementsAre("Combo1.Click due"));
  EXPECT_FALSE(form.Combo1.SetListIndex(2));
  form.Combo1.RemoveItem(0);
  // Removing the item above moves the chosen "due" from index 1 to 0; it stays chosen.
  EXPECT_EQ(form.Combo1.ListIndex(), 0);
  form.Combo1.Clear();
  EXPECT_EQ(form.Combo1.ListIndex(), -1);
}

TEST_F(FormEventsTest, ADisabledButtonCannotBeClicked) {
  form.Command1.SetEnabled(false);
  EXPECT_FALSE(form.Command1.ClickByUser());
  form.Command1.SetEnabled(true);
  EXPECT_TRUE(form.Command1.ClickByUser());
  // The refused click left no trace here, not even a move of the focus.
  EXPECT_THAT(form.events, ElementsAre("Text1(0).LostFocus", "Command1.GotFocus", "Command1.Click"));
  EXPECT_FALSE(form.Visible());
}

TEST(AcceleratorTest, LetterAfterTheAmpersand) {
  EXPECT_EQ(AcceleratorLetter("&ESCI"), 'E');
  EXPECT_EQ(AcceleratorLetter("C&A.G."), 'A');
  // A doubled ampersand stands for the character itself, so there is no shortcut and the result is
  // 0.
  EXPECT_EQ(AcceleratorLetter("R&&D"), 0);
  EXPECT_EQ(AcceleratorLetter("?"), 0);
  EXPECT_EQ(CaptionWithoutAccelerator("&RECUPERO VALORI && DEFAULT"), "RECUPERO VALORI & DEFAULT");
}

}  // namespace
}  // namespace zephon::platform
