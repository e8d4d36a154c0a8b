#include "enemies/RegisterEnemiesComponents.h"

#include "enemies/EnemyAI.h"
#include "enemies/EnemyHitReaction.h"
#include "enemies/FleeingCreatureAI.h"
#include "enemies/HazardOwnerLink.h"
#include "enemies/PositionResetter.h"
// deflector puzzle and reveal neighbours
#include "enemies/DeflectorState.h"
#include "enemies/RevealTargetState.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterEnemiesComponents(Registry& registry) {
  registry.Register<EnemyAI>("EnemyAI");
  registry.Register<FleeingCreatureAI>("FleeingCreatureAI");
  registry.Register<PositionResetter>("PositionResetter");
  registry.Register<EnemyHitReaction>("EnemyHitReaction");
  registry.Register<HazardOwnerLink>("HazardOwnerLink");
  // deflector puzzle and reveal neighbours
  registry.Register<DeflectorState>("DeflectorState");
  registry.Register<RevealTargetState>("RevealTargetState");
}

}  // namespace vg
