// Form11, the transit window ("TRANSITI"): the transit graph of the chart just computed
// for a year the operator chooses, one page of up to 18 rows at a time, in the year view
// (a column per month) or redrawn for one month (a column per day); the page on show
// can be printed. The window only navigates: each page is drawn by
// DrawTransitGraphPage (transit_page_drawing.h) and printed by PrintTransitGraph.
//
// It works on SystemState::transitGraph and on the chart in SystemState::chart, which
// the opener computes for job.currentRecord just before.
#pragma once

#include <optional>
#include <string_view>

#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

inline constexpr int kFirstTransitYear = 1900;
inline constexpr int kLastTransitYear = 2050;

class Form11 : public platform::Form {
 public:
  explicit Form11(SystemState& state);

  platform::Label Label1{*this, "Label1"};  // "KALVIX TRANSITI"
  platform::Label Label2{*this, "Label2"};  // the subject line of the page
  platform::Label Label3{*this, "Label3"};  // "PIANETA DI TRANSITO"
  platform::Label Label4{*this, "Label4"};  // "PIANETA DI NASCITA"
  platform::ControlArray<platform::Label> Label5{*this, "Label5", 18};  // the captions of the rows
  platform::Image Image1{*this, "Image1"};  // the background tile, not shown itself
  platform::CommandButton Command1{*this, "Command1"};  // "&INGRANDISCE": the page for one month
  platform::CommandButton Command2{*this, "Command2"};  // "&CONTINUA": the next page; closes after the last
  platform::CommandButton Command3{*this, "Command3"};  // "&STAMPA": prints the page on show
  platform::CommandButton Command4{*this, "Command4"};  // "&ESCI": ends the program
  platform::CommandButton Command5{*this, "Command5"};  // "&PRECEDENTE": closes, discarding "grafo"

  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  void Close();

  SystemState& state_;
};

// Shows the transit window for the chart just computed, modally.
void ShowTransitWindow(SystemState& state);

// The answers of the window's two questions, read as the operator typed them: the
// number they begin with (blanks anywhere ignored) when it lies in range, its fraction
// cut; a month may also be given as (a part of) its name, the last month whose name
// holds the answer winning ("MA" is May, "O" November). Nothing when out of range.
std::optional<int> ReadTransitYear(std::string_view answer);
std::optional<int> ReadTransitMonth(std::string_view answer);

}  // namespace zephon
