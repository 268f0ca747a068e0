/*
 * Keeps the places of the list window in entries_, which filling loads, deletion shortens and
 * rewriting passes on whole.
 */
#include "archives/place_list_window.h"

namespace zephon {

Form6::Form6(SystemState& state, ListFillRunner run_fill)
    : ArchiveListForm("Form6", "LEGGECIT", kPlaceListSearch, std::move(run_fill)), state_(state) {}

void Form6::FillList(const ListFillRunner& run_fill) {
  FillListFrom<PlaceListFill>(entries_, whole_, run_fill, state_);
}

// `index` counts from 0 and must name an existing entry; those after it move down by one.
void Form6::RemoveEntry(int index) { entries_.erase(entries_.begin() + index); }

void Form6::RewriteArchive() { RewritePlaceArchive(entries_); }

}  // namespace zephon
