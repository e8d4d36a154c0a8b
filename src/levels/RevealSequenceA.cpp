#include "levels/RevealSequenceA.h"

#include "enemies/RevealTargetState.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/HudMenuManager.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

constexpr Vector3 kCreatureAway{330.0f, -24.0f, 0.0f};
constexpr Vector3 kRiseBy{0.0f, 0.0f, 2.0f};
// Where the flash leaves the three.
constexpr Vector3 kFlashPlayer{192.0f, -50.0f, 0.0f};
constexpr Vector3 kFlashObject{192.0f, -49.9f, 2.0f};
constexpr Vector3 kFlashCreature{194.0f, -50.0f, 0.0f};
constexpr float kFadeSeconds = 1.0f;

void SetCreatureState(const GameObject& creature, int state) {
  creature.GetComponent<Animator>()->SetInteger(PlayerAnimation::kStateParameter, state);
}

}  // namespace

void RevealSequenceA::Reflect(ClassBuilder<RevealSequenceA>& c) {
  c.Field("hiddenObject", &RevealSequenceA::hiddenObject);
  c.Field("creature", &RevealSequenceA::creature);
  c.Field("materials", &RevealSequenceA::materials);
  c.Field("stepFlagA", &RevealSequenceA::stepFlagA);
  c.Field("stepFlagB", &RevealSequenceA::stepFlagB);
  c.Coroutine(kFadeAwayRoutine, &RevealSequenceA::FadeAwayRoutine);
  c.Coroutine(kRiseRoutine, &RevealSequenceA::RiseRoutine);
  c.Coroutine(kFlashRoutine, &RevealSequenceA::FlashRoutine);
}

void RevealSequenceA::Start() {
  hiddenObject->SetActive(false);
  Physics::IgnoreCollision(PlayerActionLogic::instance->GetComponent<Collider>(),
                           hiddenObject->GetComponent<Collider>(), true);
}

Coroutine RevealSequenceA::FadeAwayRoutine() {
  AudioManager::instance->PlayMusic(kMusic);
  SetCreatureState(*creature, kFadeState);
  AudioManager::instance->PlaySfx(FirstClip(creature->GetComponent<SoundSet>()->clip11));
  GameFlowManager::instance->controlEnabled = true;
  PlayerActionLogic::instance->SetActionsEnabled(true);
  for (const Ref<Collider>& collider : creature->GetComponentsInChildren<Collider>())
    collider->SetEnabled(false);
  const Ref<Renderer> renderer = creature->GetComponentInChildren<Renderer>();
  renderer->SetMaterial(At(materials, 1));
  float t = 0.0f;
  while (t < kFadeSeconds) {
    renderer->material()->SetColor(Color::Lerp(Color::white(), Color::clear(), t));
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  renderer->material()->SetColor(Color::clear());
  creature->transform().SetPosition(kCreatureAway);
  renderer->SetMaterial(At(materials, 0));
  hiddenObject->GetComponent<RevealTargetState>()->ready = true;
}

Coroutine RevealSequenceA::RiseRoutine() {
  const Vector3 from = PlayerController::instance->cachedTransform->position();
  hiddenObject->transform().SetPosition(from);
  hiddenObject->SetActive(true);
  // Where the player stood now, not where it goes meanwhile.
  const Vector3 end = from + kRiseBy;
  float t = 0.0f;
  while (t < 1.0f) {
    hiddenObject->transform().SetPosition(Vector3::Lerp(hiddenObject->transform().position(), end, t));
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  hiddenObject->transform().SetPosition(end);
  HudMenuManager::instance->ShowSubtitle(kSubtitleKey);
}

Coroutine RevealSequenceA::FlashRoutine() {
  stepFlagA = false;
  stepFlagB = false;
  SetCreatureState(*creature, kFadeState);
  const Ref<ScreenFadeOverlay> fade = Camera::main()->gameObject().GetComponent<ScreenFadeOverlay>();
  fade->FadeTo(Color::white(), kFadeSeconds);
  float t = 0.0f;
  while (t < kFadeSeconds) {
    co_await NextFrame{};
    t += Time::deltaTime();
  }
  // All placed under the full white, in the frame it starts to clear.
  fade->FadeTo(Color::clear(), kFadeSeconds);
  PlayerActionLogic::instance->transform().SetPosition(kFlashPlayer);
  hiddenObject->transform().SetPosition(kFlashObject);
  creature->transform().SetPosition(kFlashCreature);
  HudMenuManager::instance->ShowSubtitle(kSubtitleKey);
}

}  // namespace vg
