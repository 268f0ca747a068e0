// The input window: its design, its load and the first chart's prompts. The rules of
// its boxes are in input_window_fields.cc.
#include "input/input_window.h"

#include <chrono>
#include <memory>
#include <string>

#include "common/confirm_exit.h"
#include "common/file_channels.h"
#include "common/window_look.h"
#include "input/chart_prompts.h"
#include "input/input_layout.h"
#include "platform/backend.h"
#include "platform/dialogs.h"
#include "platform/files.h"

namespace zephon {
namespace {


int SystemYear() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return static_cast<int>(std::chrono::year_month_day(today).year());
}

// "Text2(1)" -> ("Text2", 1); "Text1" -> ("Text1", -1).
std::pair<std::string_view, int> SplitControlName(std::string_view name) {
  const std::size_t bracket = name.find('(');
  if (bracket == std::string_view::npos) return {name, -1};
  // Takes a single digit as the index: in "Text2(1)" the character '1' less '0' gives 1. The
  // returned view points into the text behind name, so it lasts only as long as that text.
  return {name.substr(0, bracket), name[bracket + 1] - '0'};
}

}  // namespace

// currentYear is given the function itself, not a year, so the date is read when it is called.
// Design comes before BindEvents, so none of the handlers bound there can run while the captions
// are being set.
Form4::Form4(SystemState& state) : Form("Form4"), currentYear(SystemYear), state_(state) {
  Design();
  BindEvents();
}

void Form4::Design() {
  SetCaption("INPUT");
  // Form_KeyPress needs this to see a key typed while a box has the focus, so that Escape works
  // from inside the boxes.
  SetKeyPreview(true);
  Label5.SetCaption(platform::kApplicationTitle);
  Label5.SetFont({"Times New Roman", 36, true});
  Label6.SetCaption(kProgramSubtitle);
  Label6.SetFont({"Times New Roman", 12, true});
  Label11.SetAutoSize(true);
  Label1.SetCaption("NOME E COGNOME DEL SOGGETTO (MAX. 32 CAR.)");
  Label1.SetWordWrap(true);
  Label1.SetAutoSize(true);
  Label2.SetCaption("DATA DI NASCITA (GG,MM,AAAA)");
  Label3.SetCaption("ORA DI NASCITA (HH.MMSS)");
  Label8.SetTransparent(true);
  Label4.SetCaption("LOCALITA' DI NASCITA (MAX. 30 CAR.)");
  Label13.SetCaption("FUSO ORARIO");
  Label12.SetCaption("LONGITUDINE");
  Label10.SetCaption("LATITUDINE");
  // The lunar return prompt is the starting caption and ShowFirstChart relies on it: it sets a
  // caption for a solar return or a natal period, but none for a lunar return.
  Label9.SetCaption(kLunarReturnPeriodPrompt);
  Combo1.SetVisible(false);
  Label7.SetCaption(kReturnPlacePrompt);
  Label18.SetCaption("FUSO ORARIO");
  Label19.SetCaption("LONGITUDINE");
  Label20.SetCaption("LATITUDINE");
  Command1.SetCaption("R");
  Command2.SetCaption("&R");
  Command3.SetCaption("R");
  Command4.SetCaption("&M");
  Command5.SetCaption("M");
  Command6.SetCaption("M");
  Command8.SetCaption("&ESCI");
  Command9.SetCaption("&TEST");
  command7.SetCaption("&CONTINUA");
  for (platform::Label* label : {&Label5, &Label6, &Label11, &Label1, &Label2, &Label3, &Label8,
                                 &Label4, &Label13, &Label12, &Label10, &Label9, &Label7,
                                 &Label18, &Label19, &Label20, &Label14})
    label->SetTransparent(true);
  // The tile lives outside the window's visible area; only its picture is used.
  Image1.SetPicture(MakeBackgroundTile());
  Image1.SetVisible(false);

  // The Tab key follows the entry order, then the buttons.
  int tab = 0;
  // The position in this list is the tab index, from 0, so a control added to the window belongs
  // here at its place in the entry order.
  for (platform::Control* control :
       std::initializer_list<platform::Control*>{
           &Text1, &Command2, &Command4, &Text2[0], &Text2[1], &Text2[2], &Text3[0], &Text3[1],
           &Text3[2], &Text4, &Command1, &Command5, &Text6, &Text7, &Text9, &Text8[0], &Text8[1],
           &Text8[2], &Combo1, &Text5, &Command3, &Command6, &Text15, &Text16, &Text17,
           &command7, &Command9, &Command8})
    control->SetTabIndex(tab++);
}

void Form4::BindEvents() {
  Text1.OnChange([this] { Text1_Change(); });
  Text2.OnChange([this](int i) { Text2_Change(i); });
  Text3.OnChange([this](int i) { Text3_Change(i); });
  Text3.OnLostFocus([this](int i) { Text3_LostFocus(i); });
  Text4.OnChange([this] { BirthPlace_Change(); });
  Text6.OnChange([this] { BirthPlace_Change(); });
  Text7.OnChange([this] { Text7_Change(); });
  Text9.OnChange([this] { Text9_Change(); });
  Text5.OnChange([this] { ReturnPlace_Change(); });
  Text15.OnChange([this] { ReturnPlace_Change(); });
  Text16.OnChange([this] { Text16_Change(); });
  Text17.OnChange([this] { Text17_Change(); });
  // The key travels by reference so that a handler can change it, or drop it by setting 0 as
  // Form_KeyPress does.
  Text1.OnKeyPress([this](int& key) { Text1_KeyPress(key); });
  Text2.OnKeyPress([this](int i, int& key) { Text2_KeyPress(i, key); });
  Text3.OnKeyPress([this](int i, int& key) { Text3_KeyPress(i, key); });
  Text4.OnKeyPress([this](int& key) { Text4_KeyPress(key); });
  Text5.OnKeyPress([this](int& key) { Text5_KeyPress(key); });
  Text6.OnKeyPress([this](int& key) { Text6_KeyPress(key); });
  Text7.OnKeyPress([this](int& key) { Text7_KeyPress(key); });
  Text8.OnKeyPress([this](int i, int& key) { Text8_KeyPress(i, key); });
  Text9.OnKeyPress([this](int& key) { Text9_KeyPress(key); });
  Text15.OnKeyPress([this](int& key) { Text15_KeyPress(key); });
  Text16.OnKeyPress([this](int& key) { Text16_KeyPress(key); });
  Text17.OnKeyPress([this](int& key) { Text17_KeyPress(key); });
  Command8.OnClick([this] { Command8_Click(); });
  Command9.OnClick([this] { Command9_Click(); });
  Label8.OnClick([this] { Label8_Click(); });
  // Clears the passing status before the hook runs, so a message the hook puts there stays on
  // view. The hook is looked up at each click, so it may be set after the window is built; a
  // button whose hook is unset only clears the status.
  auto forward = [this](const std::function<void()>& hook) {
    ClearPassingStatus();
    if (hook) hook();
  };
  command7.OnClick([this, forward] { forward(hooks.acceptChart); });
  Command1.OnClick([this, forward] { forward(hooks.findBirthPlace); });
  Command2.OnClick([this, forward] { forward(hooks.findSubject); });
  Command3.OnClick([this, forward] { forward(hooks.findReturnPlace); });
  Command4.OnClick([this, forward] { forward(hooks.storeSubject); });
  Command5.OnClick([this, forward] { forward(hooks.storeBirthPlace); });
  Command6.OnClick([this, forward] { forward(hooks.storeReturnPlace); });
}

// The layout is applied before the first chart is shown because SetChartTitle centres on the
// window's width. currentRecord must be 1 by then too, as ShowFirstChart takes it as the number of
// the chart to prompt for.
void Form4::Form_Load() {
  ApplyLayout();
  for (platform::CommandButton* store : {&Command4, &Command5, &Command6}) store->SetEnabled(false);
  state_.job.chartOrdinal = 0;
  state_.job.currentRecord = 1;
  OpenJobFile();
  TileBackground(Image1);
  ShowFirstChart();
}

// The focus goes where the entry starts once the window is on screen, the first time
// only: later activations come back from message boxes and archive windows.
void Form4::Form_Activate() {
  if (!first_activation_) return;
  first_activation_ = false;
  FocusFirstEmptyField();
}

void Form4::Form_KeyPress(int& key) {
  ClearPassingStatus();
  if (key != platform::kKeyEscape) return;
  // The key is dropped before the exit question is asked, so that the focused box does not receive
  // the Escape.
  key = 0;
  ConfirmExit();
}

// Carries the computed rectangles over to the real controls by name: "Text8(2)" is split into
// "Text8" and 2 for FindControl, and a name that finds no control is passed over.
void Form4::ApplyLayout() {
  const Form4Layout layout =
      ComputeForm4Layout(platform::ScreenWidthTwips(), platform::ScreenHeightTwips());
  Move(layout.window.left, layout.window.top, layout.window.width, layout.window.height);
  for (const auto& [name, rect] : layout.controls) {
    const auto [base, index] = SplitControlName(name);
    if (platform::Control* control = FindControl(base, index))
      control->Move(rect.left, rect.top, rect.width, rect.height);
  }
  auto resize = [&](platform::Control& control) { control.SetFontSize(layout.font_size); };
  // Label5, Label6 and the buttons are left out of the resizing; the two titles keep the 36 and 12
  // points given in Design.
  for (platform::TextBox* box : {&Text1, &Text4, &Text5, &Text6, &Text7, &Text9, &Text15, &Text16,
                                 &Text17})
    resize(*box);
  for (auto* array : {&Text2, &Text3, &Text8}) array->ForEach(resize);
  resize(Combo1);
  for (platform::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label7, &Label8, &Label9,
                                 &Label10, &Label11, &Label12, &Label13, &Label14, &Label18,
                                 &Label19, &Label20})
    resize(*label);
  Label5.SetForeColor(kTitleBlue);
  Label6.SetForeColor(kSubtitleDarkRed);
}

// Opening the window starts a new job: the job file is emptied. When it cannot be, no
// chart can be queued, so CONTINUA stays off and the operator is told why.
void Form4::OpenJobFile() {
  try {
    // Closed first in case the channel is still open from an earlier job; opening for output is
    // what empties the file.
    state_.files.Close(kJobChannel);
    state_.files.Open(kJobChannel, kJobFileName, platform::OpenMode::Output);
  } catch (const platform::FileError& error) {
    command7.SetEnabled(false);
    // Written straight to Label14 and not through ShowPassingStatus, so that the next key or click
    // does not wipe it.
    Label14.SetCaption(error.what());
    platform::MsgBox(error.what());
  }
}

void Form4::ShowPassingStatus(std::string_view text) {
  Label14.SetCaption(text);
  // Marks the text as one that the next key press or forwarded button click may clear.
  passing_status_ = true;
}

void Form4::ClearPassingStatus() {
  // Without the flag the text in Label14 is a lasting one, such as the job file's error, and must
  // stay.
  if (!passing_status_) return;
  passing_status_ = false;
  Label14.SetCaption("");
}

void Form4::SetChartTitle(std::string_view title) {
  Label11.SetCaption(title);
  // Comes after the caption, because Label11 sizes itself to its text and the centring needs the
  // new width.
  Label11.SetLeft(CentredLeft(Width(), Label11.Width()));
}

void Form4::ShowFirstChart() {
  const int chart = state_.job.currentRecord;
  // The window opens only for a job of at least one chart.
  const ChartKind kind = KindOfChart(state_.counts, chart).value_or(ChartKind::Natal);
  const bool is_return = kind == ChartKind::SolarReturn || kind == ChartKind::LunarReturn;
  state_.input.housesRequired = is_return ? 1 : 0;
  ClearInputFields();
  SetChartTitle(ChartTitle(kind, chart, state_.job.programCode));
  ShowReturnPlaceGroup(is_return);
  Label9.SetVisible(is_return);
  // A lunar return is searched from a full date and shows three boxes; a solar return needs the
  // year alone. For a natal chart all three are hidden at this point.
  Text8[0].SetVisible(kind == ChartKind::LunarReturn);
  Text8[1].SetVisible(kind == ChartKind::LunarReturn);
  Text8[2].SetVisible(is_return);
  if (kind == ChartKind::SolarReturn) Label9.SetCaption(kSolarReturnYearPrompt);
  // Comes last, because it may turn back on the label and boxes just hidden.
  if (!is_return) ShowNatalPeriodPrompt();
}

void Form4::ShowNatalPeriodPrompt() {
  const std::optional<PeriodPrompt> prompt = NatalPeriodPrompt(state_.job.programCode);
  if (!prompt) return;
  Label9.SetCaption(prompt->caption);
  Label9.SetVisible(true);
  Text8[0].SetVisible(prompt->day);
  Text8[1].SetVisible(prompt->month);
  Text8[2].SetVisible(prompt->year);
  Combo1.SetVisible(prompt->period_list);
  if (prompt->period_list) Combo1.SetEnabled(false);
}

// The find and store buttons of the return place go with its boxes, so a natal chart shows
// neither.
void Form4::ShowReturnPlaceGroup(bool shown) {
  for (platform::Control* control :
       std::initializer_list<platform::Control*>{&Label7, &Text5, &Command3, &Command6, &Label18,
                                                 &Text15, &Label19, &Text16, &Label20, &Text17})
    control->SetVisible(shown);
}

}  // namespace zephon
