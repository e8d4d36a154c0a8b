#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// The enemy controller. For now its kind and the body collider that the player's death switches off.
class EnemyAI : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<EnemyAI>& c);
  void Awake() override;

  int kind = 0;                // 0 to 29
  Ref<Collider> bodyCollider;  // the object's own collider, found on waking
};

}  // namespace vg
