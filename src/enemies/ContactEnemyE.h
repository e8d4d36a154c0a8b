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
  bool hittable = true;  // cleared by the knock; set again by the enemy's reset
  bool engaged = false;  // the knock and lunge are under way; the attack does no harm meanwhile
  int counterRoll = 0;   // 0 or 1, drawn by its hurt reaction; no knock while 0

  // Whether the knock may start: not dead, hittable, and the roll came up.
  bool IsHitBy();
  // The knock-back, unless dead.
  void OnProjectileHit();
};

}  // namespace vg
