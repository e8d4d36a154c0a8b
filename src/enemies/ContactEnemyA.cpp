#include "enemies/ContactEnemyA.h"

#include "enemies/EnemyAI.h"
#include "platform/core/Core.h"

namespace vg {

void ContactEnemyA::Reflect(ClassBuilder<ContactEnemyA>& c) {
  c.Field("lunging", &ContactEnemyA::lunging);
  c.Field("canVanish", &ContactEnemyA::canVanish);
  c.Method("OnProjectileHit", &ContactEnemyA::OnProjectileHit);
}

void ContactEnemyA::Start() { enemy = GetComponent<EnemyAI>(); }

void ContactEnemyA::OnProjectileHit() {
  EnemyAI& ai = *enemy;
  ai.StopAllCoroutines();
  ai.active = false;
  canVanish = false;
  lunging = true;
  ai.state = EnemyAI::kStateAttack;
  ai.SetAnimState(EnemyAI::kAttackAnimState);
  ai.attackCooldown = ai.attackInterval;
}

}  // namespace vg
