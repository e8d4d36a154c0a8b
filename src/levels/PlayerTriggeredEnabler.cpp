#include "levels/PlayerTriggeredEnabler.h"

#include "levels/SceneLightingManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "services/GameTags.h"

namespace vg {

void PlayerTriggeredEnabler::Start() {
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetEnabled(false);
}

void PlayerTriggeredEnabler::OnTriggerEnter(Collider& other) { Animate(other, true); }
void PlayerTriggeredEnabler::OnTriggerExit(Collider& other) { Animate(other, false); }

void PlayerTriggeredEnabler::Animate(const Collider& other, bool on) const {
  if (!other.gameObject().CompareTag(kPlayerTag) || !SceneLightingManager::TopQualitySaved()) return;
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetEnabled(on);
}

}  // namespace vg
