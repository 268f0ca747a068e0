// The research window "RICERCA": the operator picks the source of the subjects (a dBASE
// collection, a fixed-column file, or the keyboard) and "E&LABORA" queues them in
// "fileci" and stores one row per subject in the research database.
//
// The keyboard entry and the progress window belong to the shell, above this part: the
// menu hands them in as routines.
#pragma once

#include <functional>
#include <optional>

#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

struct ResearchWindowRoutines {
  // The count dialog titled "Ricerca" with its three questions and, when a count is not
  // 0, the input window, which queues the charts in "fileci" and sets totalCharts.
  std::function<void()> enterFromKeyboard;
  // Runs `step` in the progress window until it gives nothing, showing each percentage
  // (and letting the windows repaint) between two calls.
  std::function<void(const std::function<std::optional<int>()>& step)> runLongJob;
};

inline constexpr int kDbfSource = 0;       // "IMPORTA DA FILE DORODIZ"
inline constexpr int kRawSource = 1;       // "IMPORTA DA FILE VIDARAZAVA"
inline constexpr int kKeyboardSource = 2;  // "INSERISCI DATI DA TASTIERA"

class Form20 : public platform::Form {
 public:
  Form20(SystemState& state, ResearchWindowRoutines routines);

  platform::Label Label1{*this, "Label1"};  // "KALVIX ZEPHON"
  platform::Label Label2{*this, "Label2"};  // "PROGRAMMI DI ASTROLOGIA PROFESSIONALE"
  platform::Label Label3{*this, "Label3"};  // "PROGRAMMA RICERCA"
  platform::Frame Frame1{*this, "Frame1"};  // holds the three sources
  platform::ControlArray<platform::OptionButton> Option1{*this, "Option1", 3};  // the source
  platform::Label Label4{*this, "Label4"};  // "FILE DA LEGGERE"
  platform::TextBox Text1{*this, "Text1"};  // the path of the file to import
  platform::CommandButton Command1{*this, "Command1"};  // "&Sfoglia": the picker
  platform::Label Label5{*this, "Label5"};  // "TABELLA DEI RISULTATI"
  platform::Label Label6{*this, "Label6"};  // the table the run fills, with its database file
  platform::ControlArray<platform::CommandButton> Command2{*this, "Command2", 3};  // MENU, ELABORA, ESCI
  platform::Image Image2{*this, "Image2"};  // the background tile

  void Option1_Click(int index);
  void Command1_Click();
  void Command2_Click(int index);

 protected:
  void Form_Load() override;
  void Form_KeyPress(int& key) override;

 private:
  void PlaceControls();
  // Steps 2 to 5 of E&LABORA: the chosen source into "fileci"; false when nothing is to
  // run (the operator has been told why, unless the count dialog was left).
  bool QueueSubjects();
  void RunResearch();

  SystemState& state_;
  ResearchWindowRoutines routines_;
};

}  // namespace zephon
