#include "player/PlayerStatus.h"

namespace vg {

void PlayerStatus::Reflect(ClassBuilder<PlayerStatus>& c) {
  c.Field("health", &PlayerStatus::health);
  c.Field("maxHealth", &PlayerStatus::maxHealth);
  c.Field("canTakeDamage", &PlayerStatus::canTakeDamage);
  c.StaticReset([] { instance = {}; });
}

void PlayerStatus::Awake() { instance = Ref<PlayerStatus>(this); }

}  // namespace vg
