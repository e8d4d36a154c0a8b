#include "enemies/RegisterEnemiesComponents.h"

#include "enemies/EnemyAI.h"
#include "enemies/EnemyAddOn.h"
#include "enemies/EnemyHitReaction.h"
#include "enemies/FleeingCreatureAI.h"
#include "enemies/HazardOwnerLink.h"
#include "enemies/PositionResetter.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterEnemiesComponents(Registry& registry) {
  registry.Register<EnemyAI>("EnemyAI");
  registry.Register<FleeingCreatureAI>("FleeingCreatureAI");
  registry.Register<PositionResetter>("PositionResetter");
  registry.Register<EnemyHitReaction>("EnemyHitReaction");
  registry.Register<HazardOwnerLink>("HazardOwnerLink");
  registry.Register<EnemyAddOn>("EnemyAddOn");
}

}  // namespace vg
