#include "levels/LevelClearedEffect.h"

#include <fmt/format.h>

#include "levels/InteractionPromptController.h"
#include "levels/SaveFlagActivator.h"
#include "levels/StageTransition.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/render/ParticleSystem.h"
#include "services/AudioManager.h"
#include "services/GameScenes.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

// The item flag of the scene the reward stands in; null in any other scene.
const bool* ItemTakenFlag(int scene) {
  const SaveData& record = SaveManager::current;
  switch (scene) {
    case GameScenes::kFirstBossArena:
      return &record.eventFlag3;
    case GameScenes::kThirdSideStage:
      return &record.eventFlag4;
    case GameScenes::kFifthSideStage:
      return &record.eventFlag7;
    case GameScenes::kPerformance:
      return &record.eventFlag5;
    default:
      return nullptr;
  }
}

int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }

}  // namespace

void LevelClearedEffect::Reflect(ClassBuilder<LevelClearedEffect>& c) {
  c.Field("clearSound", &LevelClearedEffect::clearSound);
  c.Method(kEffectEventMethod, &LevelClearedEffect::OnEffectEvent);
}

void LevelClearedEffect::PromptOff() const {
  if (const Ref<InteractionPromptController> prompt = GetComponentInChildren<InteractionPromptController>()) {
    prompt->active = false;
  }
}

void LevelClearedEffect::Start() {
  const bool* taken = ItemTakenFlag(ActiveScene());
  if (taken == nullptr || !*taken) return;
  PromptOff();
  if (const Ref<Animator> animator = GetComponent<Animator>()) {
    animator->Play(SaveFlagActivator::kFinishedState, 0, 1.0f);
  }
  RunTrace::Note("reward", fmt::format("{} starts in its finished look", name()));
}

void LevelClearedEffect::OnEffectEvent(int which) {
  if (which == kSoundAndParticles) {
    if (AudioManager::instance) AudioManager::instance->PlaySfx(clearSound);
    for (const Ref<ParticleSystem>& particles : GetComponentsInChildren<ParticleSystem>())
      particles->Play(true);
    return;
  }
  if (which != kClearPose) return;
  const int scene = ActiveScene();
  // The performance's reward has its own ending: it never poses.
  const bool* taken = scene == GameScenes::kPerformance ? nullptr : ItemTakenFlag(scene);
  if (taken == nullptr || *taken) return;
  if (StageTransition::instance) {
    StageTransition::instance->StartCoroutine(StageTransition::kPresentPoseRoutine);
  }
  if (const Ref<Transform> parent = transform().parent()) {
    for (const Ref<ParticleSystem>& particles :
         parent->gameObject().GetComponentsInChildren<ParticleSystem>()) {
      particles->Stop(true);
    }
  }
  PromptOff();
  RunTrace::Note("reward", fmt::format("{}: the clear pose", name()));
}

}  // namespace vg
