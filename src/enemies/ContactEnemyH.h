#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class EnemyAI;

// The kind-6 enemy that stomps; a hit stuns it and shields it from further hits until a reset. For now
// what the player's attack asks of it (the stomp comes with the enemies).
//
// The player's attack knows `hitLocked` as both wasHit (the stun is spent) and busy (no harm while set).
class ContactEnemyH : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ContactEnemyH>& c);
  void Start() override;

  static constexpr int kStunAnimState = 4;

  Ref<EnemyAI> enemy;  // start: the enemy's controller
  // Set by the stun, cleared by EnemyAI's reset (its attack-hit event, to end it sooner, comes with
  // the enemies).
  bool stunned = false;
  bool hitLocked = false;  // set by the stun, cleared only by EnemyAI's reset

  // The stun.
  void OnProjectileHit();
};

}  // namespace vg
