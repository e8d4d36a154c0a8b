#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// An enemy's hit points, beside its EnemyAI. For now the damage that decides between hurt and death
// (the tints, the death fade and the drop come with the enemies).
class EnemyHitReaction : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<EnemyHitReaction>& c);

  int hitPoints = 0;
  int startHitPoints = 0;  // setting: the hit points after a reset

  // Takes the hit points down by amount: death at 0 or below, else the hurt reaction. Callers only hit
  // living enemies; the EnemyAI beside it is required.
  void TakeDamage(int amount);
};

}  // namespace vg
