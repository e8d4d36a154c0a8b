#include "enemies/ContactEnemyB.h"

#include "enemies/EnemyAI.h"
#include "platform/core/Core.h"
#include "player/PlayerController.h"

namespace vg {

void ContactEnemyB::Reflect(ClassBuilder<ContactEnemyB>& c) {
  c.Field("stunnable", &ContactEnemyB::stunnable);
  c.Field("armed", &ContactEnemyB::armed);
  c.Method("OnProjectileHit", &ContactEnemyB::OnProjectileHit);
}

void ContactEnemyB::Start() { enemy = GetComponent<EnemyAI>(); }

void ContactEnemyB::OnProjectileHit() {
  stunnable = false;
  EnemyAI& ai = *enemy;
  ai.state = EnemyAI::kStateKind29B;
  ai.SetAnimState(kStunAnimState);
  PlayerController::instance->StartCoroutine(PlayerController::kKnockBackRoutine, kStrongPushBack);
}

}  // namespace vg
