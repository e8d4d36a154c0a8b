#include "levels/ZoneFlagTrigger.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "player/PlayerController.h"

namespace vg {

void ZoneFlagTrigger::Reflect(ClassBuilder<ZoneFlagTrigger>& c) {
  c.Field("zoneKind", &ZoneFlagTrigger::zoneKind);
  c.Field("zoneTag", &ZoneFlagTrigger::zoneTag);
}

void ZoneFlagTrigger::OnTriggerEnter(Collider& other) { SetFlag(other, true); }
void ZoneFlagTrigger::OnTriggerStay(Collider& other) { SetFlag(other, true); }
void ZoneFlagTrigger::OnTriggerExit(Collider& other) { SetFlag(other, false); }

void ZoneFlagTrigger::SetFlag(const Collider& other, bool on) const {
  PlayerController* player = PlayerController::instance.get();
  if (player == nullptr || !InRange(player->zoneFlags, zoneKind) || !other.gameObject().CompareTag(zoneTag))
    return;
  bool& flag = At(player->zoneFlags, zoneKind);
  if (flag == on) return;
  flag = on;
  RunTrace::Note("zone", fmt::format("{}: zone flag {} {}", name(), zoneKind, on ? "raised" : "cleared"));
}

}  // namespace vg
