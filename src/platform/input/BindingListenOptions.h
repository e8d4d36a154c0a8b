#pragma once

#include "platform/core/Event.h"

namespace vg::input {

class PlayerAction;
class BindingSource;

// What listening for a new binding accepts, and the event raised once one was added.
struct BindingListenOptions {
  bool includeControllers = true;
  bool includeUnknownControllers = false;
  bool includeNonStandardControls = true;
  bool includeMouseButtons = false;
  bool includeKeys = true;
  // Off: a modifier only combines with the next key pressed; on: it is a binding by itself.
  bool includeModifiersAsFirstClassKeys = false;
  // Bindings of one kind an action keeps; a new one replaces the oldest of its kind at the maximum.
  // 0: no maximum.
  int maxAllowedBindingsPerType = 0;
  Event<PlayerAction&, const BindingSource&> OnBindingAdded{"PlayerActionSet.OnBindingAdded"};
};

}  // namespace vg::input
