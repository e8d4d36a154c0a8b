#include "levels/TimedMoveSequence.h"

#include "levels/LevelSoundSlots.h"
#include "platform/core/Core.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"

namespace vg {

void TimedMoveSequence::Reflect(ClassBuilder<TimedMoveSequence>& c) {
  c.Field("mover", &TimedMoveSequence::mover);
  c.Field("swapObjects", &TimedMoveSequence::swapObjects);
  c.Field("particlesPlaying", &TimedMoveSequence::particlesPlaying);
  c.Coroutine(kRaiseRoutine, &TimedMoveSequence::RaiseRoutine);
  RegisterInstance(c);
}

void TimedMoveSequence::Awake() { BecomeInstance(); }

Coroutine TimedMoveSequence::RaiseRoutine() {
  At(swapObjects, 0)->SetActive(false);
  At(swapObjects, 1)->SetActive(true);
  // From the origin, wherever the mover stood: the scene places it there.
  float t = 0.0f;
  while (t < 1.0f) {
    mover->SetPosition(Vector3::Lerp(Vector3::zero(), kRaisedTo, t));
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  mover->SetPosition(kRaisedTo);
  const Ref<PlayerSoundSet> sounds = PlayerActionLogic::instance->GetComponent<PlayerSoundSet>();
  AudioManager::instance->PlaySfx(FirstClip((*sounds).*LevelSoundSlots::kClearClip));
}

}  // namespace vg
