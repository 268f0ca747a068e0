/*
 * Loads the subject archive into entries_, lets entries be removed and written back, and opens the
 * import window. The first fill and the one after an import both go through Reload, with different
 * line widths. A removed entry leaves only entries_; the archive changes when RewriteArchive
 * passes the remaining list on.
 */
#include "archives/subject_list_window.h"

#include "archives/import_window.h"
#include "platform/backend.h"

namespace zephon {
namespace {

constexpr std::size_t kOpeningWidth = kPaddedSubjectLineLength;
constexpr std::size_t kAfterImportWidth = kSubjectLineLength;

}  // namespace

Form5::Form5(SystemState& state, ListFillRunner run_fill)
    : ArchiveListForm("Form5", "LEGGENASC", kSubjectListSearch, std::move(run_fill)), state_(state) {
  Command4.OnClick([this] { Command4_Click(); });
}

void Form5::Form_Load() {
  Command4.SetCaption("&IMPORTA DATINASC");
  // Twips measured back from the right and bottom edges keep the button at a fixed distance from
  // that corner.
  Command4.Move(platform::ScreenWidthTwips() - 8000, platform::ScreenHeightTwips() - 1500, 1815, 495);
  ArchiveListForm::Form_Load();
}

void Form5::FillList(const ListFillRunner& run_fill) { Reload(run_fill, kOpeningWidth); }

void Form5::Reload(const ListFillRunner& run_fill, std::size_t width) {
  FillListFrom<SubjectListFill>(entries_, whole_, run_fill, state_, width);
}

void Form5::RemoveEntry(int index) { entries_.erase(entries_.begin() + index); }

void Form5::RewriteArchive() { RewriteSubjectArchive(entries_); }

bool Form5::HandleLetter(char letter) {
  if (letter != 'I') return false;
  ClickIfUsable(Command4);
  return true;
}

void Form5::Command4_Click() {
  form16 import_window(state_);
  import_window.ShowModal();
  // Whether or not it imported, the list is read again; deletions not yet written are
  // dropped, and listModified stays as it was.
  Reload(RunToEnd, kAfterImportWidth);
}

}  // namespace zephon
