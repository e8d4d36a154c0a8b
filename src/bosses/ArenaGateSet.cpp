#include "bosses/ArenaGateSet.h"

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

namespace vg {

void ArenaGateSet::Reflect(ClassBuilder<ArenaGateSet>& c) { c.Field("root", &ArenaGateSet::root); }

void ArenaGateSet::SetGroupEnabled(std::string_view group, bool enabled) const {
  if (!root) return;
  for (const Ref<Collider>& gate : root->gameObject().GetComponentsInChildren<Collider>(true)) {
    if (gate->gameObject().name() == group) gate->SetEnabled(enabled);
  }
}

void ArenaGateSet::SetFightGates(bool fight) const {
  SetGroupEnabled(kGateGroupA, fight);
  SetGroupEnabled(kGateGroupB, !fight);
}

}  // namespace vg
