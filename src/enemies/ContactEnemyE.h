#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class EnemyAI;

// The kind-23 enemy that a hit knocks back before its spinning lunge. For now what the player's attack
// asks of it (the landing-point search, the slide and the lunge come with the enemies).
//
// The player's attack knows `engaged` as busy.
class ContactEnemyE : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ContactEnemyE>& c);
  void Start() override;

  static constexpr int kKnockAnimState = 7;

  Ref<EnemyAI> enemy;    // start: the enemy's controller
  bool hittable = true;  // cleared by the knock; set again by EnemyAI's reset
  // The knock and lunge are under way, the attack doing no harm, until EnemyAI's reset (the lunge's own
  // end comes with the enemies).
  bool engaged = false;
  // 0 or 1; no knock while 0. Nothing draws it yet: the enemy's hurt reaction will.
  int counterRoll = 0;

  // Whether the knock may start: not dead, hittable, and the roll came up.
  bool IsHitBy();
  // The knock-back, unless dead.
  void OnProjectileHit();
};

}  // namespace vg
