#include "levels/LeverSwing.h"

#include "levels/LevelSoundSlots.h"
#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"

namespace vg {

Coroutine LeverSwing::Step(Ref<Transform> handle, Quaternion end) const {
  float t = 0.0f;
  while (t < kStepSeconds) {
    handle->SetLocalRotation(Quaternion::Lerp(handle->localRotation(), end, 2.0f * t));
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  handle->SetLocalRotation(end);
}

Ref<Transform> LeverSwing::HandleOf(const Transform& lever) {
  if (lever.childCount() == 0) throw ScriptError("the lever " + lever.name() + " has no handle");
  return lever.GetChild(0);
}

Coroutine LeverSwing::Swing(Ref<Transform> handle) const {
  const Ref<PlayerSoundSet> sounds = PlayerActionLogic::instance->GetComponent<PlayerSoundSet>();
  AudioManager::instance->PlaySfx(ClipAt((*sounds).*LevelSoundSlots::kLeverClips, kPullClip));
  co_await Step(handle, Quaternion::Euler(kHalfwayX, kHalfwayY, kHalfwayZ));
  co_await Step(handle, Quaternion::Euler(kDownX, kDownY, kDownZ));
}

}  // namespace vg
