/*
 * Builds the main menu, lays it out when the form loads and turns a click or a key press into the
 * start of one program. Both routes end in Command1_Click, which stores the program code in the
 * shared job state and then branches on the menu action of that program's table entry. Chart
 * counts and the group size also travel through the shared shell context, so they must be set
 * before EnterCharts opens the input window. The research window and the instructions borrow the
 * report channel, which is reopened after each of them.
 */
#include "shell/menu_window.h"

#include "common/confirm_exit.h"
#include "common/file_channels.h"
#include "common/number_text.h"
#include "common/program_table.h"
#include "common/text_case.h"
#include "common/window_look.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/chart_acceptance.h"
#include "shell/chart_count_dialog.h"
#include "shell/dispatch_job.h"
#include "shell/progress_window.h"
#include "shell/report_viewer.h"

namespace zephon {
namespace {

constexpr platform::Color kMenuForeColour = 0x00FFFF80;
constexpr platform::Color kPurple = 0x00C000C0;
constexpr double kHelpWidth_tw = 9165, kHelpHeight_tw = 495, kHelpLeft_tw = 300;

}  // namespace

form2::form2(ShellContext& shell) : Form("form2"), shell_(shell) {
  SetCaption("MENU");
  SetForeColor(kMenuForeColour);
  Label4.SetCaption("A 32 BIT");
  Label4.SetFont({"Times New Roman", 12, true});
  Label4.SetAutoSize(true);
  for (platform::Label* label : {&Label4, &aiuto}) label->SetTransparent(true);
  aiuto.SetCaption(kMenuStartHelp);
  if (auto tile = platform::LoadPicture("SFONDO.BMP")) Image1.SetPicture(std::move(*tile));
  Image1.SetVisible(false);
  for (int i = 0; i < kMenuButtons; ++i) Command1[i].SetCaption(kMenuButtonTexts[static_cast<std::size_t>(i)].caption);
  Command1.OnClick([this](int index) { Command1_Click(index); });
  Command1.OnMouseMove([this](int index, int, int, double, double) { Command1_MouseMove(index); });
}

void form2::Form_Load() {
  SetKeyPreview(true);
  // A program whose part is not built into the program stays unavailable.
  for (int i = 0; i < kMenuButtons; ++i) Command1[i].SetEnabled(ProgramAvailable(i + 1, shell_.services));
  // The form takes its final size first, because PlaceControls derives every button position from
  // Width() and Height().
  MoveToFullScreen(*this);
  TileBackground(Image1);
  PlaceControls();
}

void form2::PlaceControls() {
  PlaceProgramTitle(*this, Label1, 100, Label2, 900);
  Label4.SetForeColor(kPurple);
  Label4.SetTop(1400);
  CentreHorizontally(Label4, Width());
  aiuto.SetForeColor(platform::kBlack);
  const int width = static_cast<int>(Width());
  const int height = static_cast<int>(Height());
  for (int i = 0; i < kMenuButtons; ++i) {
    const TwipsRect rect = MenuButtonRect(i, width, height);
    Command1[i].Move(rect.left, rect.top, rect.width, rect.height);
  }
  // The help line starts a tenth of the form's height below the top of the last button: on a form
  // 9000 twips high, 900 twips below it. The buttons must therefore be placed before it.
  aiuto.Move(kHelpLeft_tw, Height() / 10 + Command1[kMenuButtons - 1].Top(), kHelpWidth_tw, kHelpHeight_tw);
}

void form2::Command1_MouseMove(int index) {
  aiuto.SetCaption(kMenuButtonTexts[static_cast<std::size_t>(index)].help);
}

void form2::Command1_Click(int index) {
  const int code = index + 1;
  const ProgramTraits& program = TraitsOf(code);
  // Ending is handled before the job state is touched, so this choice never stores its code as the
  // current program.
  if (program.menu == MenuAction::EndProgram) platform::EndProgram();
  auto& state = shell_.state;
  state.job.programCode = code;
  switch (program.menu) {
    case MenuAction::CountDialog: AskCountsThenEnterCharts(Command1[index].Caption()); return;
    case MenuAction::OneNatalChart:
      // A single chart needs no count dialog, so the counts and the first record number are filled
      // in here before the input window reads them.
      state.counts = {1, 0, 0, 1};
      state.job.currentRecord = 1;
      EnterCharts();
      return;
    case MenuAction::OwnWindow:
      // When no window routine is found under the program's routine, the click opens nothing,
      // though the program code has already been stored.
      if (const auto* window = FindRoutine(shell_.services.windows, program.routine)) (*window)();
      return;
    case MenuAction::ResearchWindow: ShowResearchWindow(); return;
    case MenuAction::Instructions: ShowInstructions(); return;
    case MenuAction::EndProgram: return;
  }
}

void form2::AskCountsThenEnterCharts(std::string_view title) {
  Form8 count_dialog(shell_.state);
  count_dialog.SetUpForProgram(title);
  count_dialog.ShowModal();
  const auto& counts = shell_.state.counts;
  if (counts.natalCount == 0 && counts.solarReturnCount == 0 && counts.lunarReturnCount == 0) return;
  // The count dialog keeps only the product of subjects and charts per subject.
  const ProgramTraits& program = TraitsOf(shell_.state.job.programCode);
  // The dialog object must still exist here, since its second box is read after it has closed. A
  // typed 12 gives a group size of 14; programs that ask no group size take the fixed one from
  // their table entry.
  shell_.run.countDialogChartsPerSubject =
      AsksGroupSize(program)
          ? static_cast<int>(ReadNumber(count_dialog.Text1[1].Text())) + 2
          : program.chartsPerSubject;
  EnterCharts();
}

void form2::EnterCharts() { RunInputWindow(shell_); }

// The research window takes its keyboard entry and the progress window from here; the
// report channel, which its run leaves on "tmp", has an empty "LIST" again when it closes.
void form2::ShowResearchWindow() {
  ResearchWindowRoutines routines;
  routines.enterFromKeyboard = [this] { AskCountsThenEnterCharts("Ricerca"); };
  routines.runLongJob = RunStepsInProgressWindow;
  shell_.services.showResearchWindow(routines);
  OpenReportFile(shell_.state.files);
}

// The instructions take the report channel for the viewer; an empty "LIST" is open on
// it again afterwards, as every job expects.
void form2::ShowInstructions() {
  // Leaving here keeps the report channel as it was, so only the path that shows the file has to
  // reopen it.
  if (!platform::FileExists(kInstructionsFileName)) {
    platform::MsgBox("Il file " + std::string(kInstructionsFileName) +
                     " non \xE8 nella cartella del programma: le istruzioni non sono disponibili.");
    return;
  }
  ShowReportFile(shell_.state, kInstructionsFileName, std::nullopt, false);
  OpenReportFile(shell_.state.files);
}

void form2::Form_KeyPress(int& key) {
  if (key == platform::kKeyEscape) {
    key = 0;
    ConfirmExit();
    return;
  }
  // Only visible and enabled buttons answer to a key, so the keyboard cannot start a program that
  // Form_Load has disabled. A key without a button keeps its value; a used one is set to 0.
  const std::optional<int> button = MenuButtonForKey(static_cast<char>(key), [this](int i) {
    return Command1[i].Visible() && Command1[i].Enabled();
  });
  if (!button) return;
  key = 0;
  Command1_Click(*button);
}

}  // namespace zephon
