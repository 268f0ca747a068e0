/*
 * Gives the shared orb preferences window this search's texts, layout and storage. Showing goes
 * from record to box texts to boxes, and saving takes the same path backwards.
 */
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

// The base window is built entirely from this description; the two overrides below add where the
// values come from and go to.
form13::form13(SystemState& state)
    : OrbPreferencesWindow(state, {.name = "form13",
                                   .caption = "PREFERENZE DI CONDITIO",
                                   .heading = "Preferenze del Programma Conditio",
                                   .headingTop = 0.15,
                                   .rowsPerHeight = 14,
                                   .esci = {.left = 0.6, .right = 0.9, .top = 0.55},
                                   .recupero = {.left = 0.6, .right = 0.9, .top = 0.75},
                                   .visibleBoxes = kOrbBoxes,
                                   .secondColumnCaptions = kCarriedCaptions}) {}

// Reads through the same function as the search, so the boxes show the values, fallbacks included,
// that a search would use.
void form13::ShowRecord(int number) { ShowTexts(BoxTextsFromRecord(ReadConditioPreferences(state_.files, number))); }

void form13::SaveBoxes() {
  // The texts cover the hidden boxes as well, so the three carried values go back into the record
  // with the orbs.
  PreferenceBoxTexts texts;
  ReadTexts(texts);
  WriteOperatorPreferences(state_.files, RecordFromBoxTexts(texts), kConditioPreferenceFileName,
                           kShippedConditioPreferences);
}

}  // namespace zephon
