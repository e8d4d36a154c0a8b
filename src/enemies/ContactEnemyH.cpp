#include "enemies/ContactEnemyH.h"

#include "enemies/EnemyAI.h"
#include "platform/core/Core.h"

namespace vg {

void ContactEnemyH::Reflect(ClassBuilder<ContactEnemyH>& c) {
  c.Field("stunned", &ContactEnemyH::stunned);
  c.Field("hitLocked", &ContactEnemyH::hitLocked);
  c.Method("OnProjectileHit", &ContactEnemyH::OnProjectileHit);
}

void ContactEnemyH::Start() { enemy = GetComponent<EnemyAI>(); }

void ContactEnemyH::OnProjectileHit() {
  stunned = true;
  hitLocked = true;
  EnemyAI& ai = *enemy;
  ai.state = EnemyAI::kStateContactC;
  ai.active = false;
  ai.SetAnimState(kStunAnimState);
  ai.StopAllCoroutines();
}

}  // namespace vg
