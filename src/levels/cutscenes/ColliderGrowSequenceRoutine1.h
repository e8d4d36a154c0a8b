#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace vg {

class BoxCollider;
class ColliderGrowSequence;

// One growth of a grow sequence's box, from the size it has when it starts to the full bar.
class ColliderGrowSequenceRoutine1 {
 public:
  Coroutine Run(Ref<ColliderGrowSequence> owner);

  Ref<BoxCollider> box;
  Vector3 startSize = Vector3::zero();
  float elapsed = 0.0f;

  static constexpr float kSeconds = 1.0f;
  static constexpr Vector3 kEndCenter{0.0f, 0.0f, -2.0f};
  static constexpr Vector3 kEndSize{0.5f, 0.5f, 4.0f};
};

}  // namespace vg
