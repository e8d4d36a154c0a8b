#include "enemies/ContactEnemyE.h"

#include "enemies/EnemyAI.h"
#include "platform/core/Core.h"

namespace vg {

void ContactEnemyE::Reflect(ClassBuilder<ContactEnemyE>& c) {
  c.Field("hittable", &ContactEnemyE::hittable);
  c.Field("engaged", &ContactEnemyE::engaged);
  c.Field("counterRoll", &ContactEnemyE::counterRoll);
  c.Method("IsHitBy", &ContactEnemyE::IsHitBy);
  c.Method("OnProjectileHit", &ContactEnemyE::OnProjectileHit);
}

void ContactEnemyE::Start() { enemy = GetComponent<EnemyAI>(); }

bool ContactEnemyE::IsHitBy() { return hittable && counterRoll != 0 && !enemy->IsDead(); }

void ContactEnemyE::OnProjectileHit() {
  EnemyAI& ai = *enemy;
  if (ai.IsDead()) return;
  ai.StopAllCoroutines();
  ai.active = false;
  engaged = true;
  ai.state = EnemyAI::kStateContactHeld;
  ai.SetAnimState(kKnockAnimState);
  hittable = false;
}

}  // namespace vg
