// The place list window "LEGGECIT": the place archive one line per place, searched and
// pruned; "&ESCI" after a deletion writes the remaining places back as they were stored.
#pragma once

#include <vector>

#include "archives/archive_list_form.h"

namespace zephon {

class Form6 : public ArchiveListForm {
 public:
  explicit Form6(SystemState& state, ListFillRunner run_fill = RunToEnd);

 protected:
  void FillList(const ListFillRunner& run_fill) override;
  bool ListIsWhole() const override { return whole_; }
  void RemoveEntry(int index) override;
  void RewriteArchive() override;

 private:
  SystemState& state_;
  std::vector<PlaceListEntry> entries_;
  bool whole_ = false;
};

}  // namespace zephon
