#include "services/SwitchRegistry.h"

#include <fmt/format.h>

#include "camera/FollowCamera.h"
#include "levels/SceneLightingManager.h"
#include "levels/SwitchTarget.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/ObjectLists.h"
#include "services/SaveManager.h"

namespace vg {
namespace {

// The lowered target sinks this far below where it blocks.
constexpr Vector3 kTargetDrop{0.0f, 8.0f, 0.0f};
// The warm light of the lit stage, (111, 95, 62) in 8 bits.
constexpr Color kLitAmbient{0.43529412f, 0.37254903f, 0.24313726f, 1.0f};
constexpr float kBrightenSeconds = 1.0f;
constexpr float kShowTargetSeconds = 3.0f;
constexpr float kHoldTargetSeconds = 2.0f;
constexpr float kBackToPlayerSeconds = 3.0f;

void DisableAll(const std::vector<Ref<Collider>>& colliders) {
  for (const Ref<Collider>& collider : colliders) {
    if (collider) collider->SetEnabled(false);
  }
}

}  // namespace

void SwitchRegistry::Reflect(ClassBuilder<SwitchRegistry>& c) {
  c.Field("triggerClip", &SwitchRegistry::triggerClip);
  c.Field("timerClip", &SwitchRegistry::timerClip);
  c.Field("behaviours", &SwitchRegistry::behaviours);
  c.Field("objects", &SwitchRegistry::objects);
  c.Field("colliders", &SwitchRegistry::colliders);
  c.Field("timerRunning", &SwitchRegistry::timerRunning);
  c.Field("target", &SwitchRegistry::target);
  c.Coroutine(kTimerRoutine, &SwitchRegistry::TimerRoutine);
  c.Coroutine(kLightRoutine, &SwitchRegistry::LightRoutine);
  RegisterInstance(c);
}

void SwitchRegistry::Awake() { BecomeInstance(); }

void SwitchRegistry::Start() {
  HideAll(objects);
  const bool lit = SaveManager::current.switchLightFlag;
  for (const Ref<Behaviour>& behaviour : behaviours) {
    if (behaviour) behaviour->SetEnabled(lit);
  }
  if (!lit) return;
  DisableAll(colliders);
  RunTrace::Note("switch", "the light stays as it was changed");
}

Coroutine SwitchRegistry::TimerRoutine() {
  AudioManager::instance->PlaySfx(timerClip);
  RunTrace::Note("switch", "the timer starts");
  // Frame time, so that a pause holds the timer too.
  for (float elapsed = 0.0f; elapsed < kTimerSeconds; elapsed += Time::deltaTime()) co_await NextFrame{};
  HideAll(objects);
  timerRunning = false;
  RunTrace::Note("switch", "the timer runs out");
}

// Refs across the waits: an object destroyed meanwhile ends the routine with a logged error.
Coroutine SwitchRegistry::LightRoutine() {
  RunTrace::Note("switch", "the light changes");
  const Ref<PlayerActionLogic> actions = PlayerActionLogic::instance;
  actions->SetActionsEnabled(false);

  const Ref<SwitchTarget> blocker = target;
  if (!blocker->movers.empty()) At(blocker->movers, 0)->SetLocalPosition(blocker->basePosition - kTargetDrop);
  DisableAll(blocker->colliders);
  if (const Ref<Collider> own = blocker->GetComponent<Collider>()) own->SetEnabled(false);
  DisableAll(colliders);

  PlayerEquipment::instance->SetLightActive(false);
  const Ref<SceneLightingManager> lighting = SceneLightingManager::instance;
  lighting->ambientColor = kLitAmbient;
  lighting->darkness = false;
  // What a light still on goes back to as it is put away (and what later restores return to), so that
  // its off blend, which ends after this one, ends on the brightened sun as well.
  lighting->baseIntensity = kLightIntensity;
  RenderSettings::SetAmbientLight(kLitAmbient);

  const Ref<Light> light = lighting->sceneLight;
  for (float t = 0.0f; t < kBrightenSeconds; t += Time::deltaTime()) {
    light->SetIntensity(Mathf::SmoothStep(light->intensity(), kLightIntensity, t / kBrightenSeconds));
    co_await NextFrame{};
  }
  light->SetIntensity(kLightIntensity);
  RunTrace::Note("switch", fmt::format("the light is up ({:g})", kLightIntensity));

  const Ref<FollowCamera> camera = FollowCamera::instance;
  const Ref<Behaviour> shown = At(behaviours, kLightTarget);
  FollowCamera::StartPan(Ref<Transform>(&shown->transform()));
  co_await WaitForSeconds{kShowTargetSeconds};

  camera->SetEnabled(false);
  const Ref<PlayerController> player = PlayerController::instance;
  AudioManager::instance->PlaySfx(FirstClip(player->GetComponent<PlayerSoundSet>()->rewardClip));
  shown->SetEnabled(true);
  co_await WaitForSeconds{kHoldTargetSeconds};

  FollowCamera::StartPan(player->cachedTransform);
  camera->SetEnabled(true);
  co_await WaitForSeconds{kBackToPlayerSeconds};

  actions->SetActionsEnabled(true);
  SaveManager::current.switchLightFlag = true;
  SaveManager::SaveCheckpoint(0, player->cachedTransform->position(), GameScenes::kSwitchStage,
                              GameFlowManager::instance->currentRoom, true, false);
}

}  // namespace vg
