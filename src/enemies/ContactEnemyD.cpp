#include "enemies/ContactEnemyD.h"

#include "enemies/EnemyAI.h"
#include "platform/core/Core.h"

namespace vg {

void ContactEnemyD::Reflect(ClassBuilder<ContactEnemyD>& c) {
  c.Field("hittable", &ContactEnemyD::hittable);
  c.Field("knockedBack", &ContactEnemyD::knockedBack);
  c.Method("IsHitBy", &ContactEnemyD::IsHitBy);
  c.Method("OnProjectileHit", &ContactEnemyD::OnProjectileHit);
}

void ContactEnemyD::Start() { enemy = GetComponent<EnemyAI>(); }

bool ContactEnemyD::IsHitBy() { return hittable && !enemy->IsDead(); }

void ContactEnemyD::OnProjectileHit() {
  EnemyAI& ai = *enemy;
  if (ai.IsDead()) return;
  hittable = false;
  knockedBack = true;
  ai.state = EnemyAI::kStateContactHeld;
  ai.SetAnimState(kKnockAnimState);
}

}  // namespace vg
