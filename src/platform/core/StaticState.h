#pragma once

#include "platform/core/Registry.h"

namespace vg {

// A subsystem's static record, put back to its defaults by every new engine.
template <class T>
T& StaticState(const char* key) {
  static T state;
  static const bool registered = [key] {
    Registry::Instance().AddStaticReset(key, [] { state = T{}; });
    return true;
  }();
  (void)registered;
  return state;
}

}  // namespace vg
