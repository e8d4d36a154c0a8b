// The finale's two timed sequences: the player's arrival fade and the last enemy's reveal.
#include <fmt/format.h>

#include "camera/RevealSoundSlots.h"
#include "camera/StageCameraAnchor.h"
#include "enemies/EnemyAI.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerController.h"
#include "player/PlayerOutfit.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/SoundSet.h"
#include "world/RandomAnimatedProp.h"

namespace vg {

namespace {

constexpr float kHiddenSeconds = 1.0f;
constexpr float kFadeSeconds = 2.0f;

// The prop lies on its back at the start, slides half a unit to the right and turns upright.
constexpr Vector3 kPropStart{3.0f, 2.052f, 0.0f};
constexpr Vector3 kPropStartEuler{-90.0f, -90.0f, 0.0f};
constexpr Vector3 kPropSlideEnd{3.51f, 2.052f, 0.0f};
constexpr Vector3 kPropTurnEuler{0.0f, 180.0f, 90.0f};
constexpr float kSlideSeconds = 0.5f;
constexpr float kBeforeTurnSeconds = 0.5f;
constexpr float kTurnSeconds = 1.0f;
// The side view of the stage the enemy appears on, with the player well left of it.
constexpr Vector3 kRevealPlayerPlace{-4.0f, 1.6f, 0.0f};
constexpr Vector3 kRevealView{2.0f, 2.0f, 0.0f};
constexpr Vector3 kRevealViewEuler{0.0f, 90.0f, 0.0f};
constexpr float kBeforePlayerSoundSeconds = 0.5f;
constexpr float kBeforeEnemySeconds = 1.5f;
constexpr float kEnemyShownSeconds = 3.0f;

constexpr int kSlideClip = 0;
constexpr int kTurnClip = 1;
constexpr int kAppearanceClip = 2;

void PlayClip(const Ref<AudioClip>& clip) { AudioManager::instance->PlaySfx(clip); }

}  // namespace

Coroutine StageCameraAnchor::ArrivalFadeRoutine() {
  const Ref<PlayerActionLogic> actions = PlayerActionLogic::instance;
  const Ref<PlayerOutfit> outfit = PlayerOutfit::instance;
  actions->SetActionsEnabled(false);
  outfit->SetVisible(false);
  RunTrace::Note("finale", "arrival fade: the player hidden");
  co_await WaitForSeconds{kHiddenSeconds};

  outfit->SetVisible(true);
  outfit->ApplyAltOutfit();
  actions->gameObject().SetActive(true);
  const Color start = outfit->bodyRenderer->material()->color();
  const Color opaque{start.r, start.g, start.b, 1.0f};
  RunTrace::Note("finale", "arrival fade: the alternative outfit fades in");
  float t = 0.0f;
  for (;;) {
    t += Time::deltaTime();
    if (t >= kFadeSeconds) break;
    outfit->bodyRenderer->material()->SetColor(Color::Lerp(start, opaque, t * (1.0f / kFadeSeconds)));
    co_await NextFrame{};
  }
  outfit->bodyRenderer->material()->SetColor(start);
  outfit->ApplyOutfit();
  actions->SetActionsEnabled(true);
  RunTrace::Note("finale", "arrival fade ends: the outfit and the actions back");
}

Coroutine StageCameraAnchor::RevealRoutine() {
  const Ref<PlayerActionLogic> actions = PlayerActionLogic::instance;
  const Ref<Transform> prop = &introProp->transform();
  actions->SetActionsEnabled(false);
  prop->SetParent({});
  prop->SetPositionAndRotation(kPropStart, Quaternion::Euler(kPropStartEuler));
  introProp->SetActive(true);
  RunTrace::Note("finale", "reveal starts");

  float t = 0.0f;
  while (t < kSlideSeconds) {
    prop->SetPosition(Vector3::Lerp(prop->position(), kPropSlideEnd, t * (1.0f / kSlideSeconds)));
    t += Time::deltaTime();
    co_await NextFrame{};
  }
  prop->SetPosition(kPropSlideEnd);
  PlayClip(At(clips, kSlideClip));
  co_await WaitForSeconds{kBeforeTurnSeconds};

  PlayClip(At(clips, kTurnClip));
  const Quaternion upright = Quaternion::Euler(kPropTurnEuler);
  t = 0.0f;
  while (t < kTurnSeconds) {
    prop->SetRotation(Quaternion::Lerp(prop->rotation(), upright, t * (1.0f / kTurnSeconds)));
    t += Time::deltaTime();
    co_await NextFrame{};
  }
  introProp->SetActive(false);
  PlayerController::instance->cachedTransform->SetPosition(kRevealPlayerPlace);
  Camera::main()->transform().SetPositionAndRotation(kRevealView, Quaternion::Euler(kRevealViewEuler));
  co_await WaitForSeconds{kBeforePlayerSoundSeconds};

  PlayClip(FirstClip((*actions->GetComponent<PlayerSoundSet>()).*RevealSoundSlots::kPlayerClip));
  co_await WaitForSeconds{kBeforeEnemySeconds};

  finalEnemy->GetComponent<RandomAnimatedProp>()->Show();
  PlayClip(At(clips, kAppearanceClip));
  PlayClip(FirstClip((*finalEnemy->GetComponent<SoundSet>()).*RevealSoundSlots::kEnemyClip));
  revealEffect->SetActive(true);
  RunTrace::Note("finale", fmt::format("reveal: {} appears", finalEnemy->gameObject().name()));
  co_await WaitForSeconds{kEnemyShownSeconds};

  ShowFixedView();
  actions->SetActionsEnabled(true);
  const Ref<EnemyAI> enemy = finalEnemy->GetComponent<EnemyAI>();
  enemy->SetEnabled(true);
  enemy->ResetToSpawn();
  revealEffect->SetActive(false);
  RunTrace::Note("finale", "reveal ends: actions on, the enemy acts");
}

}  // namespace vg
