#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class EnemyAI;

// The kind-28 enemy that vanishes when hit and reappears past the player to lunge. For now what the
// player's attack asks of it: the two flags it reads and the start of the vanish (the reappearance and
// the lunge come with the enemies).
//
// The player's attack knows these members by other names:
//   busy        lunging
//   finishable  canVanish
class ContactEnemyA : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ContactEnemyA>& c);
  void Start() override;

  Ref<EnemyAI> enemy;  // start: the enemy's controller
  // A vanish-and-lunge is under way, the attack doing no harm, until EnemyAI's reset (the lunge's own
  // end comes with the enemies).
  bool lunging = false;
  bool canVanish = false;  // the vanish may happen; set by EnemyAI's reset, cleared by the vanish

  // The finishing reaction: the enemy stops, and the vanish begins.
  void OnProjectileHit();
};

}  // namespace vg
