#pragma once

#include "platform/core/Core.h"

namespace vg {

// The hub's third-person character. For now its presence and its control switch.
class PlayerCharacterRig : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerCharacterRig>& c);
  void Awake() override;

  static inline Ref<PlayerCharacterRig> instance;
  // The character may be steered.
  bool controlEnabled = true;
};

}  // namespace vg
