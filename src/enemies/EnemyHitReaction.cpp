#include "enemies/EnemyHitReaction.h"

#include <fmt/format.h>

#include "enemies/EnemyAI.h"
#include "platform/core/Core.h"

namespace vg {

void EnemyHitReaction::Reflect(ClassBuilder<EnemyHitReaction>& c) {
  c.Field("hitPoints", &EnemyHitReaction::hitPoints);
  c.Field("startHitPoints", &EnemyHitReaction::startHitPoints);
  c.Method("TakeDamage", &EnemyHitReaction::TakeDamage);
}

void EnemyHitReaction::TakeDamage(int amount) {
  hitPoints -= amount;
  const Ref<EnemyAI> enemy = gameObject().GetComponent<EnemyAI>();
  RunTrace::Note(
      "enemy", fmt::format("{} takes {} damage, {} hit points left", gameObject().name(), amount, hitPoints));
  if (hitPoints <= 0) {
    enemy->Die();
    RunTrace::Note("enemy", fmt::format("{} falls", gameObject().name()));
  } else {
    enemy->Hurt();
  }
}

}  // namespace vg
