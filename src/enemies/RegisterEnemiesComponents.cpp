#include "enemies/RegisterEnemiesComponents.h"

#include "enemies/EnemyAI.h"
#include "enemies/FleeingCreatureAI.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterEnemiesComponents(Registry& registry) {
  registry.Register<EnemyAI>("EnemyAI");
  registry.Register<FleeingCreatureAI>("FleeingCreatureAI");
}

}  // namespace vg
