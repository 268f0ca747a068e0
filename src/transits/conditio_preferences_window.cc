#include "transits/conditio_preferences_window.h"

#include <array>

#include "common/file_channels.h"
#include "common/preference_fields.h"
#include "transits/conditio_preferences.h"

namespace zephon {
namespace {

// Hidden, with their boxes.
constexpr std::array<std::string_view, 3> kCarriedCaptions = {
    "CORREZIONE SPOSTAMENTO CASE      ", "SPAZIATURA A SINISTRA IN STAMPA  ", "GRAFICO COLORI/BIANCO E NERO     "};

}  // namespace

form13::form13(SystemState& state)
    : OrbPreferencesWindow(state, {.name = "form13",
                                   .caption = "PREFERENZE DI CONDITIO",
                                   .heading = "Preferenze del Programma Conditio",
                                   .headingTop = 0.15,
                                   .rowsPerHeight = 14,
                                   .esciLeft = 0.6,
                                   .esciRight = 0.9,
                                   .esciTop = 0.55,
                                   .recuperoLeft = 0.6,
                                   .recuperoRight = 0.9,
                                   .recuperoTop = 0.75,
                                   .visibleBoxes = kOrbBoxes,
                                   .secondColumnCaptions = kCarriedCaptions}) {}

void form13::ShowRecord(int number) {
  const PreferenceBoxTexts texts = BoxTextsFromRecord(ReadConditioPreferences(state_.files, number));
  for (int i = 0; i < kPreferenceBoxes; ++i) Text1[i].SetText(texts[static_cast<std::size_t>(i)]);
}

void form13::SaveBoxes() {
  PreferenceBoxTexts texts;
  for (int i = 0; i < kPreferenceBoxes; ++i) texts[static_cast<std::size_t>(i)] = Text1[i].Text();
  WriteOperatorPreferences(state_.files, RecordFromBoxTexts(texts), kConditioPreferenceFileName,
                           kShippedConditioPreferences);
}

}  // namespace zephon
