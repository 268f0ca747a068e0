/*
 * Shows a report in a list window and lets the operator search, save or print it. ShowReportFile
 * loads the window, reads the file and passes each line to AddReportLine before the window is
 * shown modally. Each line is held twice: lines_ keeps the raw text for printing and saving, and
 * List1 holds the displayed text, which the search uses. The buttons and the letter keys lead to
 * the same click handlers.
 */
#include "shell/report_viewer.h"

#include <cmath>

#include "common/confirm_exit.h"
#include "common/save_file_name.h"
#include "common/file_channels.h"
#include "common/window_look.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "shell/printed_report.h"

namespace zephon {
namespace {

constexpr double kTitleTop_tw = 100, kSubtitleTop_tw = 900;
constexpr double kListWidth_tw = 8800, kListTop_tw = 1300, kListHeightShortfall_tw = 2500;
constexpr double kButtonRowFromBottom_tw = 600;
constexpr int kButtonSlots = 6;

const platform::Font kListFont{"Courier New", 8.4, false, false, false};
const platform::Font kButtonFont{"MS Sans Serif", 7.8, false, false, false};
const platform::Font kPrintSymbolFont{"Wingdings", 18, false, false, false};

}  // namespace

Form9::Form9(SystemState& state) : platform::Form("Form9"), state_(state) {
  SetCaption("VALORI");
  SetBackColor(kWindowGrey);
  Image1.SetVisible(false);
  Image1.SetPicture(MakeBackgroundTile());
  List1.SetFont(kListFont);
  Command1.SetCaption("?");
  Command1.SetFont(kPrintSymbolFont);
  Command4.SetCaption("&TROVA");
  Command5.SetCaption("&FILE");
  Command2.SetCaption("&CONTINUA");
  Command3.SetCaption("&ESCI");
  for (platform::CommandButton* button : {&Command4, &Command5, &Command2, &Command3}) {
    button->SetFont(kButtonFont);
  }
  Command1.OnClick([this] { Command1_Click(); });
  Command4.OnClick([this] { Command4_Click(); });
  Command5.OnClick([this] { Command5_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
  Command3.OnClick([this] { Command3_Click(); });
}

void Form9::Form_Load() {
  SetKeyPreview(true);
  MoveToFullScreen(*this);
  TileBackground(Image1);
  PlaceProgramTitle(*this, Label1, kTitleTop_tw, Label2, kSubtitleTop_tw);
  List1.Move((Width() - kListWidth_tw) / 2, kListTop_tw, kListWidth_tw,
             Height() - kListHeightShortfall_tw);
  const double inner_width = AreaWidthTwips();
  const double top = AreaHeightTwips() - kButtonRowFromBottom_tw;
  const double half_button = std::floor(Command1.Width() / 2);
  platform::CommandButton* row[] = {&Command1, &Command4, &Command5, &Command2, &Command3};
  for (int k = 1; k <= 5; ++k) {
    // Five buttons centred on the inner borders of six equal slots. With an inner width of 12000
    // the centres lie at 2000, 4000, 6000, 8000 and 10000, and half a button is taken off to get
    // the left edge. All take the width of Command1, so that one half width serves for the whole
    // row.
    row[k - 1]->Move(k * inner_width / kButtonSlots - half_button, top, Command1.Width());
  }
}

void Form9::ShowTitles(const ReportViewerTitles& titles) {
  Label1.SetCaption(titles.title);
  Label2.SetCaption(titles.subtitle);
  // Centred again, because Form_Load placed the labels for the captions they had then.
  CentreHorizontally(Label1, Width());
  CentreHorizontally(Label2, Width());
}

void Form9::AddReportLine(std::string_view line) {
  // The raw line is kept beside the shown one because the marks cannot be recovered from List1,
  // where they have become blanks.
  lines_.emplace_back(line);
  const ShownReportLine shown = ShownLine(line);
  List1.AddItem(shown.text, -1, shown.bold ? platform::ItemWeight::Bold : platform::ItemWeight::Regular);
}

void Form9::Command1_Click() {
  // A record set through SetTitleRecord wins; otherwise the record that is current at the moment
  // of the click is used, not the one current when the viewer opened.
  PrintReport(state_, lines_, titleRecord_.value_or(state_.job.currentRecord));
}

void Form9::Command4_Click() {
  const std::string key = platform::InputBox("Testo da ricercare:", "Funzione ricerca testo:");
  bool found = false;
  // Searches the displayed text, so a "++" mark at the start of a line is not found. Each further
  // search starts on the line after the last hit, so a line holding the text twice is offered
  // once: after a hit on entry 4 it goes on from entry 5.
  for (auto at = FindLineHolding(List1.Items(), key, 0); at; at = FindLineHolding(List1.Items(), key, *at + 1)) {
    found = true;
    List1.SetListIndex(static_cast<int>(*at));
    const auto answer = platform::MsgBox("Testo trovato: " + List1.List(static_cast<int>(*at)),
                                         platform::MessageButtons::RetryCancel,
                                         platform::MessageIcon::None, "Ricerca testo");
    if (answer != platform::MessageAnswer::Retry) break;
  }
  // Also shown for an empty key, which FindLineHolding never finds. When Retry runs past the last
  // hit, found is already true and the search ends without a message.
  if (!found) platform::MsgBox("Condizione non trovata");
}

void Form9::Command5_Click() {
  const std::optional<std::string> subject = SubjectNameOfReport(lines_);
  // A report without a subject line has no name to propose, so the button does nothing.
  if (!subject) return;
  const std::optional<std::string> file_name = ChooseSaveFileName(
      *subject, kSavedReportExtension, kDefaultReportBaseName, state_.protectedFiles);
  if (!file_name) return;
  try {
    WriteSavedReport(state_.files, *file_name, lines_);
  } catch (const platform::FileError& error) {
    platform::MsgBox("Impossibile salvare il file " + *file_name + ": " + error.what(),
                     platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    return;
  }
  TellWhereTheFileWent("Rapporto salvato", *file_name);
}

void Form9::Command2_Click() {
  Hide();
  Unload();
}

// Ends the program at once, whereas the Escape key goes through ConfirmExit.
void Form9::Command3_Click() { platform::EndProgram(); }

void Form9::Form_KeyPress(int& key) {
  if (key == platform::kKeyEscape) {
    key = 0;
    ConfirmExit();
    return;
  }
  // The letters are listed here because the caption of Command1 is "?", which offers none; S
  // stands for it.
  const std::pair<char, platform::CommandButton*> letters[] = {
      {'S', &Command1}, {'C', &Command2}, {'E', &Command3}, {'T', &Command4}, {'F', &Command5}};
  ClickButtonOfLetter(key, letters);
}

void ShowReportFile(SystemState& state, std::string_view file_name, std::optional<int> title_record,
                    bool allow_saving, const std::optional<ReportViewerTitles>& titles) {
  Form9 viewer(state);
  viewer.Load();
  // Load has to come first: Form_Load writes the program's title and subtitle and would overwrite
  // these.
  if (titles) viewer.ShowTitles(*titles);
  if (title_record) viewer.SetTitleRecord(*title_record);
  viewer.Command5.SetEnabled(allow_saving);
  // The report may still be open on this channel from being written, so it is closed before the
  // channel is opened for reading.
  state.files.Close(kReportChannel);
  try {
    state.files.Open(kReportChannel, file_name, platform::OpenMode::Input);
  } catch (const platform::FileError& error) {
    platform::MsgBox(error.what(), platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
    return;
  }
  for (const std::string& line : ReadReportLines(state.files, kReportChannel)) viewer.AddReportLine(line);
  viewer.ShowModal();
  // Reached only after the viewer has been shown and closed; the return after a failed opening
  // leaves these titles as they are.
  state.chartWindow.printedPairTitles.reset();
}

}  // namespace zephon
