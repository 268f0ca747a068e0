/*
 * Runs the chart window as one pass of a loop: load the moments from the job record, let the
 * drawing code lay out the controls, then react to a button, mostly by closing. State that must
 * outlive the window sits in state_.chartWindow, where redrawRequest set to 1 asks for another
 * pass and the style and place fields say how it should look. A time shift reaches that next pass
 * through the job file, because the moments held here end with the window. Loading has to come
 * before any shift, since the shifts work on the moments read then.
 */
#include "wheel/chart_window.h"

#include <utility>

#include "archives/new_place_window.h"
#include "common/text_case.h"
#include "common/chart_record.h"
#include "common/confirm_exit.h"
#include "common/file_channels.h"
#include "common/show_messages.h"
#include "common/program_table.h"
#include "common/window_look.h"
#include "engine/compute_chart.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "wheel/single_wheel.h"

namespace zephon {

namespace {

using platform::CommandButton;

const platform::Font kButtonFont{"MS Sans Serif", 7.8};
const std::string kQuarter(1, static_cast<char>(188));  // the one-quarter character

// Button sizes as fractions of the drawing area.
constexpr double kButtonWidth = 0.08;
constexpr double kTimeButtonWidth = 0.04;
constexpr double kButtonHeight = 0.055;

}  // namespace

// The click handlers capture this, so the window has to stay at one address while its buttons
// live. SetUpControls reads hooks_ to enable buttons, so the hooks must be in place before it
// runs.
Form3::Form3(SystemState& state, ChartWindowHooks hooks)
    : platform::Form("Form3"), state_(state), hooks_(std::move(hooks)) {
  SetUpControls();
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Command3.OnClick([this] { Command3_Click(); });
  Command4.OnClick([this] { Command4_Click(); });
  Command5.OnClick([this](int index) { Command5_Click(index); });
  Command6.OnClick([this] { Command6_Click(); });
  command7.OnClick([this] { command7_Click(); });
  Command8.OnClick([this] { Command8_Click(); });
  Command9.OnClick([this] { Command9_Click(); });
  Command10.OnClick([this] { Command10_Click(); });
  Command11.OnClick([this] { Command11_Click(); });
  Command12.OnClick([this](int index) { Command12_Click(index); });
  Command13.OnClick([this] { Command13_Click(); });
  Command14.OnClick([this] { Command14_Click(); });
  Command15.OnClick([this](int index) { Command15_Click(index); });
}

// Hides the buttons first and then shows the five that the one-chart window has whatever its
// program. The layout methods show the others, so a button they do not mention stays hidden.
void Form3::SetUpControls() {
  SetCaption("GRAFICO");
  SetFont({"Times New Roman", 14.4});
  const std::pair<CommandButton*, const char*> captions[] = {
      {&Command1, "&ESCI"}, {&Command2, "?"},     {&Command3, "&CONT."},   {&Command4, "C&A.G."},
      {&Command6, "-M"},    {&command7, "+M"},    {&Command8, "-H"},       {&Command9, "+H"},
      {&Command10, "-G"},   {&Command11, "+G"},   {&Command12[0], "&LONG."}, {&Command12[1], "&LONG."},
      {&Command15[0], "CO&NDITIO"}, {&Command15[1], "&TRANSITI"}};
  for (const auto& [button, caption] : captions) {
    button->SetCaption(caption);
    button->SetFont(kButtonFont);
    button->SetVisible(false);
  }
  // These captions are built as strings at run time and so cannot stand in the table of literals
  // above.
  Command13.SetCaption("-" + kQuarter);
  Command14.SetCaption("+" + kQuarter);
  for (CommandButton* button : {&Command13, &Command14, &Command5[0], &Command5[1], &Command5[2]}) {
    button->SetFont(kButtonFont);
    button->SetVisible(false);
  }
  // Has to follow the loop above, which gives this button the ordinary button font.
  Command2.SetFont({"Wingdings", 18});
  Command2.SetEnabled(static_cast<bool>(hooks_.printWheel));
  Command15[0].SetEnabled(static_cast<bool>(hooks_.showConditionWindow));
  Command15[1].SetEnabled(static_cast<bool>(hooks_.showTransitWindow));
  for (CommandButton* button : {&Command1, &Command2, &Command3, &Command4, &Command12[0]}) button->SetVisible(true);
  // A fresh window has the focus on "&CONT.", so that an Enter more than the birth data
  // needed goes on to the next chart; "&ESCI", which ends the program unasked, comes last.
  Command3.SetTabIndex(0);
  Command1.SetTabIndex(static_cast<int>(Controls().size()));
  for (platform::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5}) {
    label->SetFont({"Times New Roman", 12, true});
    label->SetAutoSize(true);
    label->SetTransparent(true);
  }
  Label5.SetVisible(false);
  Image1.SetVisible(false);
  Image1.SetPicture(MakeBackgroundTile());
  // The size comes from the picture, so the tile must be set before this.
  Image1.Move(0, 0, Image1.GetPicture()->WidthTwips(), Image1.GetPicture()->HeightTwips());
}

const ProgramTraits& Form3::Program() const { return TraitsOf(state_.job.programCode); }

void Form3::Form_Load() {
  // Lets Form_KeyPress see a key before the control that has the focus.
  SetKeyPreview(true);
  Label1.SetForeColor(0xFF0000);
  Label2.SetForeColor(0x0000C0);
  // For a pair, currentRecord numbers the first chart here but the second by the time a button is
  // clicked. With charts in records 5 and 6, loading starts from 5, and Command3_Click, at 6,
  // writes moment2 to 6 and moment to 5.
  const int record_number = state_.job.currentRecord;
  const std::string record = ReadChartRecord(state_.files, record_number).value_or(std::string());
  moment = MomentOfRecord(record);
  // The pair's second chart always comes from the record after the first: a return
  // place written into the first record must not leave its moment at 0/0/0.
  if (ShowsChartPairs(Program()))
    moment2 = MomentOfRecord(ReadChartRecord(state_.files, record_number + 1).value_or(std::string()));
  Command5[0].SetCaption("&PLAN.");
  Command5[1].SetCaption("&MOLRIV");
  Command5[2].SetCaption("&RIV. L.");
}

// Shows buttons but hides none, relying on SetUpControls for the hidden start. Moves other than
// the two tested below leave the place and time buttons out.
void Form3::LayOutSingleWheel(ChartMoves moves) {
  const double width = AreaWidthTwips(), height = AreaHeightTwips();
  const auto place = [&](platform::Control& control, double top, double left, double button_width) {
    control.Move(left * width, top * height, button_width * width, kButtonHeight * height);
  };
  Label1.Move(0.05 * width, 0.025 * height);
  Label2.Move(0.05 * width, 0.95 * height);
  place(Command12[0], 0.3, 0.9, kButtonWidth);
  place(Command1, 0.6, 0.9, kButtonWidth);
  place(Command2, 0.7, 0.9, kButtonWidth);
  place(Command3, 0.8, 0.9, kButtonWidth);
  place(Command4, 0.9, 0.9, kButtonWidth);
  if (moves == ChartMoves::ReturnPlaces) {
    place(Command5[2], 0.4, 0.9, kButtonWidth);
    place(Command5[1], 0.5, 0.9, kButtonWidth);
    Command5[1].SetVisible(true);
    Command5[2].SetVisible(true);
  }
  if (moves == ChartMoves::OwnPlaceAndTime) {
    place(Command5[0], 0.4, 0.9, kButtonWidth);
    Command5[0].SetVisible(true);
    const std::pair<CommandButton*, CommandButton*> rows[] = {
        {&Command13, &Command14}, {&Command6, &command7}, {&Command8, &Command9}, {&Command10, &Command11}};
    // The back buttons are placed before the loop below, which reads the position and width of
    // Command8. The rows stand at 0.5, 0.6, 0.7 and 0.8 of the height.
    for (int row = 0; row < 4; ++row) place(*rows[row].first, 0.5 + 0.1 * row, 0.05, kTimeButtonWidth);
    // The forward buttons stand right of the column of back buttons.
    for (int row = 0; row < 4; ++row) {
      // All back buttons share one left edge and width, so Command8 serves for the four rows: 0.05
      // + 0.04 puts the forward buttons at 0.09 of the width.
      rows[row].second->Move(Command8.Left() + Command8.Width(), (0.5 + 0.1 * row) * height,
                             kTimeButtonWidth * width, kButtonHeight * height);
      rows[row].first->SetVisible(true);
      rows[row].second->SetVisible(true);
    }
  }
}

void Form3::LayOutPairWheel(int pairSide) {
  const double width = AreaWidthTwips(), height = AreaHeightTwips();
  // Unlike its namesake in LayOutSingleWheel, this also makes the control visible. The place
  // buttons therefore have to be hidden again after placing when only the left wheel is up.
  const auto place = [&](platform::Control& control, double top, double left, double button_width) {
    control.Move(left * width, top * height, button_width * width, kButtonHeight * height);
    control.SetVisible(true);
  };
  place(Command12[1], 0.015, 0.4, kButtonWidth);
  place(Command12[0], 0.015, 0.92, kButtonWidth);
  // Half the button width is taken off to centre the button between the wheels: 0.5 - 0.04 gives a
  // left edge at 0.46.
  place(Command15[0], 0.75, 0.5 - kButtonWidth / 2, kButtonWidth);
  place(Command15[1], 0.85, 0.5 - kButtonWidth / 2, kButtonWidth);
  const std::pair<CommandButton*, double> column[] = {{&Command5[2], 0.25}, {&Command5[1], 0.35}, {&Command5[0], 0.45},
                                                      {&Command1, 0.55},    {&Command2, 0.65},    {&Command3, 0.75},
                                                      {&Command4, 0.85}};
  for (const auto& [button, top] : column) {
    place(*button, top, 0.92, kButtonWidth);
    // The place buttons act on the pair, so they come with its second wheel.
    if (button == &Command5[0] || button == &Command5[1] || button == &Command5[2]) button->SetVisible(pairSide != 1);
  }
  const std::pair<platform::Label*, std::pair<double, double>> labels[] = {
      {&Label1, {0.015, 0.015}}, {&Label2, {0.95, 0.015}}, {&Label3, {0.015, 0.515}},
      {&Label4, {0.95, 0.515}},  {&Label5, {0.075, 0.515}}};
  // Small screens get a smaller bold face so that the long birth lines fit.
  const bool small_screen = Width() <= 12000 && Height() <= 8600;
  for (const auto& [label, at] : labels) {
    label->Move(at.second * width, at.first * height);
    label->SetVisible(true);
    if (small_screen) label->SetFont({label->GetFont().name, 11, true});
  }
  // The time buttons shift both charts of the pair, so they are left hidden until the second wheel
  // is laid out.
  if (pairSide == 1) return;
  const std::pair<CommandButton*, CommandButton*> rows[] = {
      {&Command13, &Command14}, {&Command6, &command7}, {&Command8, &Command9}, {&Command10, &Command11}};
  const double row_tops[] = {0.1, 0.2, 0.7, 0.8};
  for (int row = 0; row < 4; ++row) {
    place(*rows[row].first, row_tops[row], 0.01, kTimeButtonWidth);
    // Reads the edge of the back button in the same row, which the line before has just placed:
    // 0.01 + 0.04 gives 0.05 of the width.
    rows[row].second->Move(rows[row].first->Left() + rows[row].first->Width(), row_tops[row] * height,
                           kTimeButtonWidth * width, kButtonHeight * height);
    rows[row].second->SetVisible(true);
  }
}

void Form3::Command1_Click() { platform::EndProgram(); }

// Put replaces a whole record, so the record is read first and only its moment is changed before
// it goes back. When it cannot be read, nothing is written.
void Form3::WriteMomentBack(int record_number, const CivilMoment& shifted) {
  std::optional<std::string> record = ReadChartRecord(state_.files, record_number);
  if (!record) return;
  WriteMomentIntoRecord(*record, shifted);
  state_.files.Open(kJobChannel, kJobFileName, platform::OpenMode::Random, kChartRecordLength);
  state_.files.Put(kJobChannel, record_number, *record);
  state_.files.Close(kJobChannel);
}

void Form3::Command2_Click() {
  // Calling an empty std::function throws, hence the test even though the button is disabled
  // without the hook.
  if (hooks_.printWheel) hooks_.printWheel();
}

void Form3::Command3_Click() {
  // Without a redraw request the job file is left untouched and the window just closes.
  if (state_.chartWindow.redrawRequest == 1) {
    const ChartMoves moves = Program().chartMoves;
    if (moves == ChartMoves::OwnPlaceAndTime) WriteMomentBack(state_.job.currentRecord, moment);
    if (moves == ChartMoves::PairPlacesAndTime) {
      // currentRecord stands on the pair's second chart here, so the first one is a record back.
      WriteMomentBack(state_.job.currentRecord, moment2);
      WriteMomentBack(state_.job.currentRecord - 1, moment);
    }
  }
  Unload();
}

// The order matters: Command3_Click saves the moments only if it finds the request set, and it
// saves what they hold at that time. Under moves that it does not save, a shift would be lost on
// closing; LayOutSingleWheel shows the time buttons only for OwnPlaceAndTime.
void Form3::ShiftTime(TimeShift shift) {
  ShiftMoment(moment, shift);
  if (ShowsChartPairs(Program())) ShiftMoment(moment2, shift);
  state_.chartWindow.redrawRequest = 1;
  Command3_Click();
}

void Form3::Command6_Click() { ShiftTime(TimeShift::MinuteBack); }
void Form3::command7_Click() { ShiftTime(TimeShift::MinuteForward); }
void Form3::Command13_Click() { ShiftTime(TimeShift::QuarterBack); }
void Form3::Command14_Click() { ShiftTime(TimeShift::QuarterForward); }
void Form3::Command8_Click() { ShiftTime(TimeShift::HourBack); }
void Form3::Command9_Click() { ShiftTime(TimeShift::HourForward); }
void Form3::Command10_Click() { ShiftTime(TimeShift::DayBack); }
void Form3::Command11_Click() { ShiftTime(TimeShift::DayForward); }

void Form3::Command4_Click() {
  ChartWindowState& view = state_.chartWindow;
  if (ShowsChartPairs(Program())) {
    if (view.pairWheelStyle != 1 && view.pairWheelStyle != 2) return;
    // Swaps 1 and 2: 3 - 1 is 2 and 3 - 2 is 1. Other values were turned away above, as 0 would
    // become 3.
    view.pairWheelStyle = 3 - view.pairWheelStyle;
    view.redrawRequest = 1;
    // A pair takes two drawing passes, so its style change closes the window and asks for a
    // redraw, whereas a single wheel is redrawn into this same window below. The moments have not
    // changed, so closing skips the write in Command3_Click.
    Unload();
    return;
  }
  // The new style is stored before drawing, and any value other than 1 counts as the plain wheel
  // and switches to 1.
  if (view.singleWheelStyle == 1) {
    view.singleWheelStyle = 0;
    DrawPlainWheel(state_, *this);
  } else {
    view.singleWheelStyle = 1;
    DrawHouseBandWheel(state_, *this);
  }
}

// The place mode is the button index plus one, so the solar return, index 1, gives mode 2. Under
// OwnPlaceAndTime it is 1 whatever the index.
void Form3::Command5_Click(int index) {
  const ChartMoves moves = Program().chartMoves;
  if (moves == ChartMoves::ReturnPlaces || moves == ChartMoves::PairPlacesAndTime)
    state_.chartWindow.placeMode = index + 1;
  else if (moves == ChartMoves::OwnPlaceAndTime)
    state_.chartWindow.placeMode = 1;
  Form10 new_place(state_, state_.chartWindow.placeMode, state_.chartWindow.redrawRequest);
  new_place.ShowModal();
  // Closes directly instead of through Command3_Click, so the moments held here are not written
  // over the job record. Without a redraw request the window stays open.
  if (state_.chartWindow.redrawRequest == 1) Unload();
}

void Form3::Command12_Click(int index) {
  if (index != 0 && index != 1) return;
  if (hooks_.showListing) hooks_.showListing(index == 0 ? kReportFileName : kFirstChartListingName);
}

// The pair's first chart is computed again, its listing into a file nobody reads, and
// the window opened for it; the condition search first empties "grafo", so that the
// chart's block is its only one. The chart window is not drawn again afterwards.
void Form3::Command15_Click(int index) {
  const auto& show = index == 0 ? hooks_.showConditionWindow : hooks_.showTransitWindow;
  // Must come before currentRecord is moved, or this early return would leave it on the wrong
  // chart.
  if (!show) return;
  JobState& job = state_.job;
  // Steps from the pair's second chart to its first for ComputeChart and the window opened after
  // it. The step is undone below whether or not the computation succeeded, because Command3_Click
  // counts on the second chart being current.
  --job.currentRecord;
  OpenReportFile(state_.files, kUnshownListingName);
  if (index == 0) DiscardChartExchangeFile(state_.files);
  if (TellOperator(ComputeChart(state_))) show();
  ++job.currentRecord;
}

// Setting key to 0 uses the key up, so the focused control does not act on it as well. Keys
// without a case, Enter among them, pass through unchanged and can still press the focused button.
// Upper and lower case letters work alike.
void Form3::Form_KeyPress(int& key) {
  if (key == platform::kKeyEscape) {
    key = 0;
    ConfirmExit();
    return;
  }
  const char letter = UpperCase1252(static_cast<char>(key));
  CommandButton* target = nullptr;
  switch (letter) {
    case 'E': target = &Command1; break;
    case 'S': target = &Command2; break;
    case 'C': target = &Command3; break;
    case 'A': target = &Command4; break;
    case 'N': target = &Command15[0]; break;
    case 'T': target = &Command15[1]; break;
    case 'L': target = &Command12[0]; break;
    // Command5 is searched by the accelerator in its captions instead of by a fixed index: with
    // those set in Form_Load, P finds index 0 and M index 1. A button that is not usable is passed
    // over, leaving target null, and the key is then used up without a click.
    case 'M':
    case 'P':
      for (int index = 0; index <= 2; ++index)
        if (platform::IsAcceleratorKey(Command5[index].Caption(), letter) && Command5[index].IsUsable())
          target = &Command5[index];
      break;
    default: return;
  }
  key = 0;
  if (target) target->ClickByUser();
}

}  // namespace zephon
