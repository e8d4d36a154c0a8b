#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// Keeps an equipment effect with the player: it follows while the player stands on ground (two of the
// equipment's objects also in the air) and stays upright.
class PlayerAnchoredFollower : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerAnchoredFollower>& c);
  void Awake() override;
  // After the frame's movement, so it is where the player ends up.
  void LateUpdate() override;

  // The equipment's objects that follow differently.
  static constexpr int kRaisedEntry = 11;    // one unit above the player, also in the air
  static constexpr int kTurningEntry = 13;   // keeps its own rotation
  static constexpr int kAnchoredEntry = 14;  // at the equipment's anchor, also in the air

  Ref<Transform> cachedTransform;  // taken on creation
};

}  // namespace vg
