/*
 * Asks for the chart counts and hands the answers to AcceptChartCounts, which writes them into the
 * shared state. SetUpForProgram has to run before the dialog is shown, because it picks the rows
 * from the current program code, and row visibility then decides which answers are read. A refusal
 * keeps the dialog open. Leaving by an accepted CONTINUA or by MENU goes through Close, whose flag
 * tells Form_Unload that the counts are already settled.
 */
#include "shell/chart_count_dialog.h"

#include "common/confirm_exit.h"
#include "common/window_look.h"
#include "platform/dialogs.h"
#include "shell/chart_count_rules.h"

namespace zephon {
namespace {

constexpr double kWidth_tw = 4956, kHeight_tw = 4332;
constexpr double kTitleTop_tw = 300;
constexpr double kQuestionLeft_tw = 240, kFirstRowTop_tw = 1320, kRowStep_tw = 600;
constexpr double kBoxSide_tw = 375, kBoxLeft_tw = 4200;
constexpr double kButtonTop_tw = 3240, kButtonWidth_tw = 1335, kButtonHeight_tw = 495;

}  // namespace

Form8::Form8(SystemState& state) : platform::Form("Form8"), state_(state) {
  SetCaption("SCELTA");
  Move(0, 0, kWidth_tw, kHeight_tw);
  // Lets the form see keys before the focused control does, so Escape reaches Form_KeyPress from
  // inside a box as well.
  SetKeyPreview(true);
  Label2.SetFont({"Times New Roman", 27.6, false, false, false});
  Label2.SetAutoSize(true);
  for (int row = 0; row < kCountRows; ++row) {
    Label1[row].SetCaption(kCountQuestions[row]);
    Label1[row].SetAutoSize(true);
    Label1[row].Move(kQuestionLeft_tw, kFirstRowTop_tw + row * kRowStep_tw);
    // Each box sits 60 above its question's top: the questions are at 1320, 1920 and 2520, the
    // boxes at 1260, 1860 and 2460.
    Text1[row].Move(kBoxLeft_tw, kFirstRowTop_tw + row * kRowStep_tw - 60, kBoxSide_tw, kBoxSide_tw);
    Text1[row].SetTabIndex(row);
  }
  const char* captions[] = {"&CONTINUA", "&MENU", "&ESCI"};
  // Listed in the order of the captions, from left to right, which is not the order of the numbers
  // in the names.
  platform::CommandButton* buttons[] = {&Command1, &Command3, &Command2};
  // Four equal gaps share what the buttons leave free: (4956 - 120 - 3 x 1335) / 4 = 207.75, so
  // the buttons start at 207.75, 1750.5 and 3293.25.
  const double gap = (kWidth_tw - 120 - 3 * kButtonWidth_tw) / 4;
  for (int i = 0; i < 3; ++i) {
    buttons[i]->SetCaption(captions[i]);
    buttons[i]->Move(gap + i * (kButtonWidth_tw + gap), kButtonTop_tw, kButtonWidth_tw, kButtonHeight_tw);
    // The tab order goes on after the answer boxes: rows 0 to 2, then buttons 3 to 5.
    buttons[i]->SetTabIndex(kCountRows + i);
  }
  Command1.OnClick([this] { Command1_Click(); });
  Command3.OnClick([this] { Command3_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Text1.OnKeyPress([this](int index, int& key) { Text1_KeyPress(index, key); });
}

void Form8::SetUpForProgram(std::string_view menu_caption) {
  Label2.SetCaption(platform::CaptionWithoutAccelerator(menu_caption));
  Label2.SetTop(kTitleTop_tw);
  // Centring comes after the caption is set, because the label sizes itself to its text.
  CentreHorizontally(Label2, Width());
  const CountQuestions questions = QuestionsForProgram(state_.job.programCode);
  for (int row = 0; row < kCountRows; ++row) {
    Label1[row].SetCaption(questions.texts[row]);
    Label1[row].SetVisible(questions.shown[row]);
    Text1[row].SetVisible(questions.shown[row]);
  }
}

void Form8::Form_Load() { CentreOnScreen(*this); }

bool Form8::IsShown(int row) const { return Text1[row].Visible(); }

void Form8::Command1_Click() {
  std::array<std::string, kCountRows> answers;
  // A hidden row is passed as an empty text, so anything left in its box cannot count.
  for (int row = 0; row < kCountRows; ++row) answers[row] = IsShown(row) ? Text1[row].Text() : "";
  const auto refusal = AcceptChartCounts(state_.job.programCode, answers, state_.counts, state_.job);
  if (!refusal) {
    Close();
    return;
  }
  platform::MsgBox(*refusal);
  for (int row = 0; row < kCountRows; ++row) {
    if (IsShown(row)) Text1[row].SetFocus();
  }
}

void Form8::Command3_Click() {
  ZeroCounts();
  Close();
}

void Form8::Command2_Click() { ConfirmExit(); }

void Form8::Form_KeyPress(int& key) {
  if (key != platform::kKeyEscape) return;
  key = 0;
  ConfirmExit();
}

void Form8::Text1_KeyPress(int index, int& key) {
  // Enter acts like a move to the next field: boxes that cannot be used are skipped, and after the
  // last one the focus goes to CONTINUA. Setting the key to 0 swallows it.
  if (key != platform::kKeyEnter) return;
  key = 0;
  for (int next = index + 1; next < kCountRows; ++next) {
    if (Text1[next].IsUsable()) {
      Text1[next].SetFocus();
      return;
    }
  }
  Command1.SetFocus();
}

// The close box leaves like MENU, so that no count a refused CONTINUA left behind
// opens the input window.
void Form8::Form_Unload(int& cancel) {
  if (!closing_) ZeroCounts();
}

void Form8::ZeroCounts() {
  state_.counts.natalCount = state_.counts.solarReturnCount = state_.counts.lunarReturnCount = 0;
}

void Form8::Close() {
  // The flag must be set before Unload, since Form_Unload reads it and would otherwise zero the
  // counts CONTINUA has just accepted.
  closing_ = true;
  Hide();
  Unload();
}

}  // namespace zephon
