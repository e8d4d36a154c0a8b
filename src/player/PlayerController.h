#pragma once

#include "platform/core/Core.h"

namespace vg {

// The side-view player's movement. For now it holds the player's transform for the scene flow and
// whether the player stands on ground.
class PlayerController : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerController>& c);
  void Awake() override;

  static inline Ref<PlayerController> instance;

  Ref<Transform> cachedTransform;
  bool surfaceContact = false;  // the player stands on ground

  bool HasSurfaceContact() const { return surfaceContact; }
};

}  // namespace vg
