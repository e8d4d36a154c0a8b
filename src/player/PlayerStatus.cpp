#include "player/PlayerStatus.h"

#include "platform/core/Core.h"
#include "services/HudMenuManager.h"

namespace vg {

void PlayerStatus::Reflect(ClassBuilder<PlayerStatus>& c) {
  c.Field("maxHealth", &PlayerStatus::maxHealth);
  c.Field("health", &PlayerStatus::health);
  c.Field("canTakeDamage", &PlayerStatus::canTakeDamage);
  RegisterInstance(c);
}

void PlayerStatus::Awake() { BecomeInstance(); }

void PlayerStatus::Start() { healthBar = HudMenuManager::instance->HealthBar(); }

}  // namespace vg
