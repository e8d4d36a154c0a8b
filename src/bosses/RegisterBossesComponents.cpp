#include "bosses/RegisterBossesComponents.h"

#include "bosses/ArenaGateSet.h"
#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "bosses/BossAttackVolume.h"
#include "bosses/BossEffectSet.h"
#include "bosses/BossHazardMarker.h"
#include "bosses/NpcActor.h"
#include "platform/core/Core.h"
#include "platform/core/Registry.h"

namespace vg {

void RegisterBossesComponents(Registry& registry) {
  registry.Register<Boss>("Boss");
  registry.Register<ArenaObjectSetup>("ArenaObjectSetup");
  registry.Register<ArenaGateSet>("ArenaGateSet");
  registry.Register<BossAttackVolume>("BossAttackVolume");
  registry.Register<BossHazardMarker>("BossHazardMarker");
  // The last boss's finale switches these off.
  registry.Register<BossEffectSet>("BossEffectSet");
  registry.Register<NpcActor>("NpcActor");
}

}  // namespace vg
