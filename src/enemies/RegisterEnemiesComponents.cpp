#include "enemies/RegisterEnemiesComponents.h"

#include "enemies/ContactEnemyA.h"
#include "enemies/ContactEnemyB.h"
#include "enemies/ContactEnemyC.h"
#include "enemies/ContactEnemyD.h"
#include "enemies/ContactEnemyE.h"
#include "enemies/ContactEnemyG.h"
#include "enemies/ContactEnemyH.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyAddOn.h"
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
  // What the player's attack asks of the enemy types.
  registry.Register<ContactEnemyA>("ContactEnemyA");
  registry.Register<ContactEnemyB>("ContactEnemyB");
  registry.Register<ContactEnemyC>("ContactEnemyC");
  registry.Register<ContactEnemyD>("ContactEnemyD");
  registry.Register<ContactEnemyE>("ContactEnemyE");
  registry.Register<ContactEnemyG>("ContactEnemyG");
  registry.Register<ContactEnemyH>("ContactEnemyH");
  // deflector puzzle and reveal neighbours
  registry.Register<DeflectorState>("DeflectorState");
  registry.Register<RevealTargetState>("RevealTargetState");
  registry.Register<EnemyAddOn>("EnemyAddOn");
}

}  // namespace vg
