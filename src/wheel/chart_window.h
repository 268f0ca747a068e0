// Form3, the chart window ("GRAFICO"): one chart drawn as a wheel (the two-chart
// program draws two), with buttons that shift the chart's time, switch the drawing
// style, move the chart or its return to another place, show the listing, and go on.
//
// The window is drawn into by DrawPlainWheel / DrawHouseBandWheel (single_wheel.h),
// which load it first, and is then shown modally by the dispatcher; it gives control
// back by closing. A window that has closed is not reused: every drawing pass makes a
// fresh one, so its moments are read again from the (rewritten) job record.
#pragma once

#include <functional>
#include <string_view>

#include "common/program_table.h"
#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "wheel/time_shift.h"

namespace zephon {

// The windows of the shell that the chart window opens, set by the shell. An empty
// hook leaves its button without effect.
struct ChartWindowHooks {
  // Shows a listing file ("LIST" or "LIST1") in the report viewer, modally: closes the
  // report channel and leaves the file open on it for reading.
  std::function<void(std::string_view file_name)> showListing;
  // Prints the wheel on show on the chart printer ("?"); without it the button stays
  // disabled.
  std::function<void()> printWheel;
  // The transit window and the condition-search window, shown modally for the chart
  // just computed ("&TRANSITI" and "CO&NDITIO" of the two-chart program); without one
  // its button stays disabled.
  std::function<void()> showTransitWindow;
  std::function<void()> showConditionWindow;
};

class Form3 : public platform::Form {
 public:
  Form3(SystemState& state, ChartWindowHooks hooks = {});

  platform::CommandButton Command1{*this, "Command1"};  // "&ESCI": ends the program
  platform::CommandButton Command2{*this, "Command2"};  // "?": prints the wheel
  platform::CommandButton Command3{*this, "Command3"};  // "&CONT.": writes a shifted time back, closes
  platform::CommandButton Command4{*this, "Command4"};  // "C&A.G.": the other drawing style
  // The new-place window for the chart's own place, the solar and the lunar return.
  platform::ControlArray<platform::CommandButton> Command5{*this, "Command5", 3};
  platform::CommandButton Command6{*this, "Command6"};  // "-M"
  platform::CommandButton command7{*this, "command7"};  // "+M"
  platform::CommandButton Command8{*this, "Command8"};  // "-H"
  platform::CommandButton Command9{*this, "Command9"};  // "+H"
  platform::CommandButton Command10{*this, "Command10"};  // "-G"
  platform::CommandButton Command11{*this, "Command11"};  // "+G"
  // "&LONG.": the listing of the chart (0) or of the pair's first chart (1).
  platform::ControlArray<platform::CommandButton> Command12{*this, "Command12", 2};
  platform::CommandButton Command13{*this, "Command13"};  // quarter hour back
  platform::CommandButton Command14{*this, "Command14"};  // quarter hour forward
  // "CO&NDITIO", "&TRANSITI" of the two-chart program: the condition search and the
  // transit graph of the pair's first chart.
  platform::ControlArray<platform::CommandButton> Command15{*this, "Command15", 2};
  platform::Label Label1{*this, "Label1"};  // the subject, or the return (the left chart of a pair)
  platform::Label Label2{*this, "Label2"};  // the birthplace, date and time (the left chart of a pair)
  platform::Label Label3{*this, "Label3"};  // the right chart's subject
  platform::Label Label4{*this, "Label4"};  // the right chart's birthplace, date and time
  platform::Label Label5{*this, "Label5"};  // the right chart's return
  platform::Image Image1{*this, "Image1"};  // the background tile

  // The moments of the chart shown (of the pair's first chart in the two-chart
  // program) and of the pair's second chart, read when the window loads.
  CivilMoment moment;
  CivilMoment moment2;

  // Places the labels and buttons of the one-chart window and shows those of the
  // program's `moves`, at fractions of the drawing area.
  void LayOutSingleWheel(ChartMoves moves);
  // Places the labels and buttons of the two-chart window and shows those of the
  // left wheel (pairSide 1) or of both (any other pairSide).
  void LayOutPairWheel(int pairSide);

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click(int index);
  void Command6_Click();
  void command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();
  void Command12_Click(int index);
  void Command13_Click();
  void Command14_Click();
  void Command15_Click(int index);

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  void SetUpControls();
  void ShiftTime(TimeShift shift);
  void WriteMomentBack(int record_number, const CivilMoment& shifted);
  const ProgramTraits& Program() const;

  SystemState& state_;
  ChartWindowHooks hooks_;
};

}  // namespace zephon
