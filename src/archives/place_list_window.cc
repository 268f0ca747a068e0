#include "archives/place_list_window.h"

namespace zephon {

Form6::Form6(SystemState& state, ListFillRunner run_fill)
    : ArchiveListForm("Form6", "LEGGECIT", kPlaceListSearch, std::move(run_fill)), state_(state) {}

void Form6::FillList(const ListFillRunner& run_fill) {
  entries_.clear();
  List1.Clear();
  whole_ = false;
  PlaceListFill fill(state_, entries_);
  run_fill([&]() -> std::optional<int> {
    const std::size_t before = entries_.size();
    const std::optional<int> percent = fill.Step();
    if (entries_.size() > before) List1.AddItem(entries_.back().line);
    return percent;
  });
  whole_ = fill.Whole();
}

void Form6::RemoveEntry(int index) { entries_.erase(entries_.begin() + index); }

void Form6::RewriteArchive() { RewritePlaceArchive(entries_); }

}  // namespace zephon
