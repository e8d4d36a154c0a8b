#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Ref.h"

namespace vg {

// The enabled components of one kind, in the order they were enabled (cameras, terrains, video players).
// Components add themselves when enabled and leave when disabled; ones that died without being disabled
// (a scene torn down) drop out when the list is read.
template <class T>
class EnabledList {
 public:
  static void Add(T& component) { Items().push_back(Ref<T>(&component)); }
  static void Remove(T& component) { std::erase(Items(), Ref<T>(&component)); }
  static const std::vector<Ref<T>>& Live() {
    std::erase_if(Items(), [](const Ref<T>& item) { return !item; });
    return Items();
  }
  static void Clear() { Items().clear(); }

 private:
  static std::vector<Ref<T>>& Items() {
    static std::vector<Ref<T>> items;
    return items;
  }
};

}  // namespace vg
