/*
 * Gives the shared orb window the texts, layout and record of the transit graph. The base class
 * takes the settings at construction; the two overrides then carry values from a record to the
 * boxes and from the boxes to the operator's record.
 */
#include "transits/transit_preferences_window.h"

#include <array>

#include "transits/transit_preference_record.h"

namespace zephon {
namespace {

// In the order of the record's values 10 to 18; another order would name the wrong body beside an
// orb.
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
                                   .esci = {.left = 0.6, .right = 0.9, .top = 0.8},
                                   .recupero = {.left = 0.1, .right = 0.4, .top = 0.8},
                                   .visibleBoxes = kTransitPreferenceValues,
                                   .secondColumnCaptions = kBodyCaptions}) {}

void Form12::ShowRecord(int number) { ShowValues(ReadTransitPreferences(state_.files, number).values); }

// Saving goes to the operator's record whichever record was shown, so factory values on show
// become the operator's once saved.
void Form12::SaveBoxes() {
  TransitPreferenceRecord record;
  ReadValues(record.values);
  WriteOperatorTransitPreferences(state_.files, record);
}

}  // namespace zephon
