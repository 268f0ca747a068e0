#include "transits/transit_preferences_window.h"

#include <array>

#include "common/preference_fields.h"
#include "transits/transit_preference_record.h"

namespace zephon {
namespace {

constexpr std::array<std::string_view, 9> kBodyCaptions = {
    "SOLE                   ", "MERCURIO               ", "VENERE                 ",
    "MARTE                  ", "GIOVE                  ", "SATURNO                ",
    "URANO                  ", "NETTUNO                ", "PLUTONE                "};

}  // namespace

Form12::Form12(SystemState& state)
    : OrbPreferencesWindow(state, {.name = "Form12",
                                   .caption = "PREFERENZE TRANSITI",
                                   .heading = "Preferenze del Programma Transiti",
                                   .headingTop = 0.75,
                                   .rowsPerHeight = 16,
                                   .esciLeft = 0.6,
                                   .esciRight = 0.9,
                                   .esciTop = 0.8,
                                   .recuperoLeft = 0.1,
                                   .recuperoRight = 0.4,
                                   .recuperoTop = 0.8,
                                   .visibleBoxes = kTransitPreferenceValues,
                                   .secondColumnCaptions = kBodyCaptions}) {}

void Form12::ShowRecord(int number) {
  const TransitPreferenceRecord record = ReadTransitPreferences(state_.files, number);
  for (int i = 0; i < Text1.Count(); ++i) Text1[i].SetText(PreferenceValueText(record.values[static_cast<std::size_t>(i)]));
}

void Form12::SaveBoxes() {
  TransitPreferenceRecord record;
  for (int i = 0; i < Text1.Count(); ++i) record.values[static_cast<std::size_t>(i)] = ReadPreferenceValue(Text1[i].Text());
  WriteOperatorTransitPreferences(state_.files, record);
}

}  // namespace zephon
