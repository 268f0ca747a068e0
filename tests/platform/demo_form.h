// Small windows used by the tests of both back ends.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace zephon::platform::testing {

// A label, two text boxes, a combo box, a button, and a line and an arc drawn at load.
class DemoForm : public Form {
 public:
  DemoForm() : Form("DemoForm") {
    Text1.OnChange([this](int index) { Text1_Change(index); });
    Text1.OnKeyPress([this](int index, int& key) { Text1_KeyPress(index, key); });
    Text1.OnGotFocus([this](int index) { events.push_back("Text1(" + std::to_string(index) + ").GotFocus"); });
    Text1.OnLostFocus([this](int index) { events.push_back("Text1(" + std::to_string(index) + ").LostFocus"); });
    Combo1.OnClick([this] { events.push_back("Combo1.Click " + Combo1.Text()); });
    Command1.OnClick([this] { Command1_Click(); });
    Command1.OnGotFocus([this] { events.push_back("Command1.GotFocus"); });
  }

  Label Label1{*this, "Label1"};
  ControlArray<TextBox> Text1{*this, "Text1", 2};
  ComboBox Combo1{*this, "Combo1"};
  CommandButton Command1{*this, "Command1"};

  std::vector<std::string> events;
  bool mirror_upper_case = false;  // Text1(0) copies itself in capitals into Text1(1)

 protected:
  void Form_Load() override {
    SetCaption("PROVA");
    Move(600, 600, 4800, 3600);
    Label1.SetCaption("Nome:");
    Label1.SetAutoSize(true);
    Label1.Move(240, 240);
    Text1[0].Move(1200, 200, 2400, 315);
    Text1[1].Move(1200, 600, 2400, 315);
    Combo1.Move(1200, 1000, 2400, 315);
    Combo1.AddItem("uno");
    Combo1.AddItem("due");
    Command1.SetCaption("&OK");
    Command1.Move(1200, 1500, 1215, 375);
    SetForeColor(Rgb(0, 0, 255));
    Line(240, 2200, 4400, 2200);
    Arc(2300, 2500, 600, 0, 3.1415926543);
    events.push_back("Form_Load");
  }

  void Form_KeyPress(int& key) override {
    events.push_back("Form_KeyPress " + std::to_string(key));
    if (key == kKeyEscape) {
      key = 0;
      Unload();
    }
  }

 private:
  void Text1_Change(int index) {
    events.push_back("Text1(" + std::to_string(index) + ").Change " + Text1[index].Text());
    if (index == 0 && mirror_upper_case) {
      std::string upper = Text1[0].Text();
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      Text1[1].SetText(upper);
    }
  }

  void Text1_KeyPress(int index, int& key) {
    events.push_back("Text1(" + std::to_string(index) + ").KeyPress " + std::to_string(key));
    if (key == kKeyEnter) {
      key = 0;
      Text1[1 - index].SetFocus();
    }
  }

  void Command1_Click() {
    events.push_back("Command1.Click");
    Hide();
  }
};

// A progress window: its 1 ms timer runs the job once and closes the window; the job
// gives way to the user interface after each step.
class ProgressForm : public Form {
 public:
  ProgressForm() : Form("form19") {
    Timer1.OnTimer([this] { Timer1_Timer(); });
  }
  Timer Timer1{*this, "Timer1"};
  ProgressBar ProgressBar1{*this, "ProgressBar1"};
  int runs = 0;
  std::function<void()> between_steps;  // lets time pass in a real event loop

 protected:
  void Form_Load() override { Timer1.SetInterval(1); }

 private:
  void Timer1_Timer() {
    ++runs;
    for (int percent = 0; percent <= 100; percent += 25) {
      ProgressBar1.SetValue(percent);
      if (between_steps) between_steps();
      DoEvents();
    }
    Unload();
  }
};

}  // namespace zephon::platform::testing
