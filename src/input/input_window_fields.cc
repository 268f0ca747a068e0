// The rules of the input window's boxes: the entry order, the Enter chains, clearing
// and locking between charts, the store buttons, the coordinate notations, the unknown
// birth time, the date check with Italian summer time, and the small buttons.
#include <string>

#include "common/coordinate_entry.h"
#include "input/chart_prompts.h"
#include "input/forecast_period.h"
#include "input/input_window.h"
#include "input/period_list.h"
#include "input/summer_time.h"
#include "input/unknown_time.h"
#include "common/program_table.h"
#include "platform/dialogs.h"

namespace zephon {
namespace {

using platform::Control;
using platform::TextBox;

// Tested before the focus searches settle on a control and before a period box is judged, so boxes
// that the current chart hides or locks are passed over.
bool Available(const Control& control) { return control.Visible() && control.Enabled(); }

// Only an empty text counts as unfilled: a box holding a single blank passes.
bool AllFilled(const std::vector<TextBox*>& boxes) {
  for (const TextBox* box : boxes)
    if (box->Text().empty()) return false;
  return true;
}

// Enter moves on; every other key is passed on unchanged.
bool TakeEnter(int& key) {
  if (key != platform::kKeyEnter) return false;
  // Zeroing the caller's key consumes the Enter, even when the handler then refuses the text and
  // the focus stays.
  key = 0;
  return true;
}

constexpr std::string_view kSampleName = "Soggetto di Prova";

}  // namespace

// --- Entry order, clearing and locking ---

std::vector<TextBox*> Form4::BirthBoxes() {
  // The order matters: FocusFirstEmptyField walks it from left to right. The same list decides
  // when the subject can be stored and which boxes are cleared and locked, so a box added here
  // joins all of these.
  return {&Text1, &Text2[0], &Text2[1], &Text2[2], &Text3[0], &Text3[1], &Text4, &Text6, &Text7, &Text9};
}

std::vector<TextBox*> Form4::BirthPlaceBoxes() { return {&Text4, &Text6, &Text7, &Text9}; }

std::vector<TextBox*> Form4::PeriodBoxes() { return {&Text8[0], &Text8[1], &Text8[2]}; }

std::vector<TextBox*> Form4::ReturnPlaceBoxes() { return {&Text5, &Text15, &Text16, &Text17}; }

std::vector<TextBox*> Form4::EntryBoxes() {
  std::vector<TextBox*> boxes = BirthBoxes();
  for (const std::vector<TextBox*>& group : {PeriodBoxes(), ReturnPlaceBoxes()})
    boxes.insert(boxes.end(), group.begin(), group.end());
  return boxes;
}

// Called after each conversion or fill, it sends the operator to the next gap, wherever typing
// left off. With no gap among the available boxes the focus goes to CONTINUA, or stays where it is
// when that button is off.
void Form4::FocusFirstEmptyField() {
  for (TextBox* box : EntryBoxes()) {
    if (Available(*box) && box->Text().empty()) {
      box->SetFocus();
      return;
    }
  }
  if (Available(command7)) command7.SetFocus();
}

// Unlike FocusFirstEmptyField it also stops at boxes already filled, so the order of `targets`
// alone decides.
bool Form4::FocusFirstAvailable(std::initializer_list<Control*> targets) {
  for (Control* target : targets) {
    if (Available(*target)) {
      target->SetFocus();
      return true;
    }
  }
  return false;
}

void Form4::ClearInputFields() {
  // A new subject: an unknown time of the one before no longer keeps "&M" off.
  state_.chart.timeUnknown = 0;
  for (TextBox* box : EntryBoxes()) box->SetText("");
  // Besides blanking the label this drops the stored correction, so the next subject's time is not
  // compared with the hour taken off for this one.
  SetTimeFlag("");
  FocusFirstEmptyField();
}

void Form4::SetTimeFlag(std::string_view flag) {
  // Without a stored correction Text3_LostFocus never goes back to earlier texts, which is what
  // makes a mark set through here stay.
  summer_correction_.reset();
  Label8.SetCaption(flag);
}

void Form4::ClearReturnPlaceFields() {
  for (TextBox* box : ReturnPlaceBoxes()) box->SetText("");
}

void Form4::LockBirthFields() {
  SetBirthFieldsEnabled(false);
  for (Control* store : {&Command4, &Command5}) store->SetEnabled(false);
  ShowReturnPlaceGroup(true);
}

void Form4::UnlockBirthFields() { SetBirthFieldsEnabled(true); }

void Form4::SetBirthFieldsEnabled(bool enabled) {
  for (TextBox* box : BirthBoxes()) box->SetEnabled(enabled);
  for (TextBox* box : PeriodBoxes()) box->SetEnabled(enabled);
  for (Control* find : {&Command1, &Command2}) find->SetEnabled(enabled);
}

// --- Store buttons ---

void Form4::UpdateStoreSubjectButton() { Command4.SetEnabled(AllFilled(BirthBoxes())); }

void Form4::UpdateStoreBirthPlaceButton() { Command5.SetEnabled(AllFilled(BirthPlaceBoxes())); }

void Form4::UpdateStoreReturnPlaceButton() { Command6.SetEnabled(AllFilled(ReturnPlaceBoxes())); }

void Form4::ApplySubjectRule() {
  // While the time is unknown the boxes hold fill-in values; counting them as filled would switch
  // the button on.
  if (state_.chart.timeUnknown != 1) UpdateStoreSubjectButton();
}

// --- Change handlers ---

void Form4::Text1_Change() { ApplySubjectRule(); }

void Form4::Text2_Change(int) {
  ApplySubjectRule();
  if (TraitsOf(state_.job.programCode).period.period_list) RebuildPeriodList();
}

// The combo is emptied and filled anew at each change of the birth date, so a period picked
// earlier gives way to the preselected one. Only the year box, index 2, shapes the list.
void Form4::RebuildPeriodList() {
  Combo1.Clear();
  const WholeLifePeriods periods = BuildWholeLifePeriods(Text2[2].Text(), currentYear());
  for (const std::string& item : periods.items) Combo1.AddItem(item);
  if (periods.selected >= 0) Combo1.SetListIndex(periods.selected);
  Combo1.SetEnabled(periods.enabled);
}

void Form4::Text3_Change(int) {
  ApplySubjectRule();
  ApplyUnknownTimeRule();
}

// Runs at every change of the hour, minutes or seconds. A refusal shows its message and leaves the
// boxes as typed; a fill replaces time, place and coordinates together.
void Form4::ApplyUnknownTimeRule() {
  const UnknownTimeAction action =
      DecideUnknownTime(state_.input.housesRequired, state_.job.programCode, Text3[0].Text(),
                        Text3[1].Text(), Text3[2].Text());
  if (action == UnknownTimeAction::Refuse) {
    platform::MsgBox(kUnknownTimeRefusal);
    return;
  }
  if (action != UnknownTimeAction::Fill) return;
  // The flag comes first, so that the changes below leave the subject's button off.
  state_.chart.timeUnknown = 1;
  Text3[0].SetText(UnknownTimeFill::kHour);
  Text3[1].SetText(UnknownTimeFill::kMinutes);
  Text3[2].SetText(UnknownTimeFill::kSeconds);
  Text4.SetText(UnknownTimeFill::kPlace);
  // Needed although the flag is set: ApplySubjectRule now leaves the button alone, so one that was
  // already on would stay on.
  Command4.SetEnabled(false);
  Text6.SetText(UnknownTimeFill::kZone);
  Text7.SetText(UnknownTimeFill::kLongitude);
  Text9.SetText(UnknownTimeFill::kLatitude);
  // Set after the boxes, and dropping any correction. An "N" on the label also keeps
  // CheckBirthDateAndSummerTime from taking an hour off a time nobody knows.
  SetTimeFlag(UnknownTimeFill::kTimeFlag);
  FocusFirstEmptyField();
}

void Form4::BirthPlace_Change() {
  ApplySubjectRule();
  UpdateStoreBirthPlaceButton();
}

// True means the text may stand, whether or not it was converted. Callers use it to go on to the
// store buttons or the next box.
bool Form4::ConvertCoordinate(TextBox& box, CoordinateParser parse) {
  const CoordinateEntry entry = parse(box.Text());
  if (entry.outcome == CoordinateParse::Refused) {
    platform::MsgBox(entry.message);
    return false;
  }
  if (entry.outcome == CoordinateParse::Converted) {
    // This is itself a change of the box and brings the parser back over its own result, so a
    // parser must leave a text it has converted as it is, or the handlers would call each other
    // without end.
    box.SetText(entry.text);
    FocusFirstEmptyField();
  }
  return true;
}

void Form4::Text7_Change() {
  // After a refusal the store buttons keep their previous state.
  if (ConvertCoordinate(Text7, ParseLongitudeEntry)) BirthPlace_Change();
}

void Form4::Text9_Change() {
  if (ConvertCoordinate(Text9, ParseLatitudeEntry)) BirthPlace_Change();
}

void Form4::ReturnPlace_Change() { UpdateStoreReturnPlaceButton(); }

void Form4::Text16_Change() {
  if (ConvertCoordinate(Text16, ParseLongitudeEntry)) ReturnPlace_Change();
}

void Form4::Text17_Change() {
  if (ConvertCoordinate(Text17, ParseLatitudeEntry)) ReturnPlace_Change();
}

// --- Leaving the minutes: the date check and summer time ---

// Under a mark the step set itself, a date or time changed since is checked again from
// what was typed; a mark set any other way stays.
void Form4::Text3_LostFocus(int index) {
  // Index 1 is the minutes box; leaving the hour or the seconds starts nothing.
  if (index != 1) return;
  BirthTimeTexts boxes{Text2[0].Text(), Text2[1].Text(), Text2[2].Text(), Text3[0].Text(), Text3[1].Text()};
  std::string flag = Label8.Caption();
  std::optional<BirthTimeTexts> again;
  // Example: 12.30 was typed, the step wrote 11.30 and "S", then the minutes become 45. The
  // screen's 11.45 is turned back into 12.45 and checked without the mark, so one hour comes off
  // and not two. With nothing changed `again` stays empty and the "S" stops a second subtraction.
  if (summer_correction_) again = TextsToCheckAgain(*summer_correction_, boxes);
  if (again) {
    boxes = *again;
    flag.clear();
  }
  const MinutesLeftResult result = CheckBirthDateAndSummerTime(state_.files, boxes, flag);
  // Returning here leaves the boxes, the mark and the stored correction untouched, so the next
  // time the minutes are left the check still starts from what was typed.
  if (result.refused_at) {
    const int field = *result.refused_at == DateField::Day ? 0 : *result.refused_at == DateField::Month ? 1 : 2;
    Text2[field].SetFocus();
    platform::MsgBox(DateRefusal(*result.refused_at));
    return;
  }
  if (!result.problem.empty()) platform::MsgBox(result.problem);
  // When the check rewrites nothing, as with an unusable table or an empty box, the texts brought
  // back are written instead: the old mark is about to go, and the hour it took off must return
  // with it.
  const std::optional<BirthTimeTexts> written = result.rewritten ? result.rewritten : again;
  if (again) SetTimeFlag("");
  if (result.mark_summer_time) {
    Label8.SetCaption("S");
    // Keeps both sides of the correction: the texts the check started from and those now put on
    // the screen. `rewritten` is always present with the mark.
    summer_correction_ = SummerTimeCorrection{boxes, *result.rewritten};
  }
  if (!written) return;
  Text2[0].SetText(written->day);
  Text2[1].SetText(written->month);
  Text2[2].SetText(written->year);
  Text3[0].SetText(written->hour);
  Text3[1].SetText(written->minute);
}

// --- Enter chains ---

void Form4::Text1_KeyPress(int& key) {
  if (TakeEnter(key)) Command2.SetFocus();
}

void Form4::Text2_KeyPress(int index, int& key) {
  if (!TakeEnter(key)) return;
  if (index < 2) Text2[index + 1].SetFocus();
  else Text3[0].SetFocus();
}

void Form4::Text3_KeyPress(int index, int& key) {
  if (!TakeEnter(key)) return;
  // Enter in the minutes goes on to the seconds, and it is this leaving of the minutes that runs
  // the date check.
  if (index < 2) Text3[index + 1].SetFocus();
  else Text4.SetFocus();
}

void Form4::Text4_KeyPress(int& key) {
  if (TakeEnter(key)) Command1.SetFocus();
}

void Form4::Text6_KeyPress(int& key) {
  if (TakeEnter(key)) Text7.SetFocus();
}

void Form4::Text7_KeyPress(int& key) {
  // The conversion is tried again on Enter; a refused longitude shows its message and holds the
  // focus here.
  if (TakeEnter(key) && ConvertCoordinate(Text7, ParseLongitudeEntry)) FocusFirstEmptyField();
}

void Form4::Text9_KeyPress(int& key) {
  if (TakeEnter(key) && ConvertCoordinate(Text9, ParseLatitudeEntry)) FocusFirstEmptyField();
}

void Form4::Text8_KeyPress(int index, int& key) {
  // An empty box is not refused, so Enter can pass over it.
  if (!TakeEnter(key) || PeriodBoxRefused(index)) return;
  // Each list starts after the box being left, so Enter never goes back. If only the year is open,
  // it leads on to the return place; if nothing further is available the focus stays.
  if (index == 0) FocusFirstAvailable({&Text8[1], &Text8[2], &Text5, &Text15, &Text16, &Text17});
  else if (index == 1) FocusFirstAvailable({&Text8[2], &Text5, &Text15, &Text16, &Text17});
  else FocusFirstAvailable({&Text5, &Text15, &Text16, &Text17});
}

void Form4::Text5_KeyPress(int& key) {
  if (TakeEnter(key)) FocusFirstAvailable({&Command3, &Text15, &Text16, &Text17});
}

void Form4::Text15_KeyPress(int& key) {
  if (TakeEnter(key)) FocusFirstAvailable({&Text16, &Text17});
}

void Form4::Text16_KeyPress(int& key) {
  // With the latitude box unavailable Enter is consumed but the longitude is neither parsed nor
  // left.
  if (TakeEnter(key) && Available(Text17) && ConvertCoordinate(Text16, ParseLongitudeEntry)) FocusFirstEmptyField();
}

void Form4::Text17_KeyPress(int& key) {
  // Ends the chain at CONTINUA directly, without looking for boxes skipped earlier.
  if (TakeEnter(key) && ConvertCoordinate(Text17, ParseLatitudeEntry)) command7.SetFocus();
}

// --- The period ---

std::optional<std::string> Form4::PeriodBoxRefusal(int index) const {
  const std::string& day = Text8[0].Text();
  const std::string& month = Text8[1].Text();
  const std::string& year = Text8[2].Text();
  if (index == 0) return PeriodDayRefusal(day, month, year);
  if (index == 1) return PeriodMonthRefusal(month);
  // A natal chart's period is a forecast's, walked in the daily ephemeris.
  const bool natal = KindOfChart(state_.counts, state_.job.currentRecord) == ChartKind::Natal;
  return natal ? ForecastYearRefusal(year, EphemerisYearSpan()) : ReturnYearRefusal(year);
}

bool Form4::PeriodBoxRefused(int index) {
  TextBox& box = Text8[index];
  if (!Available(box) || box.Text().empty()) return false;
  const std::optional<std::string> refusal = PeriodBoxRefusal(index);
  // Only a refusal shows a message and pulls the focus back; PeriodRefused stops at the first one,
  // so the operator sees one message at a time.
  if (!refusal) return false;
  platform::MsgBox(*refusal);
  box.SetFocus();
  return true;
}

// The day last: how many days its month has depends on the other two.
bool Form4::PeriodRefused() { return PeriodBoxRefused(1) || PeriodBoxRefused(2) || PeriodBoxRefused(0); }

// --- Buttons and the time flag ---

void Form4::Command8_Click() { platform::EndProgram(); }

void Form4::Command9_Click() {
  ClearPassingStatus();
  Text1.SetText(kSampleName);
  Text2[0].SetText("09");
  Text2[1].SetText("07");
  Text2[2].SetText("1950");
  Text3[0].SetText("12");
  Text3[1].SetText("00");
  Text4.SetText("Roma");
  // The window's notations at work: the zone is one hour east, the longitude 50 minutes of time
  // east (12°30' at four minutes a degree), the latitude 41°55' north.
  Text6.SetText("-1.00");
  Text7.SetText("-00.50");
  Text9.SetText("41.55");
}

// Only the mark goes: the time fields and the unknown-time state stay.
void Form4::Label8_Click() { SetTimeFlag(""); }

}  // namespace zephon
