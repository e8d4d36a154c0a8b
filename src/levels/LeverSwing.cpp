#include "levels/LeverSwing.h"

#include "levels/LevelSoundSlots.h"
#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"

namespace vg::LeverSwing {

namespace {

// One step: blends toward the end from the current rotation each frame until the step's time is up.
Coroutine Step(Ref<Transform> handle, Quaternion end) {
  float t = 0.0f;
  while (t < kStepSeconds) {
    handle->SetLocalRotation(Quaternion::Lerp(handle->localRotation(), end, 2.0f * t));
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  handle->SetLocalRotation(end);
}

}  // namespace

Ref<Transform> HandleOf(const Transform& lever) {
  if (lever.childCount() == 0) throw ScriptError("the lever " + lever.name() + " has no handle");
  return lever.GetChild(0);
}

Coroutine Swing(Ref<Transform> handle) {
  const Ref<PlayerSoundSet> sounds = PlayerActionLogic::instance->GetComponent<PlayerSoundSet>();
  AudioManager::instance->PlaySfx(ClipAt((*sounds).*LevelSoundSlots::kLeverClips, kPullClip));
  co_await Step(handle, Quaternion::Euler(kHalfwayX, kHalfwayY, kHalfwayZ));
  co_await Step(handle, Quaternion::Euler(kDownX, kDownY, kDownZ));
}

}  // namespace vg::LeverSwing
