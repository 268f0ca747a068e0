// The list shared by list boxes, combo boxes and the folder and file lists
// (folder_lists.h), and the list box and the combo box themselves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"

namespace zephon::platform {

// How a list item is written.
enum class ItemWeight { Regular, Bold };

class ListControl : public Control {
 public:
  ListControl(ControlHost& host, std::string name, ControlKind kind, int index);
  // Adds at `index` (-1: at the end), bold when `weight` says so.
  void AddItem(std::string_view item, int index = -1, ItemWeight weight = ItemWeight::Regular);
  // Ignores an index outside the list.
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return static_cast<int>(items_.size()); }
  // The item at `index`; "" outside the list.
  const std::string& List(int index) const;
  void SetList(int index, std::string_view item);
  const std::vector<std::string>& Items() const { return items_; }
  // Whether the item at `index` shows in bold; false outside the list.
  bool ItemBold(int index) const;
  // -1: nothing chosen. Choosing another item fires Click; an index outside the list
  // is refused (returns false).
  int ListIndex() const { return list_index_; }
  bool SetListIndex(int index);
  // The chosen item's text, "" when none.
  const std::string& Text() const { return List(list_index_); }
  // First item shown at the top of a list box.
  int TopIndex() const { return top_index_; }
  void SetTopIndex(int index);

  // The operator chooses item `index` (a click on it).
  bool SelectByUser(int index);
  void DefaultKeyDownAction(int key_code) override;

 protected:
  void ActByUser() override {}
  // Replaces every item at once (folder and file lists); the choice is cleared.
  void ReplaceItems(std::vector<std::string> items);

 private:
  std::vector<std::string> items_;
  std::vector<bool> bold_;  // beside items_
  int list_index_ = -1;
  int top_index_ = 0;
};

class ListBox : public ListControl {
 public:
  ListBox(ControlHost& host, std::string name, int index = -1);
};

// A drop-down list: the operator chooses among the items, and cannot type.
class ComboBox : public ListControl {
 public:
  ComboBox(ControlHost& host, std::string name, int index = -1);
};

}  // namespace zephon::platform
