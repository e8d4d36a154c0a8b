#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class EnemyAI;

// The kind-8 enemy that a hit knocks back. For now what the player's attack asks of it: whether it can
// be knocked back, and the knock's start (the landing-point search and the slide come with the enemies).
class ContactEnemyD : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ContactEnemyD>& c);
  void Start() override;

  static constexpr int kKnockAnimState = 9;

  Ref<EnemyAI> enemy;  // start: the enemy's controller
  // Cleared by the knock; nothing sets it again yet: the enemy's hurt reaction will.
  bool hittable = true;
  bool knockedBack = false;  // set by the knock; the landing, still to come, will clear it

  // Whether the knock may start: not dead, and hittable.
  bool IsHitBy();
  // The knock-back, unless dead.
  void OnProjectileHit();
};

}  // namespace vg
