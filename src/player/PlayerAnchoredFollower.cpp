#include "player/PlayerAnchoredFollower.h"

#include <algorithm>

#include "platform/core/Core.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"

namespace vg {

void PlayerAnchoredFollower::Reflect(ClassBuilder<PlayerAnchoredFollower>& c) {
  c.Field("cachedTransform", &PlayerAnchoredFollower::cachedTransform);
}

void PlayerAnchoredFollower::Awake() { cachedTransform = Ref<Transform>(&transform()); }

void PlayerAnchoredFollower::LateUpdate() {
  int entry = -1;
  if (const PlayerEquipment* equipment = PlayerEquipment::instance.get()) {
    const auto& objects = equipment->objects;
    const auto found = std::ranges::find(objects, cachedTransform);
    if (found != objects.end()) entry = static_cast<int>(found - objects.begin());
  }
  const PlayerController* player = PlayerController::instance.get();
  const bool grounded = player != nullptr && player->HasSurfaceContact();
  if (entry == kAnchoredEntry) {
    cachedTransform->SetPosition(PlayerEquipment::instance->attachAnchor->position());
  } else if (player != nullptr && (grounded || entry == kRaisedEntry)) {
    const Vector3 at = player->cachedTransform->position();
    cachedTransform->SetPosition(entry == kRaisedEntry ? at + Vector3(0.0f, 1.0f, 0.0f) : at);
  }
  if (entry != kTurningEntry) cachedTransform->SetRotation(Quaternion::identity());
}

}  // namespace vg
