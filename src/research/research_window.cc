/*
 * Lays out the form and takes a batch from its source to the stored rows. The run button first
 * calls QueueSubjects, which lets one import or the keyboard routine queue the charts, and goes on
 * to RunResearch only when that returns true. The two pass nothing directly: the queued records
 * and the counts in state_ carry the subjects. RunResearch then owns a ResearchRun for as long as
 * it lasts, feeds it to the progress routine in short slices and tells the result in one message.
 */
#include "research/research_window.h"

#include <chrono>

#include "common/confirm_exit.h"
#include "common/text_case.h"
#include "platform/dialogs.h"
#include "platform/folder_lists.h"
#include "platform/picture.h"
#include "research/dbf_import.h"
#include "research/research_file_picker.h"
#include "research/raw_import.h"
#include "research/research_run.h"
#include "research/research_settings.h"
#include "common/file_picker.h"
#include "common/window_look.h"

namespace zephon {
namespace {

constexpr double kFrameWidth_tw = 4455, kFrameHeight_tw = 2415;
constexpr double kOptionWidth_tw = 3015, kOptionHeight_tw = 375;
constexpr double kFieldWidth_tw = 5895, kFieldHeight_tw = 285;
constexpr double kBrowseWidth_tw = 975, kBrowseHeight_tw = 375;
constexpr double kButtonWidth_tw = 1575, kButtonHeight_tw = 615, kButtonGap_tw = 167;

// Indexed by the three source constants and by the index of Option1, so the order must agree with
// both.
constexpr const char* kSourceCaptions[3] = {"IMPORTA DA FILE DORODIZ", "IMPORTA DA FILE VIDARAZAVA",
                                            "INSERISCI DATI DA TASTIERA"};
constexpr const char* kButtonCaptions[3] = {"&MENU", "E&LABORA", "&ESCI"};
constexpr int kMenuButton = 0, kRunButton = 1, kExitButton = 2;

// The ending each file option reads (tested on the last three letters, with or without a
// dot before them), and what it is, as the operator is told.
constexpr const char* kSourceEndings[2] = {"DBF", "RAW"};
constexpr const char* kSourceFiles[2] = {".DBF (dBASE III+)", ".RAW (a colonne fisse)"};

// Why E&LABORA reads no file with the file option `chosen`: the file field is empty, or
// the file's ending is not the one the option reads.
std::string FileMismatch(const std::string& path, int chosen) {
  if (path.empty()) return "Scrivere nel campo \"FILE DA LEGGERE\" il file da importare, o sceglierlo con \"Sfoglia\".";
  // `chosen` must be one of the two file sources, as the tables of endings and file kinds have two
  // entries. With the DBF option and a path DATI.RAW, `other` is kRawSource, its ending matches
  // and the message adds which option to choose; a path with neither ending gets the first
  // sentence alone.
  const int other = chosen == kDbfSource ? kRawSource : kDbfSource;
  std::string refusal = "Il file " + path + " non \xe8 stato letto: \"" + kSourceCaptions[chosen] +
                        "\" legge i file " + kSourceFiles[chosen] + ".";
  if (PathHasEnding(path, {kSourceEndings[other]}))
    refusal += std::string(" Per questo file scegliere \"") + kSourceCaptions[other] + "\".";
  return refusal;
}

// The characters typed in `box` that the program's text cannot hold as typed (UTF-8).
std::string UnwritableCharacters(const platform::TextBox& box) {
  const std::string& lost = box.LostCharacters();
  const std::string& folded = box.FoldedSigns();
  return lost + (lost.empty() || folded.empty() ? "" : " ") + folded;
}

}  // namespace

Form20::Form20(SystemState& state, ResearchWindowRoutines routines)
    : Form("Form20"), state_(state), routines_(std::move(routines)) {
  SetCaption("RICERCA");
  for (int i = 0; i < 3; ++i) {
    Option1[i].SetContainer(Frame1);
    Option1[i].SetCaption(kSourceCaptions[i]);
    Command2[i].SetCaption(kButtonCaptions[i]);
  }
  // Set before the click handlers are attached below, so it does not run Option1_Click.
  Option1[kDbfSource].SetValue(true);
  Label3.SetCaption("PROGRAMMA RICERCA");
  Label4.SetCaption("FILE DA LEGGERE");
  Label5.SetCaption("TABELLA DEI RISULTATI");
  Command1.SetCaption("&Sfoglia");
  if (auto tile = platform::LoadPicture("SFONDO.BMP")) Image2.SetPicture(std::move(*tile));
  Image2.SetVisible(false);
  Option1.OnClick([this](int index) { Option1_Click(index); });
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this](int index) { Command2_Click(index); });
}

void Form20::Form_Load() {
  SetKeyPreview(true);
  // Must come before PlaceControls, which works out its positions from the form's width and
  // height.
  MoveToFullScreen(*this);
  Label6.SetCaption(ResearchTableText());
  PlaceControls();
  TileBackground(Image2);
}

void Form20::PlaceControls() {
  const double width = Width();
  const double height = Height();
  PlaceProgramTitle(*this, Label1, 0.045 * height, Label2, 0.14 * height);
  Label3.SetFont({"Times New Roman", 14.4, true, false, false});
  // Autosize has to be on before the positions are worked out: the file row uses Label4.Width(),
  // and Label3 is centred by its own width.
  for (platform::Label* label : {&Label3, &Label4, &Label5, &Label6}) {
    label->SetTransparent(true);
    label->SetAutoSize(true);
  }
  Label3.SetTop(0.17 * height);
  CentreHorizontally(Label3, width);

  Frame1.Move((width - kFrameWidth_tw) / 2, 0.27 * height, kFrameWidth_tw, kFrameHeight_tw);
  for (int i = 0; i < 3; ++i) Option1[i].Move(200, 500 + 500 * i, kOptionWidth_tw, kOptionHeight_tw);

  // With a width of 12000 and a Label4 of 1500, the row starts at (12000 - 8370) / 2 - 700 = 1115,
  // the field at 1115 + 1500 + 750 = 3365 and the browse button at 3365 + 5895 = 9260.
  const double file_row_left = (width - (kFieldWidth_tw + Label4.Width() + kBrowseWidth_tw)) / 2 - 700;
  const double field_left = file_row_left + Label4.Width() + 750;
  Label4.Move(file_row_left, 0.66 * height);
  Text1.Move(field_left, 0.66 * height, kFieldWidth_tw, kFieldHeight_tw);
  Command1.Move(field_left + kFieldWidth_tw, 0.66 * height, kBrowseWidth_tw, kBrowseHeight_tw);
  Label5.Move(file_row_left, 0.72 * height);
  Label6.Move(field_left, 0.72 * height);

  const double first_button_left = width / 2 - 1.5 * kButtonWidth_tw - 330;
  for (int i = 0; i < 3; ++i)
    Command2[i].Move(first_button_left + i * (kButtonWidth_tw + kButtonGap_tw), 0.8 * height, kButtonWidth_tw,
                     kButtonHeight_tw);
}

void Form20::Form_KeyPress(int& key) {
  if (key != platform::kKeyEscape) return;
  // key is a reference, so the caller gets 0 back in place of Escape.
  key = 0;
  ConfirmExit();
}

void Form20::Option1_Click(int index) {
  const bool keyboard = index == kKeyboardSource && Option1[kKeyboardSource].Value();
  // The field is disabled but not emptied, so a path typed earlier is still there when a file
  // source is chosen again.
  Text1.SetEnabled(!keyboard);
  Command1.SetEnabled(!keyboard);
}

void Form20::Command1_Click() {
  // Any source but the DBF one gives "*.RAW"; the keyboard source does not get here by a click,
  // since Option1_Click disables the button.
  form21 picker(Option1[kDbfSource].Value() ? "*.DBF" : "*.RAW", TrimBlanks(Text1.Text()),
                [this](const std::string& path) { Text1.SetText(path); });
  picker.ShowModal();
}

void Form20::Command2_Click(int index) {
  state_.research.familyGroup = 0;
  switch (index) {
    case kMenuButton: Unload(); return;
    case kRunButton:
      if (QueueSubjects()) RunResearch();
      return;
    case kExitButton: ConfirmExit(); return;
    default: return;
  }
}

bool Form20::QueueSubjects() {
  ChartCounts& counts = state_.counts;
  // Cleared first, so that a count left by an earlier batch cannot make the last line return true.
  counts.totalCharts = 0;
  const std::string path = TrimBlanks(Text1.Text());
  if (!Option1[kKeyboardSource].Value() && !UnwritableCharacters(Text1).empty()) {
    // The box holds "?" (or a plain sign) where a typed letter was: no file of that path.
    platform::TellNameNotWritable("Il file " + path, UnwritableCharacters(Text1));
    return false;
  }
  std::optional<std::string> refusal;
  // An import needs both its option and its ending. A file option with an empty path or another
  // ending falls through to the last branch, where FileMismatch words the reason.
  if (Option1[kDbfSource].Value() && PathHasEnding(path, {kSourceEndings[kDbfSource]})) {
    refusal = ImportDbfBirthFile(state_, path);
  } else if (Option1[kRawSource].Value() && PathHasEnding(path, {kSourceEndings[kRawSource]})) {
    refusal = ImportRawBirthFile(state_, path);
  } else if (Option1[kKeyboardSource].Value()) {
    routines_.enterFromKeyboard();
    // With all three counts at 0 no chart was asked for, and the method returns without a message
    // of its own.
    if (counts.natalCount == 0 && counts.solarReturnCount == 0 && counts.lunarReturnCount == 0) return false;
  } else {
    refusal = FileMismatch(path, Option1[kDbfSource].Value() ? kDbfSource : kRawSource);
  }
  if (refusal) {
    platform::MsgBox(*refusal);
    return false;
  }
  return counts.totalCharts > 0;
}

void Form20::RunResearch() {
  // Its constructor adds the end hook and its destructor removes it, so the exit question knows of
  // the run only until this method returns.
  ResearchRun run(state_);
  if (const std::optional<std::string> refusal = run.Start()) {
    platform::MsgBox(*refusal);
    return;
  }
  // As many subjects between two repaints as fit in a twenty-fifth of a second: showing
  // the progress after each one would take longer than the subjects themselves.
  const auto step = [&run]() -> std::optional<int> {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(40);
    std::optional<int> percent;
    // The test comes after the step, so each call runs at least one subject even when that one
    // takes longer than the 40 ms. At 4 ms a subject a call runs about ten. An empty percent ends
    // the loop at once and is handed on as the end of the job.
    do {
      percent = run.Step();
    } while (percent && std::chrono::steady_clock::now() < until);
    return percent;
  };
  // Without subjects the progress window is left out, but the summary is still shown, with 0 su 0.
  if (run.subjectCount() > 0) routines_.runLongJob(step);
  std::string told = run.Summary();
  if (const std::optional<std::string> report = run.Report()) told += "\n\n" + *report;
  platform::MsgBox(told);
}

}  // namespace zephon
