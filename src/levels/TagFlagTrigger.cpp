#include "levels/TagFlagTrigger.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "player/PlayerEquipment.h"
#include "services/GameTags.h"

namespace vg {

void TagFlagTrigger::Reflect(ClassBuilder<TagFlagTrigger>& c) {
  c.Field("energyMode", &TagFlagTrigger::energyMode);
}

void TagFlagTrigger::OnTriggerEnter(Collider& other) {
  if (energyMode != 0 || !other.gameObject().CompareTag(kPlayerTag)) return;
  PlayerEquipment* equipment = PlayerEquipment::instance.get();
  if (equipment == nullptr) return;
  equipment->AddEnergy(kEnergy);
  RunTrace::Note("energy", fmt::format("{} gives {:g} energy, now {:g}", name(), kEnergy, equipment->energy));
}

}  // namespace vg
