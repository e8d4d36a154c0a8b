#pragma once

#include <functional>
#include <utility>

#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;

// The base of a component that others reach through `T::instance`, the copy that woke last. Reflect
// registers the reset and Awake claims the place, so no class forgets the reset that lets a test quit
// and start the game again without a stale instance.
template <class T>
class Singleton {
 public:
  static inline Ref<T> instance;

 protected:
  // In Reflect: clears the instance, and whatever else the class keeps in statics, when an engine starts.
  static void RegisterInstance(ClassBuilder<T>& c, std::function<void()> alsoReset = {}) {
    c.StaticReset([alsoReset = std::move(alsoReset)] {
      instance = {};
      if (alsoReset) alsoReset();
    });
  }
  // In Awake: this copy becomes the instance.
  void BecomeInstance() { instance = Ref<T>(static_cast<T*>(this)); }
};

}  // namespace vg
