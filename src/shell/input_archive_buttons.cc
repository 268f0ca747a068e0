/*
 * Wires the input window's hooks to the place and subject archives: a press reads the boxes, calls
 * the archive routine and writes the answer back. Searches fill the boxes and then move the focus
 * to the first empty field, while storing first passes the window's typed-text check and appends
 * only what it accepts. A birthplace found, alone or as part of a subject, also brings today's
 * date and the same return place into the boxes in use. The hooks keep references to the form and
 * the shared state, so both must outlive them.
 */
#include "shell/input_archive_buttons.h"

#include "archives/archive_files.h"
#include "archives/place_lookup.h"
#include "archives/subject_archive.h"
#include "common/typed_text.h"
#include "shell/chart_acceptance.h"

namespace zephon {
namespace {

void SetIfUsable(platform::TextBox& box, const std::string& text) {
  if (box.IsUsable()) box.SetText(text);
}

// The period boxes shown and enabled take today's date.
void FillPeriodWithToday(Form4& form) {
  // The date is read once, so the three boxes cannot straddle midnight.
  const TodayTexts today = TodayBoxTexts();
  SetIfUsable(form.Text8[0], today.day);
  SetIfUsable(form.Text8[1], today.month);
  SetIfUsable(form.Text8[2], today.year);
}

// Puts a place into its four boxes (name, zone, longitude, latitude); with
// `where_usable`, only into those shown and enabled.
void PutPlace(const std::vector<platform::TextBox*>& boxes, const PlaceBoxes& place, bool where_usable = false) {
  // This order must match the form's box lists and the indexes in PlaceIn. A box list longer than
  // four would read past the end of the array.
  const std::string* texts[] = {&place.place, &place.zone, &place.longitude, &place.latitude};
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (!where_usable || boxes[i]->IsUsable()) boxes[i]->SetText(*texts[i]);
}

// The place its four boxes hold.
PlaceBoxes PlaceIn(const std::vector<platform::TextBox*>& boxes) {
  return {boxes[0]->Text(), boxes[1]->Text(), boxes[2]->Text(), boxes[3]->Text()};
}

// The return-place boxes shown and enabled take the same place as the birthplace.
void FillReturnPlaceWhereShown(Form4& form, const PlaceBoxes& place) { PutPlace(form.ReturnPlaceBoxes(), place, true); }

void FindBirthPlace(Form4& form, SystemState& state) {
  // When no place is found the boxes keep what was typed and only the focus moves.
  if (const auto found = LookUpPlace(state, form.Text4.Text(), LocaleDecimalSeparator())) {
    PutPlace(form.BirthPlaceBoxes(), *found);
    FillPeriodWithToday(form);
    FillReturnPlaceWhereShown(form, *found);
  }
  form.FocusFirstEmptyField();
}

// Unlike the birthplace search, this writes all the return-place boxes without asking whether they
// are usable, and it leaves the period alone.
void FindReturnPlace(Form4& form, SystemState& state) {
  if (const auto found = LookUpPlace(state, form.Text5.Text(), LocaleDecimalSeparator()))
    PutPlace(form.ReturnPlaceBoxes(), *found);
  form.FocusFirstEmptyField();
}

void FillSubject(Form4& form, const SubjectBoxes& subject) {
  form.Text1.SetText(subject.name);
  form.Text2[0].SetText(subject.day);
  form.Text2[1].SetText(subject.month);
  form.Text2[2].SetText(subject.year);
  form.Text3[0].SetText(subject.hour);
  form.Text3[1].SetText(subject.minutes);
  form.Text3[2].SetText(subject.seconds);
  form.SetTimeFlag(subject.timeFlag);
  const PlaceBoxes birthplace{subject.place, subject.zone, subject.longitude, subject.latitude};
  PutPlace(form.BirthPlaceBoxes(), birthplace);
  FillPeriodWithToday(form);
  FillReturnPlaceWhereShown(form, birthplace);
}

// Nothing accepted: the birth boxes are emptied (the seconds kept) and the
// birthplace's "R" is usable again.
void ClearSubject(Form4& form) {
  form.Text1.SetText("");
  for (int i = 0; i < 3; ++i) form.Text2[i].SetText("");
  form.Text3[0].SetText("");
  form.Text3[1].SetText("");
  form.SetTimeFlag("");
  for (platform::TextBox* box : form.BirthPlaceBoxes()) box->SetText("");
  form.Command1.SetEnabled(true);
}

// An empty name box recalls the last subject, and with none to recall the boxes stay as they are.
// A typed name searches the archive instead; a search that ends without an accepted subject
// empties the birth boxes, the typed name included, but only NotFound also shows the status text.
void FindSubject(Form4& form, SystemState& state) {
  const char separator = LocaleDecimalSeparator();
  if (form.Text1.Text().empty()) {
    if (const auto last = RecallLastSubject(state, separator)) FillSubject(form, *last);
  } else {
    const SubjectSearchResult result = SearchSubjectArchive(state, form.Text1.Text(), separator);
    if (result.outcome == SubjectSearchOutcome::Accepted) {
      FillSubject(form, result.boxes);
      state.chart.timeUnknown = 0;
    } else {
      if (result.outcome == SubjectSearchOutcome::NotFound) form.ShowPassingStatus(kSubjectNotFoundStatus);
      ClearSubject(form);
    }
  }
  form.FocusFirstEmptyField();
}

void StoreSubject(Form4& form, SystemState& state) {
  if (!form.typedTextChecks.Accept({{"il nome", &form.Text1}, {"il luogo di nascita", &form.Text4}})) return;
  SubjectBoxes subject = SubjectOfWindow(form);
  // A corrected zone goes both to the box and to the copy taken above, so that the line appended
  // agrees with the window.
  if (const auto zone = OfferHistoricalZoneCorrection(subject)) {
    form.Text6.SetText(*zone);
    subject.zone = *zone;
  }
  AppendSubjectLine(state, subject);
  form.UpdateStoreBirthPlaceButton();
}

}  // namespace

void ConnectArchiveButtons(Form4& form, SystemState& state) {
  form.hooks.findBirthPlace = [&form, &state] { FindBirthPlace(form, state); };
  form.hooks.findReturnPlace = [&form, &state] { FindReturnPlace(form, state); };
  form.hooks.storeBirthPlace = [&form, &state] {
    if (!form.typedTextChecks.Accept({{"la localit\xE0", &form.Text4}})) return;
    AppendPlaceRecord(state, PlaceIn(form.BirthPlaceBoxes()));
    // Reached only after the append: a refused text returns above and leaves the button as it was.
    form.Command5.SetEnabled(false);
  };
  form.hooks.storeReturnPlace = [&form, &state] {
    if (!form.typedTextChecks.Accept({{"la localit\xE0", &form.Text5}})) return;
    AppendPlaceRecord(state, PlaceIn(form.ReturnPlaceBoxes()));
  };
  form.hooks.findSubject = [&form, &state] { FindSubject(form, state); };
  form.hooks.storeSubject = [&form, &state] { StoreSubject(form, state); };
}

}  // namespace zephon
