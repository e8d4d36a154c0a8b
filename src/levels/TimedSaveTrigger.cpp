#include "levels/TimedSaveTrigger.h"

#include <fmt/format.h>

#include "levels/CheckpointSaveGate.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "player/PlayerAnimation.h"
#include "services/GameFlowManager.h"
#include "services/GameTags.h"

namespace vg {

void TimedSaveTrigger::Reflect(ClassBuilder<TimedSaveTrigger>& c) {
  c.Field("lastSaveTime", &TimedSaveTrigger::lastSaveTime);
}

void TimedSaveTrigger::OnTriggerEnter(Collider& other) { OnPlayerContact(other); }

bool TimedSaveTrigger::CanSaveNow() { return CheckpointSaveGate::TakeCooldown(lastSaveTime); }

void TimedSaveTrigger::OnPlayerContact(Collider& other) {
  if (Time::timeSinceLevelLoad() <= kSettleSeconds) return;
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  if (PlayerAnimation::instance && PlayerAnimation::instance->isDead) return;
  if (!GameFlowManager::instance->controlEnabled) return;
  if (CheckpointSaveGate::SaveAtFloor(*this, lastSaveTime) == CheckpointSaveGate::Result::Saved) {
    RunTrace::Note("checkpoint", fmt::format("{} saved the checkpoint", name()));
  }
}

}  // namespace vg
