#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// On the ledge-climb figure: at the end of the climb clip it goes back under the player, hides, and
// hands control back to the player.
class PlayerAttachTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerAttachTrigger>& c);

  // The climb clip's event calls this method by name with this value at its end.
  static constexpr char kEventMethod[] = "OnAttachEvent";
  static constexpr int kClimbEndEvent = 35;

  // Any other value does nothing.
  void OnAttachEvent(int value);
};

}  // namespace vg
