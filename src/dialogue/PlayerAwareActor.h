#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class EnemyAI;

// An enemy's add-on that reacts to the player. For now what the player's contacts ask of it: after a
// kind-5 enemy's strike, whether it has a spot to leap back to, and the leap; its hit flash and glide
// come with the enemies.
//
// Other parts of the game call wasHit `busy`: set when the enemy is hit, cleared at the end of the
// special moves of kinds 4, 6 and 7 (SequenceStageHelper, which they call the enemy's particle effects).
class PlayerAwareActor : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlayerAwareActor>& c);
  void Awake() override;

  // The states this add-on puts its enemy in.
  static constexpr char kStateLeap[] = "Leap";
  // The animation state of the leap.
  static constexpr int kLeapAnimState = 7;

  bool wasHit = false;
  Ref<EnemyAI> enemy;  // awake: the enemy on the same object
  Vector3 retreatTarget = Vector3::zero();

  // False for a dead enemy; otherwise whether there is a safe spot, 7 or else 3 units away from the
  // player, to leap back to (kept in retreatTarget).
  bool CheckPlayer();
  // The leap away, unless the enemy is dead.
  void Stun();
};

}  // namespace vg
