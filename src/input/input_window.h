// The input window (caption "INPUT"): chart by chart the operator types or recalls the
// subject's name, birth date and time, birthplace with its zone, longitude and latitude
// and, for returns and forecasts, the period and the place of the return.
//
// The window owns the rules of its boxes: the entry order and the Enter chains, the
// coordinate notations, the unknown birth time, the date check and Italian summer time,
// the store-button rules. What its buttons do with the data belongs to others and is
// set through `hooks`: CONTINUA (accept the chart, prepare the next, run the job) and
// the archive buttons R and M.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "common/coordinate_entry.h"
#include "common/system_state.h"
#include "common/typed_text.h"
#include "input/summer_time.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

class Form4 : public platform::Form {
 public:
  struct Hooks {
    std::function<void()> acceptChart;       // command7, "&CONTINUA"
    std::function<void()> findSubject;       // Command2, "&R" beside the name
    std::function<void()> storeSubject;      // Command4, "&M" beside the name
    std::function<void()> findBirthPlace;    // Command1, "R" beside the birthplace
    std::function<void()> storeBirthPlace;   // Command5, "M" beside the birthplace
    std::function<void()> findReturnPlace;   // Command3, "R" beside the return place
    std::function<void()> storeReturnPlace;  // Command6, "M" beside the return place
  };

  // The chart state's timeUnknown is set to 1 here when "N" is typed for the birth
  // time (it keeps the subject's "&M" off), and back to 0 when the boxes are cleared for
  // the next subject.
  explicit Form4(SystemState& state);

  Hooks hooks;

  // The checks of the typed name and places, shared by the store buttons and CONTINUA,
  // so that one text is told of once.
  TypedTextChecks typedTextChecks;

  // The lunar-return days found for the month forecast while its charts are entered:
  // entries 1 to 5 of one search (entry 0 unused) and the entry of the current return.
  // They last as long as the window.
  std::array<int, 6> lunarHitDay{};
  std::array<int, 6> lunarHitMonth{};
  std::array<int, 6> lunarHitYear{};
  int lunarHitIndex = 0;
  // The current year, for the whole-life period list (the system clock's by default).
  std::function<int()> currentYear;

  // The boxes of one chart, named once. The birth data: the subject's name, date, hour
  // and minutes, birthplace, zone, longitude and latitude (never the seconds, which
  // may stay empty). The period: day, month and year of a return or a forecast. The
  // return place with its zone, longitude and latitude. EntryBoxes: the three groups
  // in the order the entry takes them.
  std::vector<platform::TextBox*> BirthBoxes();
  std::vector<platform::TextBox*> BirthPlaceBoxes();  // the birthplace, zone, longitude, latitude
  std::vector<platform::TextBox*> PeriodBoxes();
  std::vector<platform::TextBox*> ReturnPlaceBoxes();
  std::vector<platform::TextBox*> EntryBoxes();

  // Procedures shared with the acceptance of a chart and the archive buttons.
  void FocusFirstEmptyField();
  void ClearInputFields();
  void ClearReturnPlaceFields();
  // The time flag set from outside the summer-time step (a recalled subject, the unknown
  // time, nothing): such a mark stays as set, whatever the boxes become.
  void SetTimeFlag(std::string_view flag);
  // A group's return keeps the subject's birth data and period, with the archive
  // buttons beside them, disabled (and shows the return place); its next subject gets
  // them back. The two store buttons are not unlocked: they follow their own rules
  // as the boxes are filled again.
  void LockBirthFields();
  void UnlockBirthFields();
  void UpdateStoreSubjectButton();
  void UpdateStoreBirthPlaceButton();
  void UpdateStoreReturnPlaceButton();
  // Shows the return-place group (Label7, Text5, Command3, Command6, Label18 to
  // Label20, Text15 to Text17) or hides it.
  void ShowReturnPlaceGroup(bool shown);
  // Sets the chart title and centres it.
  void SetChartTitle(std::string_view title);
  // Shows `text` in the status line until the operator's next key or click.
  void ShowPassingStatus(std::string_view text);
  // The period prompt of the program's natal chart (the forecasts), when it has one.
  void ShowNatalPeriodPrompt();
  // The period list of the whole-life forecast, from the birth-year box.
  void RebuildPeriodList();
  // The period on the window (a forecast's with a natal chart, a return's): a day,
  // month or year that the program cannot take is refused with a message naming the
  // range and the focus on its box (empty boxes are the acceptance's to refuse). False
  // when all are fine or none is asked.
  bool PeriodRefused();

  platform::Label Label5{*this, "Label5"};    // the program's title
  platform::Label Label6{*this, "Label6"};    // its subtitle
  platform::Label Label11{*this, "Label11"};  // the chart's number and kind
  platform::Label Label1{*this, "Label1"};    // prompt of the name
  platform::TextBox Text1{*this, "Text1"};    // the subject's name
  platform::CommandButton Command2{*this, "Command2"};  // "&R": the subject from the archive
  platform::CommandButton Command4{*this, "Command4"};  // "&M": the subject into the archive
  platform::Label Label2{*this, "Label2"};    // prompt of the birth date
  platform::ControlArray<platform::TextBox> Text2{*this, "Text2", 3};  // birth day, month, year
  platform::Label Label3{*this, "Label3"};    // prompt of the birth time
  platform::Label Label8{*this, "Label8"};    // the time flag: "S" summer time taken off, "N" time unknown
  platform::ControlArray<platform::TextBox> Text3{*this, "Text3", 3};  // birth hour, minutes, seconds
  platform::Label Label4{*this, "Label4"};    // prompt of the birthplace
  platform::TextBox Text4{*this, "Text4"};    // the birthplace
  platform::CommandButton Command1{*this, "Command1"};  // "R": the birthplace from the archive
  platform::CommandButton Command5{*this, "Command5"};  // "M": the birthplace into the archive
  platform::Label Label13{*this, "Label13"};  // "FUSO ORARIO"
  platform::TextBox Text6{*this, "Text6"};    // the birthplace's zone, hours.minutes, east negative
  platform::Label Label12{*this, "Label12"};  // "LONGITUDINE"
  platform::TextBox Text7{*this, "Text7"};    // its longitude, hours.minutes of time, east negative
  platform::Label Label10{*this, "Label10"};  // "LATITUDINE"
  platform::TextBox Text9{*this, "Text9"};    // its latitude, degrees.minutes, north positive
  platform::Label Label9{*this, "Label9"};    // prompt of the period
  platform::ControlArray<platform::TextBox> Text8{*this, "Text8", 3};  // period day, month, year
  platform::ComboBox Combo1{*this, "Combo1"};  // the periods of the whole-life forecast
  platform::Label Label7{*this, "Label7"};    // prompt of the return place; a group return's date or year
  platform::TextBox Text5{*this, "Text5"};    // the return place
  platform::CommandButton Command3{*this, "Command3"};  // "R": the return place from the archive
  platform::CommandButton Command6{*this, "Command6"};  // "M": the return place into the archive
  platform::Label Label18{*this, "Label18"};  // "FUSO ORARIO"
  platform::TextBox Text15{*this, "Text15"};  // the return place's zone
  platform::Label Label19{*this, "Label19"};  // "LONGITUDINE"
  platform::TextBox Text16{*this, "Text16"};  // its longitude
  platform::Label Label20{*this, "Label20"};  // "LATITUDINE"
  platform::TextBox Text17{*this, "Text17"};  // its latitude
  platform::CommandButton Command8{*this, "Command8"};  // "&ESCI": ends the program
  platform::CommandButton Command9{*this, "Command9"};  // "&TEST": fills a sample subject
  platform::CommandButton command7{*this, "command7"};  // "&CONTINUA": accepts the chart
  platform::Label Label14{*this, "Label14"};  // the status line
  platform::Image Image1{*this, "Image1"};    // the background tile, not shown itself

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_KeyPress(int& key) override;

 private:
  void Design();
  void BindEvents();
  void ApplyLayout();
  void OpenJobFile();
  void ShowFirstChart();

  void Text1_Change();
  void Text2_Change(int index);
  void Text3_Change(int index);
  void Text3_LostFocus(int index);
  void BirthPlace_Change();  // Text4 and Text6
  void Text7_Change();
  void Text9_Change();
  void ReturnPlace_Change();  // Text5 and Text15
  void Text16_Change();
  void Text17_Change();
  void Text1_KeyPress(int& key);
  void Text2_KeyPress(int index, int& key);
  void Text3_KeyPress(int index, int& key);
  void Text4_KeyPress(int& key);
  void Text5_KeyPress(int& key);
  void Text6_KeyPress(int& key);
  void Text7_KeyPress(int& key);
  void Text8_KeyPress(int index, int& key);
  void Text9_KeyPress(int& key);
  void Text15_KeyPress(int& key);
  void Text16_KeyPress(int& key);
  void Text17_KeyPress(int& key);
  void Command8_Click();
  void Command9_Click();
  void Label8_Click();

  // The subject's store rule, which waits while the birth time is unknown.
  void ApplySubjectRule();
  void ApplyUnknownTimeRule();
  // Runs a coordinate parser over `box`: a converted text replaces the box's and the
  // focus moves on; false when the parser refused the text (its message is shown).
  using CoordinateParser = CoordinateEntry (*)(std::string_view);
  bool ConvertCoordinate(platform::TextBox& box, CoordinateParser parse);
  void SetBirthFieldsEnabled(bool enabled);
  // Focuses the first available of `targets`; false when none is.
  bool FocusFirstAvailable(std::initializer_list<platform::Control*> targets);
  // PeriodRefused for one period box (0 the day, 1 the month, 2 the year), when it is
  // shown, enabled and not empty.
  bool PeriodBoxRefused(int index);
  std::optional<std::string> PeriodBoxRefusal(int index) const;

  void ClearPassingStatus();

  SystemState& state_;
  bool first_activation_ = true;
  // The hour the summer-time step took off while its mark "S" stands.
  std::optional<SummerTimeCorrection> summer_correction_;
  bool passing_status_ = false;  // the status line holds a ShowPassingStatus text
};

}  // namespace zephon
