/*
 * Runs a window that lists an archive and lets the operator search it, delete rows and leave.
 * Form_Load lays out the controls and fills the list through the runner given to the constructor;
 * buttons and letter keys then lead to the same click handlers. Deletions touch only the list and
 * its entries until the window is left, when listModified and ListIsWhole decide whether the
 * archive is rewritten.
 */
#include "archives/archive_list_form.h"

#include "common/confirm_exit.h"
#include "common/text_case.h"
#include "common/window_look.h"
#include "platform/backend.h"
#include "platform/dialogs.h"

namespace zephon {
namespace {

constexpr double kButtonWidth = 1815;
constexpr double kButtonHeight = 495;

}  // namespace

ArchiveListForm::ArchiveListForm(std::string name, std::string caption, const ListSearchTexts& search,
                                 ListFillRunner run_fill)
    : Form(std::move(name)), run_fill_(std::move(run_fill)), caption_(std::move(caption)), search_(search) {
  Command1.OnClick([this] { Command1_Click(); });
  Command3.OnClick([this] { Command3_Click(); });
  Command2.OnClick([this] { Command2_Click(); });
}

void ArchiveListForm::Form_Load() {
  const double screen_width = platform::ScreenWidthTwips();
  const double screen_height = platform::ScreenHeightTwips();
  SetCaption(caption_);
  SetKeyPreview(true);
  Move(0, 0, screen_width, screen_height - 400);
  listModified = false;

  PlaceProgramTitle(*this, Label5, 100, Label6, 900);
  Image1.SetVisible(false);
  Image1.SetPicture(MakeBackgroundTile());
  TileBackground(Image1);

  Command1.SetCaption("&RICERCA");
  Command3.SetCaption("E&LIMINA");
  Command2.SetCaption("&ESCI");
  // Buttons stand 2000 twips apart and are 1815 wide, leaving gaps of 185. The list ends at screen
  // height less 2000, 500 above them.
  const double buttons_top = screen_height - 1500;
  Command1.Move(screen_width - 6000, buttons_top, kButtonWidth, kButtonHeight);
  Command3.Move(screen_width - 4000, buttons_top, kButtonWidth, kButtonHeight);
  Command2.Move(screen_width - 2000, buttons_top, kButtonWidth, kButtonHeight);

  // 100 twips from either side of the window's inside, which is narrower than the screen.
  List1.Move(100, 1500, AreaWidthTwips() - 200, screen_height - 3500);
  List1.SetFontName("Courier New");
  List1.SetFontSize(8.4);
  List1.SetFontBold(false);
  FillList(run_fill_);
}

// Setting `key` to 0 consumes the keystroke; a letter that HandleLetter also declines keeps its
// value and passes on.
void ArchiveListForm::Form_KeyPress(int& key) {
  if (key == platform::kKeyEscape) {
    key = 0;
    ConfirmExit();
    return;
  }
  const char letter = UpperCase1252(static_cast<char>(key & 0xFF));
  if (letter == 'R') {
    ClickIfUsable(Command1);
  } else if (letter == 'E') {
    ClickIfUsable(Command2);
  } else if (letter == 'L') {
    ClickIfUsable(Command3);
  } else if (!HandleLetter(letter)) {
    return;
  }
  key = 0;
}

void ArchiveListForm::ClickIfUsable(platform::CommandButton& button) {
  if (button.IsUsable()) button.FireClick();
}

void ArchiveListForm::Command1_Click() {
  SearchList(List1.Items(), search_, [this](int index) { List1.SetListIndex(index); });
}

void ArchiveListForm::Command3_Click() {
  listModified = true;
  const int selected = List1.ListIndex();
  if (selected < 0) return;
  // The index is read before the removal and then serves for both the row and its entry, so the
  // two must stay in the same order.
  List1.RemoveItem(selected);  // nothing stays chosen
  RemoveEntry(selected);
}

// A list read only in part is never written back, since that would drop the records it lacks; the
// operator is told and the window closes. If the rewrite throws, the early return skips Unload and
// listModified stays set, so leaving again retries it.
void ArchiveListForm::Command2_Click() {
  if (listModified && !ListIsWhole()) {
    platform::MsgBox(
        "L'archivio non \xE8 stato letto per intero: le eliminazioni non vengono salvate e "
        "l'archivio resta com'era.");
  } else if (listModified) {
    try {
      RewriteArchive();
    } catch (const std::exception& error) {
      // The archive stays as it was; the window stays open so nothing is lost.
      platform::MsgBox(error.what());
      return;
    }
  }
  Unload();
}

}  // namespace zephon
