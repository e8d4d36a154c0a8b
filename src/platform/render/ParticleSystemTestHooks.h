#pragma once

#include "platform/core/Ref.h"

namespace vg {

class GameObject;
class ParticleSystem;

// For tests: nothing collides here, so a test delivers a particle collision as the engine would, to
// the scripts of the system's object (about `other`) and to the scripts of `other` (about the system's
// object).
class ParticleSystemTestHooks {
 public:
  static void InjectParticleCollision(const Ref<ParticleSystem>& system, const Ref<GameObject>& other);
};

}  // namespace vg
