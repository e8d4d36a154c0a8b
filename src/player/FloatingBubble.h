#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// A rising bubble of the kind-2 boss's fight holding an object. For now what the player's attack asks
// of it; the rise and the burst come with the bubble.
class FloatingBubble : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<FloatingBubble>& c);

  // The attack popped it: its object is let go without a push.
  void Pop();
};

}  // namespace vg
