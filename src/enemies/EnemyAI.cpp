#include "enemies/EnemyAI.h"

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

namespace vg {

void EnemyAI::Reflect(ClassBuilder<EnemyAI>& c) { c.Field("kind", &EnemyAI::kind); }

void EnemyAI::Awake() { bodyCollider = gameObject().GetComponent<Collider>(); }

}  // namespace vg
