#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// The side-view player's movement. For now it holds the player's transform for the scene flow and
// whether the player stands on ground.
class PlayerController : public MonoBehaviour, public Singleton<PlayerController> {
 public:
  static void Reflect(ClassBuilder<PlayerController>& c);
  void Awake() override;

  Ref<Transform> cachedTransform;
  bool surfaceContact = false;  // the player stands on ground

  bool HasSurfaceContact() const { return surfaceContact; }
};

}  // namespace vg
