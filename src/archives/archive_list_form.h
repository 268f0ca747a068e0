// What the place list (Form6) and the subject list (Form5) have in common: a full-screen
// window with the program's title, a list in a fixed-pitch font, and the buttons
// "&RICERCA", "E&LIMINA" and "&ESCI". The list is filled at opening; deletions stay in
// the list until "&ESCI", which then writes the archive anew, but only from a list that
// holds the whole archive: anything less would lose the records it lacks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "archives/archive_lists.h"
#include "common/system_state.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace zephon {

class ArchiveListForm : public platform::Form {
 public:
  platform::Label Label5{*this, "Label5"};
  platform::Label Label6{*this, "Label6"};
  platform::Image Image1{*this, "Image1"};
  platform::ListBox List1{*this, "List1"};
  platform::CommandButton Command1{*this, "Command1"};
  platform::CommandButton Command3{*this, "Command3"};
  platform::CommandButton Command2{*this, "Command2"};

  bool listModified = false;

 protected:
  ArchiveListForm(std::string name, std::string caption, const ListSearchTexts& search,
                  ListFillRunner run_fill);

  void Form_Load() override;
  void Form_KeyPress(int& key) override;

  // Fills List1 (and the window's own entries) from the archive through run_fill.
  virtual void FillList(const ListFillRunner& run_fill) = 0;
  // Whether the last filling read the whole archive.
  virtual bool ListIsWhole() const = 0;
  virtual void RemoveEntry(int index) = 0;
  virtual void RewriteArchive() = 0;
  // A letter of the window's own buttons; true when it was one.
  virtual bool HandleLetter(char letter) { return false; }

  // Clicks `button` for its letter when it is visible and enabled.
  static void ClickIfUsable(platform::CommandButton& button);
  // Empties List1 and `entries`, then fills both through `run_fill` with a `Fill` made
  // over `entries` (PlaceListFill, SubjectListFill): a row for each entry the fill adds,
  // none for a record it could not read, so that row i is always entries[i]. `whole`
  // says at the end whether the fill read the whole archive, and is false meanwhile, so
  // that a fill cut short by an error is never written back.
  template <typename Fill, typename Entry, typename... FillArguments>
  void FillListFrom(std::vector<Entry>& entries, bool& whole, const ListFillRunner& run_fill, SystemState& state,
                    FillArguments... arguments) {
    whole = false;
    entries.clear();
    List1.Clear();
    Fill fill(state, entries, arguments...);
    run_fill([&]() -> std::optional<int> {
      const std::size_t before = entries.size();
      const std::optional<int> percent = fill.Step();
      if (entries.size() > before) List1.AddItem(entries.back().line);
      return percent;
    });
    whole = fill.Whole();
  }
  ListFillRunner run_fill_;

 private:
  void Command1_Click();
  void Command3_Click();
  void Command2_Click();

  std::string caption_;
  ListSearchTexts search_;
};

}  // namespace zephon
