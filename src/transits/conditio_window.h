// Form15, the condition-search window ("CONDITIO"): for the chart just computed, a span
// of days and one or two transit conditions; each "E&LABOR." adds to the list the
// periods in which they held (conditio_search.h), which "&STAMPA" prints and "&FILE"
// saves as a text file named after the subject. The list only grows while the window
// is open.
//
// It relies on the opener: the chart computed for job.currentRecord with its block as
// the first of "grafo".
#pragma once

#include <string>

#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "transits/conditio_search.h"

namespace zephon {

class Form15 : public platform::Form {
 public:
  explicit Form15(SystemState& state);

  platform::Label Label1{*this, "Label1"};  // the program's title
  platform::Label Label2{*this, "Label2"};  // its subtitle
  platform::Label Label3{*this, "Label3"};  // the start date's caption
  platform::Label Label4{*this, "Label4"};  // the end date's caption
  platform::Label Label5{*this, "Label5"};  // the conditions' caption
  platform::Label Label6{*this, "Label6"};  // the help text
  platform::Image Image2{*this, "Image2"};  // the background tile, not shown itself
  platform::TextBox Text1{*this, "Text1"};  // the first day, "gg,mm,aaaa"
  platform::TextBox Text2{*this, "Text2"};  // the last day
  // Condition 1: body (or stellium), kind (aspect or house), natal point or house;
  // condition 2 the same at 3 to 5.
  platform::ControlArray<platform::ComboBox> Combo1{*this, "Combo1", 6};
  platform::ComboBox Combo2{*this, "Combo2"};  // the joiner: "(-----)", "XOR", "OR", "AND"
  platform::ListBox List1{*this, "List1"};     // the subject line and every search's lines
  platform::CommandButton Command1{*this, "Command1"};  // "&STAMPA": prints the list
  platform::CommandButton Command2{*this, "Command2"};  // "&CONTINUA": closes the window
  platform::CommandButton Command3{*this, "Command3"};  // "&ESCI": discards "grafo", ends the program
  platform::CommandButton Command4{*this, "Command4"};  // "E&LABOR.": runs the search
  platform::CommandButton Command5{*this, "Command5"};  // "&FILE": saves the list

  void Combo1_Click(int index);
  void Combo2_Click();
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Text1_KeyPress(int& key);
  void Text2_KeyPress(int& key);

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  void PlaceControls();
  ConditioBoxes Boxes() const;

  SystemState& state_;
};

// Shows the condition-search window for the chart just computed, modally.
void ShowConditionWindow(SystemState& state);

// The default span of a window opened in `year`: 1 January five years before to 31
// December five years after, but no later than 2049, the last year searched.
std::pair<std::string, std::string> DefaultConditioDates(int year);

// "Conditio per ROSSI MARIA Nato/a a MILANO il 09/05/1985 alle ore 14.05 03'": the
// list's first line, from the job record (an hour of 0 is written as nothing).
std::string ConditioSubjectLine(const std::string& record);

}  // namespace zephon
