#include "dialogue/PlayerAwareActor.h"

#include "enemies/EnemyAI.h"
#include "platform/core/Core.h"

namespace vg {

void PlayerAwareActor::Reflect(ClassBuilder<PlayerAwareActor>& c) {
  c.Field("wasHit", &PlayerAwareActor::wasHit);
  c.Field("enemy", &PlayerAwareActor::enemy);
  c.Field("retreatTarget", &PlayerAwareActor::retreatTarget);
  c.Method("CheckPlayer", &PlayerAwareActor::CheckPlayer);
  c.Method("Stun", &PlayerAwareActor::Stun);
}

void PlayerAwareActor::Awake() { enemy = gameObject().GetComponent<EnemyAI>(); }

bool PlayerAwareActor::CheckPlayer() { return false; }

void PlayerAwareActor::Stun() {}

}  // namespace vg
