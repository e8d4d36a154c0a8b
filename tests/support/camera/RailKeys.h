#pragma once

#include "camera/rails/CameraRailPointList.h"
#include "platform/core/Core.h"

namespace vg::test {

// A key of the list's kind at a fixed percentage, as a designer places one, with its value set by `set`.
template <class Key, class Set>
Ref<Key> KeyAt(CameraRailPointList& list, float percentage, Set set) {
  Ref<Key> key = list.gameObject().AddComponent<Key>();
  set(*key);
  list.AddPointAtPercentage(*key, percentage);
  return key;
}

}  // namespace vg::test
