/*
 * Runs the new-place window from opening to the rewritten job record. The constructor connects the
 * handlers and sets the fixed design; Form_Load then asks OpenNewPlace for the texts and decides
 * what is visible. Scrolling, an archive look-up and typing all end in the same text boxes, whose
 * change handlers convert coordinates and enable the store button. command7_Click reads the boxes
 * back, checks them, rewrites the record and reports through redraw_request_, which belongs to the
 * caller.
 */
#include "archives/new_place_window.h"

#include "archives/new_place_layout.h"
#include "archives/place_lookup.h"
#include "archives/world_places.h"
#include "common/confirm_exit.h"
#include "common/coordinate_entry.h"
#include "common/typed_text.h"
#include "platform/backend.h"
#include "platform/dialogs.h"

namespace zephon {
namespace {

using platform::kKeyEnter;

// The inner area of the window; DesignControls adds the borders to get the outer size.
constexpr double kDesignAreaWidth = 9540;
constexpr double kDesignAreaHeight = 4728;

void Place(platform::Control& control, const TwipsRect& box) {
  control.Move(box.left, box.top, box.width, box.height);
}

// Only an empty text counts as blank; one made of spaces counts as filled.
bool IsBlank(const platform::TextBox& box) { return box.Text().empty(); }

}  // namespace

// `state` and `redraw_request` are kept as references, so both must outlive the window. The
// constructor does not write `redraw_request`: closing by any way other than command7 or Command1
// leaves the caller's value as it was.
Form10::Form10(SystemState& state, int place_mode, int& redraw_request)
    : Form("Form10"), state_(state), place_mode_(place_mode), redraw_request_(redraw_request) {
  HScroll1.OnChange([this] { HScroll1_Change(); });
  Text5.OnChange([this] { Text5_Change(); });
  Text15.OnChange([this] { Text15_Change(); });
  Text16.OnChange([this] { Text16_Change(); });
  Text17.OnChange([this] { Text17_Change(); });
  Text5.OnKeyPress([this](int& key) { Text5_KeyPress(key); });
  Text15.OnKeyPress([this](int& key) { Text15_KeyPress(key); });
  Text16.OnKeyPress([this](int& key) { Text16_KeyPress(key); });
  Text17.OnKeyPress([this](int& key) { Text17_KeyPress(key); });
  Text8.OnKeyPress([this](int index, int& key) { Text8_KeyPress(index, key); });
  command7.OnClick([this] { command7_Click(); });
  Command1.OnClick([this] { Command1_Click(); });
  Command3.OnClick([this] { Command3_Click(); });
  Command6.OnClick([this] { Command6_Click(); });
  Command8.OnClick([this] { Command8_Click(); });
  DesignControls();
}

void Form10::DesignControls() {
  SetCaption("NUOVA LOCALITA'");
  // LayOut later reads this outer height back through Height() and keeps it, so the size must be
  // set before the window loads.
  Move(0, 0, kDesignAreaWidth + platform::kFormBorderWidthTwips,
       kDesignAreaHeight + platform::kFormBorderHeightTwips);
  // The scroll bar's value is passed straight to WorldPlaceAt, so its range has to be that of the
  // world table.
  HScroll1.SetMin(kWorldScrollMinimum);
  HScroll1.SetMax(kWorldScrollMaximum);
  // The title's width follows its text, and LayOut uses that width to centre it.
  Label1.SetAutoSize(true);
  Label1.SetFontName("Times New Roman");
  Label1.SetFontSize(36);
  Label9.SetCaption(kLunarPeriodLabel);
  Label7.SetCaption("LOCALITA' DELLA RIVOLUZIONE  (MAX. 30 CAR.)");
  Label18.SetCaption("FUSO ORARIO");
  Label19.SetCaption("LONGITUDINE");
  Label20.SetCaption("LATITUDINE");
  for (platform::Label* label : {&Label9, &Label7, &Label18, &Label19, &Label20}) label->SetTransparent(true);
  Command3.SetCaption("&R");
  Command6.SetCaption("M");
  Command8.SetCaption("&ESCI");
  command7.SetCaption("&CONTINUA");
  Command1.SetCaption("&ANNULLA");
  // The tab order of the design: the period, the place and its numbers, the buttons.
  const std::initializer_list<platform::Control*> order = {
      &Text8[0], &Text8[1], &Text8[2], &Text5,    &Command3, &Command6, &Text15,
      &Text16,   &Text17,   &Command8, &command7, &Label20,  &Label19,  &Label18,
      &Label7,   &Label9,   &Label1,   &HScroll1, &Command1};
  // The position in the list is the tab index, counted from 0; moving an entry changes the order
  // of the Tab key.
  int tab_index = 0;
  for (platform::Control* control : order) PlaceInTabOrder(*control, tab_index++);
}

// Applies the computed rectangles. It needs the title's final caption, since Label1.Width() goes
// into the calculation. The window height passes through unchanged, so a second call would give
// the same layout.
void Form10::LayOut() {
  const double screen_width = platform::ScreenWidthTwips();
  const double screen_height = platform::ScreenHeightTwips();
  const NewPlaceLayout layout = LayOutNewPlaceWindow(screen_width, screen_height, Height(), Label1.Width());
  Move(layout.window.left, layout.window.top, layout.window.width, layout.window.height);
  // Only the position is set; a size given here would replace the automatic one.
  Label1.Move(layout.label1.left, layout.label1.top);
  Place(HScroll1, layout.hScroll1);
  Place(Label9, layout.label9);
  for (int i = 0; i < 3; ++i) Place(Text8[i], layout.text8[i]);
  Place(Label7, layout.label7);
  Place(Text5, layout.text5);
  Place(Command3, layout.command3);
  Place(Command6, layout.command6);
  Place(Label18, layout.label18);
  Place(Text15, layout.text15);
  Place(Label19, layout.label19);
  Place(Text16, layout.text16);
  Place(Label20, layout.label20);
  Place(Text17, layout.text17);
  Place(Command8, layout.command8);
  Place(Command1, layout.command1);
  Place(command7, layout.command7);
  // Boxes and prompts take the font size of the screen class; the title keeps its 36 points and
  // the buttons are left alone.
  for (platform::Control* control :
       std::initializer_list<platform::Control*>{&Text5, &Text8[0], &Text8[1], &Text8[2], &Text15, &Text16,
                                                 &Text17, &Label7, &Label9, &Label18, &Label19, &Label20})
    control->SetFontSize(layout.fieldFontPoints);
}

void Form10::Form_Load() {
  // The form sees each key before the focused control does, which lets Form_KeyPress take Escape
  // wherever the focus is.
  SetKeyPreview(true);
  scrollChangeCount = 0;
  Command6.SetEnabled(false);
  const NewPlaceOpening opening = OpenNewPlace(state_, Mode(), TodayBoxTexts());
  // The caption must come before LayOut, which measures the title.
  Label1.SetCaption(opening.title);
  LayOut();

  // All three period boxes follow the year first; the day and month get their own setting further
  // down, so that the year can stand alone. Reversing the two steps would show them whenever the
  // year is shown.
  for (int i = 0; i < 3; ++i) Text8[i].SetVisible(opening.yearShown);
  Text5.SetText(opening.boxes.place);
  Text15.SetText(opening.boxes.zone);
  Text16.SetText(opening.boxes.longitude);
  Text17.SetText(opening.boxes.latitude);
  if (opening.yearShown) {
    Text8[0].SetText(opening.boxes.day);
    Text8[1].SetText(opening.boxes.month);
    Text8[2].SetText(opening.boxes.year);
  }
  // Kept as the opening state, against which command7_Click compares the boxes to warn of
  // unchanged coordinates.
  loaded = opening.loaded;
  Text8[0].SetVisible(opening.dayAndMonthShown);
  Text8[1].SetVisible(opening.dayAndMonthShown);
  Label9.SetCaption(opening.periodLabel);
  Label9.SetVisible(opening.scrollShown);
  HScroll1.SetVisible(opening.scrollShown);
}

void Form10::Form_KeyPress(int& key) {
  if (key != platform::kKeyEscape) return;
  // Zeroing the key consumes it, so the focused control does not handle Escape as well.
  key = 0;
  ConfirmExit();
}

void Form10::HScroll1_Change() {
  // The first change after opening leaves the boxes as the opening filled them.
  if (++scrollChangeCount == 1) return;
  // A position without a place leaves the boxes untouched; otherwise all four are overwritten,
  // typed text included.
  const std::optional<WorldPlace> place = WorldPlaceAt(HScroll1.Value());
  if (!place) return;
  Text5.SetText(place->place);
  Text15.SetText(place->zone);
  Text16.SetText(place->longitude);
  Text17.SetText(place->latitude);
}

void Form10::Text5_Change() { UpdateStoreNewPlaceButton(); }
void Form10::Text15_Change() { UpdateStoreNewPlaceButton(); }

// A refused longitude returns early and leaves the store button in its previous state. Focus moves
// on only after a real conversion, so ordinary typing stays in the box.
void Form10::Text16_Change() {
  bool converted = false;
  if (!ConvertNewPlaceLongitude(converted)) return;
  if (converted) Text17.SetFocus();
  UpdateStoreNewPlaceButton();
}

void Form10::Text17_Change() {
  // The latitude helper moves the focus itself after a conversion, unlike the longitude one, which
  // leaves that to its caller.
  if (ConvertNewPlaceLatitude()) UpdateStoreNewPlaceButton();
}

void Form10::Text5_KeyPress(int& key) {
  if (key != kKeyEnter) return;
  key = 0;
  // Enter after the place name leads to the archive look-up when its button is enabled, otherwise
  // to the first usable number box.
  if (Command3.Enabled()) {
    Command3.SetFocus();
    return;
  }
  FocusFirstUsable({&Text15, &Text16, &Text17});
}

void Form10::Text15_KeyPress(int& key) {
  if (key != kKeyEnter) return;
  key = 0;
  FocusFirstUsable({&Text16, &Text17});
}

void Form10::Text16_KeyPress(int& key) {
  if (key != kKeyEnter) return;
  key = 0;
  // Tested before the conversion, so with no usable latitude box Enter neither converts the
  // longitude nor shows a warning.
  if (!Text17.IsUsable()) return;
  bool converted = false;
  if (ConvertNewPlaceLongitude(converted)) Text17.SetFocus();
}

void Form10::Text17_KeyPress(int& key) {
  if (key != kKeyEnter) return;
  key = 0;
  // The text is compared because the helper returns true both for a converted entry and for one
  // left alone; a converted one has already moved the focus.
  const std::string before = Text17.Text();
  // Enter without a north or south form to convert moves on to "&CONTINUA" as well.
  if (ConvertNewPlaceLatitude() && Text17.Text() == before) FocusFirstUsable({&command7});
}

void Form10::Text8_KeyPress(int index, int& key) {
  if (key != kKeyEnter) return;
  key = 0;
  // Each list begins with the box after the current one, so hidden or disabled boxes are stepped
  // over: with no usable month box, Enter in the day goes to the year.
  if (index == 0) FocusFirstUsable({&Text8[1], &Text8[2], &Text5, &Text15, &Text16, &Text17});
  if (index == 1) FocusFirstUsable({&Text8[2], &Text5, &Text15, &Text16, &Text17});
  if (index == 2) FocusFirstUsable({&Text5, &Text15, &Text16, &Text17});
}

// The checks run from typed text to blank period, and either can stop the click with the window
// still open. The record is written only after both have passed.
void Form10::command7_Click() {
  if (!typed_text_checks_.Accept({{"la localit\xE0", &Text5}})) return;
  const NewPlaceBoxes boxes = Boxes();
  if (const auto refusal = RefuseBlankPeriod(Mode(), boxes)) {
    platform::MsgBox(refusal->message);
    (refusal->box == PeriodBox::Year ? Text8[2] : Text8[0]).SetFocus();
    return;
  }
  // This is a warning only; the record is rewritten all the same.
  if (CoordinatesLookUnchanged(boxes, loaded)) platform::MsgBox(kUnchangedCoordinatesWarning);
  try {
    RewriteNewPlaceRecord(state_, Mode(), boxes);
  } catch (const platform::FileError& error) {
    // After a file error the window stays open with its texts, and redraw_request_ is not touched,
    // so the operator can try again.
    platform::MsgBox(error.what());
    return;
  }
  // Set only once the record is written, since the caller's redraw relies on the new contents.
  redraw_request_ = 1;
  Unload();
}

void Form10::Command1_Click() {
  redraw_request_ = 0;
  Unload();
}

void Form10::Command3_Click() {
  // No accepted place leaves the boxes as they are, but the focus still moves on below, to the
  // first usable empty box or else to command7.
  if (const auto found = LookUpPlace(state_, Text5.Text(), LocaleDecimalSeparator())) {
    Text5.SetText(found->place);
    Text15.SetText(found->zone);
    Text16.SetText(found->longitude);
    Text17.SetText(found->latitude);
  }
  for (platform::TextBox* box : {&Text8[0], &Text8[1], &Text8[2], &Text5, &Text15, &Text16, &Text17}) {
    if (box->IsUsable() && IsBlank(*box)) {
      box->SetFocus();
      return;
    }
  }
  FocusFirstUsable({&command7});
}

void Form10::Command6_Click() {
  if (!typed_text_checks_.Accept({{"la localit\xE0", &Text5}})) return;
  AppendPlaceRecord(state_, {Text5.Text(), Text15.Text(), Text16.Text(), Text17.Text()});
  // Keeps a second click from appending the same place again; the next change that finds all four
  // boxes filled enables the button once more.
  Command6.SetEnabled(false);
}

// Ends the whole program, not just this window: no record is written and redraw_request_ keeps its
// value.
void Form10::Command8_Click() { platform::EndProgram(); }

void Form10::UpdateStoreNewPlaceButton() {
  // All four texts are needed for a record, but their contents are not examined here.
  Command6.SetEnabled(!IsBlank(Text5) && !IsBlank(Text15) && !IsBlank(Text16) && !IsBlank(Text17));
}

bool Form10::ConvertNewPlaceLongitude(bool& converted) {
  const CoordinateEntry conversion = ParseLongitudeEntry(Text16.Text());
  // Set before the refusal test, so the caller gets a definite false there too. An entry that is
  // neither refused nor converted returns true with the box unchanged.
  converted = conversion.outcome == CoordinateParse::Converted;
  if (conversion.outcome == CoordinateParse::Refused) {
    platform::MsgBox(conversion.message);
    return false;
  }
  if (converted) Text16.SetText(conversion.text);
  return true;
}

bool Form10::ConvertNewPlaceLatitude() {
  const CoordinateEntry conversion = ParseLatitudeEntry(Text17.Text());
  if (conversion.outcome == CoordinateParse::Refused) {
    platform::MsgBox(conversion.message);
    return false;
  }
  if (conversion.outcome == CoordinateParse::Converted) {
    // The converted text is written before the focus leaves the box.
    Text17.SetText(conversion.text);
    command7.SetFocus();
  }
  return true;
}

void Form10::FocusFirstUsable(std::initializer_list<platform::Control*> candidates) {
  for (platform::Control* control : candidates) {
    if (control->IsUsable()) {
      control->SetFocus();
      return;
    }
  }
}

NewPlaceBoxes Form10::Boxes() const {
  // The order is day, month, year, place, zone, longitude, latitude, and must match the fields of
  // NewPlaceBoxes.
  return {Text8[0].Text(), Text8[1].Text(), Text8[2].Text(), Text5.Text(),
          Text15.Text(),   Text16.Text(),   Text17.Text()};
}

}  // namespace zephon
