#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class EnemyAI;

// The kind-29 enemy that lunges and rushes, and is stunned by a hit. For now what the player's attack
// asks of it: its two flags and the stun (the lunges and the rush come with the enemies).
//
// The player's attack knows these members by other names:
//   vulnerable  stunnable
//   guarding    armed
class ContactEnemyB : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ContactEnemyB>& c);
  void Start() override;

  static constexpr int kStunAnimState = 7;
  // The player is pushed back hard by the stun.
  static constexpr int kStrongPushBack = 1;

  Ref<EnemyAI> enemy;     // start: the enemy's controller
  bool stunnable = true;  // the attack may stun it; cleared by the stun, set again by EnemyAI's reset
  bool armed = false;     // its armed lunge is ready; the attack does no harm meanwhile

  // The stun: no second stun until a reset, the stunned state, and the player pushed back.
  void OnProjectileHit();
};

}  // namespace vg
