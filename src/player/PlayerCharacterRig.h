#pragma once

#include "platform/core/Core.h"

namespace vg {

// The hub's third-person character. For now only its presence.
class PlayerCharacterRig : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerCharacterRig>& c);
  void Awake() override;

  static inline Ref<PlayerCharacterRig> instance;
};

}  // namespace vg
