#include "player/PlayerAnchoredFollower.h"

#include "platform/core/Core.h"

namespace vg {

void PlayerAnchoredFollower::Reflect(ClassBuilder<PlayerAnchoredFollower>& c) {
  c.Field("cachedTransform", &PlayerAnchoredFollower::cachedTransform);
}

void PlayerAnchoredFollower::Awake() { cachedTransform = Ref<Transform>(&transform()); }

void PlayerAnchoredFollower::LateUpdate() {}

}  // namespace vg
