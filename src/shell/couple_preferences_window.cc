/*
 * Fits the couple report's orbs and weights into the shared settings window, which supplies the
 * boxes and moves values between them and a record. Box i, caption i and value i belong together
 * throughout, orbs first and weights after, so a change to the order of one has to be made in all
 * of them.
 */
#include "shell/couple_preferences_window.h"

#include <array>

#include "common/couple_preference_record.h"
#include "common/preference_fields.h"
#include "common/settings_record.h"

namespace zephon {
namespace {

constexpr int kOrbRows = kCoupleOrbCount;  // rows 0-8 the orbs, 9-15 the weights

// Stops the build if the two orb counts drift apart; the rows here rely on the weights starting
// right after the orbs.
static_assert(kOrbBoxes == kCoupleOrbCount);

// The weights' captions, blank-filled to 33 characters; the orbs' are those of every
// preference window.
constexpr std::array<std::string_view, kCouplePreferenceValueCount - kCoupleOrbCount> kWeightCaptions = {
    "QUADR. O OPPOSIZ. TRA SOLE E SOLE",
    "QUADR. O OPPOS. STRETTA SOLE-SOLE",
    "CONGIUNZIONE TRA SOLE E LUNA     ",
    "CONGIUNZIONE STRETTA SOLE-LUNA   ",
    "ASPETTI TRA SOLE, LUNA E ASC     ",
    "SEGNI DI DESTINO                 ",
    "ASPETTI TRA VENERE E MARTE       "};

}  // namespace

form14::form14(SystemState& state)
    : SettingsWindow(state, "form14", "PREFERENZE DEL PROGRAMMA COPPIA",
                     {.captions = kCouplePreferenceValueCount,
                      .boxes = kCouplePreferenceValueCount,
                      .walked = kCouplePreferenceValueCount}) {}

void form14::Form_Load() {
  CaptionBoxes(kWeightCaptions);
  ShowFrame();
  // Positions are fractions of the window's size at this moment, so anything that changes the size
  // has to come before it.
  PlaceControls();
  ShowRecord(kOperatorCouplePreferenceRecord);
}

void form14::PlaceControls() {
  const double w = Width(), h = Height();
  for (int i = 0; i < Label1.Count(); ++i) {
    const bool orb = i < kOrbRows;
    // Both columns start at 3/14 of the height: orbs 0 to 8 take rows 3 to 11 on the left, weights
    // 9 to 15 take rows 3 to 9 on the right. The buttons at 0.7 fall below the last weight, at
    // 9/14 or about 0.64.
    const double top = h * (orb ? i + 3 : i - 6) / 14;
    Label1[i].Move(w * (orb ? 0.05 : 0.5), top);
    Text1[i].Move(w * (orb ? 0.3 : 0.8), top);
  }
  Command1.Move(w * 0.45, h * 0.7, w * 0.2);
  Command2.Move(w * 0.7, h * 0.7, w * 0.2);
}

// Record 2 is what the next couple report would use; without the file, the built-in
// values.
void form14::ShowRecord(int number) {
  ShowValues(ReadSettingsOrFactory(ReadCouplePreferenceRecord, number).value_or(CouplePreferenceRecord{}).values);
}

void form14::SaveBoxes() {
  CouplePreferenceRecord record;
  ReadValues(record.values);
  WriteOperatorCouplePreferences(state_.files, record);
}

}  // namespace zephon
