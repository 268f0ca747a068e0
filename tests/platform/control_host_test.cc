// The controls on a window that is no Form: all they need of one is ControlHost, and
// these tests pin what they ask of it.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/control_host.h"
#include "platform/controls.h"

namespace zephon::platform {
namespace {

using ::testing::ElementsAre;

// Writes down every request that changes the window, and answers the questions from
// what it was told: the focus is where it was last moved, the tab order is the order
// in which the controls joined.
class RecordingHost final : public ControlHost {
 public:
  // Keeps the address only, so the host never owns a control. The name is read here, so a control
  // must have its name before it registers.
  void RegisterControl(Control& control) override {
    controls_.push_back(&control);
    asked.push_back("Register " + control.Name());
  }
  // Erasing moves each later control down one place, so its TabIndexOf drops by one. The name must
  // still be readable while the control is leaving.
  void UnregisterControl(Control& control) override {
    std::erase(controls_, &control);
    asked.push_back("Unregister " + control.Name());
  }
  const std::vector<Control*>& Controls() const override { return controls_; }
  // A control that is not in the list gets the list's size, one past the last valid index.
  int TabIndexOf(const Control& control) const override {
    return static_cast<int>(std::find(controls_.begin(), controls_.end(), &control) - controls_.begin());
  }
  // Only written down: controls_ keeps its order, so TabIndexOf answers as before the request.
  void PlaceInTabOrder(Control& control, int tab_index) override {
    asked.push_back("PlaceInTabOrder " + control.Name() + " " + std::to_string(tab_index));
  }
  Control* ActiveControl() const override { return focused; }
  // Null is a valid request and leaves the focus nowhere, hence the check before the name is read.
  void MoveFocus(Control* control) override {
    focused = control;
    asked.push_back("MoveFocus " + (control ? control->Name() : std::string("nowhere")));
  }
  // Records the request without choosing a successor, so `focused` still points at the control
  // that gave up the focus.
  void PassFocusOn(const Control& from) override { asked.push_back("PassFocusOn " + from.Name()); }
  void PressKeyByUser(int key) override { asked.push_back("PressKey " + std::to_string(key)); }
  bool Visible() const override { return shown; }
  bool IsLoaded() const override { return loaded; }

  std::vector<std::string> asked;
  Control* focused = nullptr;
  bool shown = true;
  bool loaded = true;

 private:
  std::vector<Control*> controls_;
};

// The host must stay the first member: it is built before the controls that register with it and
// destroyed after they have unregistered.
struct Panel {
  RecordingHost host;
  Label Label1{host, "Label1"};
  TextBox Text1{host, "Text1"};
  CommandButton Command1{host, "Command1"};
  Frame Frame1{host, "Frame1"};
  ControlArray<OptionButton> Option1{host, "Option1", 2};
  OptionButton Option2{host, "Option2"};
  Timer Timer1{host, "Timer1"};
};

// One row: what is done to a new Panel, and the exact requests, in order, that the host must then
// have received. An empty list means the window is asked for nothing.
struct Request {
  std::string what;
  std::function<void(Panel&)> act;
  std::vector<std::string> asked;
};

// The keys 97 and 98 in the typing row are the character codes of "a" and "b".
TEST(ControlHostTest, ControlsAskTheirWindowForTheFocusTheTabOrderAndTheKeys) {
  const Request requests[] = {
      {"a box takes the focus", [](Panel& p) { p.Text1.SetFocus(); }, {"MoveFocus Text1"}},
      {"a label cannot take it", [](Panel& p) { p.Label1.SetFocus(); }, {}},
      {"nor a frame", [](Panel& p) { p.Frame1.SetFocus(); }, {}},
      {"nor a hidden box",
       [](Panel& p) {
         // The box has no focus when it is hidden, so this call asks nothing either; the empty
         // list covers both calls.
         p.Text1.SetVisible(false);
         p.Text1.SetFocus();
       },
       {}},
      {"a focused box that is hidden passes the focus on",
       [](Panel& p) {
         // Set directly instead of through SetFocus, so that no MoveFocus entry precedes the
         // expected PassFocusOn.
         p.host.focused = &p.Text1;
         p.Text1.SetVisible(false);
       },
       {"PassFocusOn Text1"}},
      {"a focused button that is disabled passes the focus on",
       [](Panel& p) {
         p.host.focused = &p.Command1;
         p.Command1.SetEnabled(false);
       },
       {"PassFocusOn Command1"}},
      {"a box without the focus keeps quiet when disabled", [](Panel& p) { p.Text1.SetEnabled(false); }, {}},
      {"typing takes the focus, then each key goes through the window",
       [](Panel& p) { p.Text1.TypeByUser("ab"); },
       {"MoveFocus Text1", "PressKey 97", "PressKey 98"}},
      {"nothing is typed on a hidden window",
       [](Panel& p) {
         p.host.shown = false;
         p.Text1.TypeByUser("ab");
       },
       {}},
      {"a click on a button takes the focus first",
       [](Panel& p) { EXPECT_TRUE(p.Command1.ClickByUser()); },
       {"MoveFocus Command1"}},
      {"a click on a label takes no focus", [](Panel& p) { EXPECT_TRUE(p.Label1.ClickByUser()); }, {}},
      {"the window keeps the tab order", [](Panel& p) { p.Command1.SetTabIndex(0); }, {"PlaceInTabOrder Command1 0"}},
  };
  for (const Request& request : requests) {
    Panel panel;
    // Building the panel has already logged a Register entry for its controls; without this they
    // would head each row's list.
    panel.host.asked.clear();
    request.act(panel);
    EXPECT_EQ(panel.host.asked, request.asked) << request.what;
  }
}

TEST(ControlHostTest, ControlsJoinAndLeaveTheirWindowAndReadTheirPlaceFromIt) {
  RecordingHost host;
  {
    // Locals are destroyed in reverse order, which is why Second unregisters before First in the
    // list expected below.
    Label first{host, "First"};
    Label second{host, "Second"};
    EXPECT_EQ(first.TabIndex(), 0);
    EXPECT_EQ(second.TabIndex(), 1);
  }
  EXPECT_THAT(host.asked, ElementsAre("Register First", "Register Second", "Unregister Second", "Unregister First"));
  EXPECT_TRUE(host.Controls().empty());
}

TEST(ControlHostTest, OptionButtonsFindTheirGroupAmongTheWindowsControls) {
  Panel panel;
  // Moves Option2 out of the group that the two Option1 buttons form on the window itself.
  // Choosing Option1[1] last must then clear Option1[0] but leave Option2 set.
  panel.Option2.SetContainer(panel.Frame1);
  panel.Option1[0].SetValue(true);
  panel.Option2.SetValue(true);
  panel.Option1[1].SetValue(true);
  EXPECT_FALSE(panel.Option1[0].Value());
  EXPECT_TRUE(panel.Option1[1].Value());
  EXPECT_TRUE(panel.Option2.Value()) << "in a frame of its own";
}

TEST(ControlHostTest, ATimerRunsOnlyWhileItsWindowIsLoaded) {
  Panel panel;
  panel.Timer1.SetInterval(10);
  EXPECT_TRUE(panel.Timer1.IsRunning());
  // Nothing tells the timer about this change, so IsRunning has to ask the host at each call
  // instead of remembering an earlier answer.
  panel.host.loaded = false;
  EXPECT_FALSE(panel.Timer1.IsRunning());
}

}  // namespace
}  // namespace zephon::platform
