/*
 * Runs the program's first window, which prepares the shared state before the menu can be opened.
 * Form_Load sets up the printer choices and the report file, places the controls and reads the
 * settings and preferences into shell_.state, which the menu then receives through the same
 * shell_. Where a settings, preference, printer or summer time file cannot be used, TellMissing
 * says what follows from it and loading goes on.
 */
#include "shell/startup_window.h"

#include "common/confirm_exit.h"
#include "common/file_channels.h"
#include "common/preference_record.h"
#include "common/printer_choice.h"
#include "common/startup_settings.h"
#include "common/window_look.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "shell/dispatch_job.h"
#include "shell/menu_window.h"

namespace zephon {
namespace {

constexpr platform::Color kPurple = platform::Rgb(192, 0, 192);
constexpr platform::Color kLightGrey = platform::Rgb(192, 192, 192);
constexpr std::string_view kNotice =
    "Gli aggiornamenti dei programmi si scaricano dal sito del distributore";

void TellMissing(std::string_view file, std::string_view consequence) {
  // The accented letter is written as its single Windows-1252 byte. The blank after it matters: a
  // hex escape takes in every hex digit that follows, and the "d" of the next word is one.
  platform::MsgBox("Il file " + std::string(file) + " manca o \xE8 danneggiato: " + std::string(consequence),
                   platform::MessageButtons::Ok, platform::MessageIcon::Exclamation);
}

std::optional<PreferenceRecord> ReadStartupPreferences(platform::FileChannels& files) {
  constexpr std::string_view kProgramValues = "si usano le preferenze di fabbrica del programma.";
  try {
    // The only outcome without a message. Without this record the operator is told which values
    // take its place, and a read error at either record ends in the catch below.
    if (auto operator_record = ReadPreferenceRecord(files, kOperatorSettingsRecord)) return operator_record;
    auto factory = ReadPreferenceRecord(files, kFactorySettingsRecord);
    TellMissing(kPreferenceFileName, factory ? "si usano le preferenze di fabbrica del file." : kProgramValues);
    return factory;
  } catch (const platform::FileError&) {
    TellMissing(kPreferenceFileName, kProgramValues);
    return std::nullopt;
  }
}

}  // namespace

Form1::Form1(ShellContext& shell) : Form("Form1"), shell_(shell) {
  SetCaption("ZEPHON");
  SetBackColor(kLightGrey);
  Label4.SetCaption("A 32 BIT");
  Label4.SetFont({"Times New Roman", 36, true});
  Label3.SetCaption(kNotice);
  Label3.SetFont({"Times New Roman", 9.6, true});
  for (platform::Label* label : {&Label4, &Label3}) {
    label->SetTransparent(true);
    label->SetAutoSize(true);
  }
  Image2.SetVisible(false);
  Image1.SetStretch(true);
  Command1.SetCaption("&OK");
  Command2.SetCaption("&ESCI");
  Command1.OnClick([this] { Command1_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
}

void Form1::Form_Load() {
  SetKeyPreview(true);
  auto& files = shell_.state.files;
  files.Close(kReportChannel);
  PreparePrinterChoices();
  OpenReportFile(shell_.state.files);
  MoveToFullScreen(*this);
  // The picture has to be in Image2 before TileBackground uses it. If it cannot be loaded, Image2
  // simply stays without one and no message appears.
  if (auto tile = platform::LoadPicture(kBackgroundTileName)) Image2.SetPicture(std::move(*tile));
  TileBackground(Image2);
  PlaceControls();
  ReadStartupSettings();
  LoadStartupPreferences();
  if (!platform::FileExists(kSummerTimeFileName))
    TellMissing(kSummerTimeFileName, "l'ora legale non sar\xE0 tolta dalle ore di nascita.");
}

void Form1::PlaceControls() {
  PlaceProgramTitle(*this, Label1, 100, Label2, 900);
  Label4.SetForeColor(kPurple);
  Label4.SetTop(1200);
  CentreHorizontally(Label4, Width());
  Label3.SetTop(Height() - 1500);
  CentreHorizontally(Label3, Width());
  Command1.Move(Width() - 1500, Height() - 1000);
  Command2.Move(Width() - 2500, Height() - 1000);
  const double screen_w = platform::ScreenWidthTwips();
  const double screen_h = platform::ScreenHeightTwips();
  // Puts the picture in the middle half of the screen: on 16000 by 12000 twips it starts at 4000,
  // 3000 and measures 8000 by 6000. Image1 is set to stretch, so the picture takes the size of
  // this box.
  Image1.Move(screen_w / 4, screen_h / 4, screen_w / 2, screen_h / 2);
  if (auto picture = platform::LoadPicture(kStartupPictureName)) Image1.SetPicture(std::move(*picture));
}

void Form1::ReadStartupSettings() {
  const std::optional<std::string> first_value = ReadStartupFirstValue(shell_.state.files);
  if (!first_value) TellMissing(kStartupSettingsName, "l'avviso degli aggiornamenti non sar\xE0 mostrato.");
  // Without a first value the notice stays hidden, and the test on the left keeps the empty
  // optional from being read.
  Label3.SetVisible(first_value && StartupNoticeShown(*first_value));
}

// The operator's record 2; without it the factory record 1; without either the
// program's own factory values, so the run always has orbs to work with.
void Form1::LoadStartupPreferences() {
  const std::optional<PreferenceRecord> record = ReadStartupPreferences(shell_.state.files);
  // Reached after a failed read too, because ReadStartupPreferences catches the file error and
  // returns nothing.
  shell_.state.files.Close(kPreferenceChannel);
  // An empty PreferenceRecord stands for the program's own values. The preferences held so far are
  // passed in as well, before the result replaces them.
  shell_.state.preferences = PreferencesFromRecord(record.value_or(PreferenceRecord{}), shell_.state.preferences);
}

void Form1::PreparePrinterChoices() {
  try {
    InitPrinterSettingsFile(shell_.state.files, platform::PrinterNames());
  } catch (const platform::FileError&) {
    // The failure may have come after the channel was opened, so it is closed here before the
    // start goes on.
    shell_.state.files.Close(kPrinterChoiceChannel);
    TellMissing(kPrinterChoiceFileName, "le stampanti andranno scelte nelle preferenze.");
  }
}

void Form1::Command1_Click() {
  form2 menu(shell_);
  // Returns only when the menu has closed. The menu is a local object, so each click on OK starts
  // with a fresh one.
  menu.ShowModal();
}

void Form1::Command2_Click() { platform::EndProgram(); }

void Form1::Form_KeyPress(int& key) {
  if (key == platform::kKeyEscape) {
    key = 0;
    ConfirmExit();
    return;
  }
  for (platform::CommandButton* button : {&Command1, &Command2}) {
    // The letters come from the captions, O from "&OK" and E from "&ESCI", so a changed caption
    // changes its key. A button that is not usable is passed over.
    if (button->IsUsable() && platform::IsAcceleratorKey(button->Caption(), key)) {
      // Cleared before the click, because FireClick on OK does not come back until the menu has
      // closed.
      key = 0;
      button->FireClick();
      return;
    }
  }
}

}  // namespace zephon
