// The subject list window "LEGGENASC": the subject archive one line per subject,
// searched and pruned, and the import of an old archive, after which the list is read
// again from the new archive.
#pragma once

#include <vector>

#include "archives/archive_list_form.h"

namespace zephon {

class Form5 : public ArchiveListForm {
 public:
  explicit Form5(SystemState& state, ListFillRunner run_fill = RunToEnd);

  platform::CommandButton Command4{*this, "Command4"};

 protected:
  void Form_Load() override;
  void FillList(const ListFillRunner& run_fill) override;
  bool ListIsWhole() const override { return whole_; }
  void RemoveEntry(int index) override;
  void RewriteArchive() override;
  bool HandleLetter(char letter) override;

 private:
  void Command4_Click();
  void Reload(const ListFillRunner& run_fill, std::size_t width);

  SystemState& state_;
  std::vector<SubjectListEntry> entries_;
  bool whole_ = false;
};

}  // namespace zephon
