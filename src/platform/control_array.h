// A control array: elements Name[first] .. Name[first + count - 1] of one kind of
// control, more added with Load. Handlers bound here get the element's index.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/control_host.h"

namespace zephon::platform {

// Elements live in a map keyed by index, so indexes may have gaps, and each sits behind its own
// pointer, so a reference from Load or operator[] stays valid when more are added. Handlers are
// kept as binder functions, which lets elements loaded later receive the same events.
template <typename T>
class ControlArray {
 public:
  ControlArray(ControlHost& host, std::string name, int count, int first_index = 0)
      : host_(host), name_(std::move(name)) {
    for (int i = first_index; i < first_index + count; ++i) Load(i);
  }
  // Throws std::out_of_range for an index without an element.
  T& operator[](int index) const {
    auto found = elements_.find(index);
    if (found == elements_.end())
      throw std::out_of_range("Elemento " + std::to_string(index) + " inesistente in " + name_);
    return *found->second;
  }
  // Worth asking before operator[] when indexes may have gaps: with 0 to 2 built and Load(5)
  // called, Count is 4, UBound is 5, and 3 and 4 have no element.
  bool Has(int index) const { return elements_.count(index) != 0; }
  int Count() const { return static_cast<int>(elements_.size()); }
  int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  // An empty array gives LBound 0 and UBound -1, so a loop from one to the other runs zero times.
  int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  // Adds element `index` (a new one copies the bound handlers); returns it.
  T& Load(int index) {
    auto& slot = elements_[index];
    // An index already loaded gives back its existing element; running the binders again is
    // limited to new ones.
    if (!slot) {
      slot = std::make_unique<T>(host_, name_, index);
      for (auto& bind : binders_) bind(*slot);
    }
    return *slot;
  }
  template <typename F>
  void ForEach(F&& f) const {
    for (auto& [index, element] : elements_) f(*element);
  }

  // The index is read once, when the handler is bound to the element, and travels in the inner
  // lambda.
  void OnClick(std::function<void(int)> h) { Bind([h](T& c) { c.OnClick([h, i = c.Index()] { h(i); }); }); }
  void OnDblClick(std::function<void(int)> h) { Bind([h](T& c) { c.OnDblClick([h, i = c.Index()] { h(i); }); }); }
  void OnChange(std::function<void(int)> h) { Bind([h](T& c) { c.OnChange([h, i = c.Index()] { h(i); }); }); }
  void OnGotFocus(std::function<void(int)> h) { Bind([h](T& c) { c.OnGotFocus([h, i = c.Index()] { h(i); }); }); }
  void OnLostFocus(std::function<void(int)> h) { Bind([h](T& c) { c.OnLostFocus([h, i = c.Index()] { h(i); }); }); }
  // The key goes through by reference, so a change made by the shared handler reaches the element
  // that raised the event.
  void OnKeyPress(std::function<void(int, int&)> h) {
    Bind([h](T& c) { c.OnKeyPress([h, i = c.Index()](int& key) { h(i, key); }); });
  }
  void OnKeyDown(std::function<void(int, int&, int)> h) {
    Bind([h](T& c) { c.OnKeyDown([h, i = c.Index()](int& key, int shift) { h(i, key, shift); }); });
  }
  void OnMouseMove(std::function<void(int, int, int, double, double)> h) {
    Bind([h](T& c) {
      c.OnMouseMove([h, i = c.Index()](int button, int shift, double x, double y) { h(i, button, shift, x, y); });
    });
  }

 private:
  // Binds the elements present now, then stores the binder so that Load can apply it to later
  // ones.
  void Bind(std::function<void(T&)> binder) {
    for (auto& [index, element] : elements_) binder(*element);
    binders_.push_back(std::move(binder));
  }
  ControlHost& host_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> elements_;
  std::vector<std::function<void(T&)>> binders_;
};

}  // namespace zephon::platform
