/*
 * Keeps a list of texts, a parallel list of bold flags, the chosen index and the top index, shared
 * by the list box and combo box. Edits change this state first and then report it, to the peer for
 * a single insertion or removal and through Notify otherwise. User clicks and arrow keys both end
 * in SetListIndex, which fires Click.
 */
#include "platform/list_controls.h"

#include <algorithm>

#include "platform/keys.h"

namespace zephon::platform {

ListControl::ListControl(ControlHost& host, std::string name, ControlKind kind, int index)
    : Control(host, std::move(name), kind, index) {
  SetBackColor(kWhite);
}

void ListControl::AddItem(std::string_view item, int index, ItemWeight weight) {
  if (index < 0 || index > ListCount()) index = ListCount();
  items_.insert(items_.begin() + index, std::string(item));
  bold_.insert(bold_.begin() + index, weight == ItemWeight::Bold);
  // Keeps the same item chosen: with item 2 chosen, inserting at 2 makes it 3. With no choice, -1
  // stays below every valid index.
  if (list_index_ >= index) ++list_index_;
  if (ControlPeer* peer = Peer()) peer->ItemInserted(index);
}

void ListControl::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  items_.erase(items_.begin() + index);
  bold_.erase(bold_.begin() + index);
  // Removing the chosen item clears the choice without firing Click; with 3 chosen, removing 1
  // leaves 2.
  if (list_index_ == index) list_index_ = -1;
  else if (list_index_ > index) --list_index_;
  if (ControlPeer* peer = Peer()) peer->ItemRemoved(index);
}

void ListControl::Clear() {
  items_.clear();
  bold_.clear();
  list_index_ = -1;
  top_index_ = 0;
  Notify(Aspect::Items);
}

void ListControl::ReplaceItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The flags must match items_ in length, since ItemBold checks its index against the items
  // alone.
  bold_.assign(items_.size(), false);
  list_index_ = -1;
  top_index_ = 0;
  Notify(Aspect::Items);
}

const std::string& ListControl::List(int index) const {
  static const std::string kNothing;
  if (index < 0 || index >= ListCount()) return kNothing;
  return items_[static_cast<std::size_t>(index)];
}

bool ListControl::ItemBold(int index) const {
  return index >= 0 && index < ListCount() && bold_[static_cast<std::size_t>(index)];
}

void ListControl::SetList(int index, std::string_view item) {
  if (index < 0 || index >= ListCount()) return;
  items_[static_cast<std::size_t>(index)] = std::string(item);
  Notify(Aspect::Items);
}

bool ListControl::SetListIndex(int index) {
  if (index < -1 || index >= ListCount()) return false;
  // Choosing the current item again succeeds but fires no Click.
  if (index == list_index_) return true;
  list_index_ = index;
  Notify(Aspect::Selection);
  // Fired last, so a handler already reads the new choice from ListIndex and Text.
  FireClick();
  return true;
}

void ListControl::SetTopIndex(int index) {
  // The inner max keeps the upper bound at 0 for an empty list, where clamp would otherwise get -1
  // below its lower bound.
  top_index_ = std::clamp(index, 0, std::max(0, ListCount() - 1));
  Notify(Aspect::Selection);
}

bool ListControl::SelectByUser(int index) {
  if (!ClickByUser()) return false;
  return SetListIndex(index);
}

void ListControl::DefaultKeyDownAction(int key_code) {
  // With nothing chosen, -1 + 1 makes Down choose the first item.
  if (key_code == kKeyDown && list_index_ + 1 < ListCount()) SetListIndex(list_index_ + 1);
  if (key_code == kKeyUp && list_index_ > 0) SetListIndex(list_index_ - 1);
}

ListBox::ListBox(ControlHost& host, std::string name, int index)
    : ListControl(host, std::move(name), ControlKind::ListBox, index) {}

ComboBox::ComboBox(ControlHost& host, std::string name, int index)
    : ListControl(host, std::move(name), ControlKind::ComboBox, index) {}

}  // namespace zephon::platform
