#include "levels/cutscenes/CutsceneB.h"

#include "bosses/Boss.h"
#include "platform/core/Core.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/GameFlowManager.h"
#include "services/HudMenuManager.h"

namespace vg {

namespace {

// Beside the boss, on the player's side of it.
constexpr Vector3 kRiserLeft{148.0f, 5.0f, 0.0f};
constexpr Vector3 kRiserRight{154.0f, 5.0f, 0.0f};
constexpr float kEncounterSubtitleAfter = 2.0f;

}  // namespace

void CutsceneB::Reflect(ClassBuilder<CutsceneB>& c) {
  c.Field("riser", &CutsceneB::riser);
  c.Field("replacement", &CutsceneB::replacement);
  c.Field("rising", &CutsceneB::rising);
  c.Field("armed", &CutsceneB::armed);
  c.Method(kBegin, &CutsceneB::Begin);
  c.Coroutine(kPlayEncounter, &CutsceneB::PlayEncounter);
}

void CutsceneB::Begin() {
  const float playerX = PlayerController::instance->transform().position().x;
  const float bossX = Boss::instance->transform().position().x;
  // Level with the boss goes to the left.
  const bool right = playerX > bossX;
  riser->SetPosition(right ? kRiserRight : kRiserLeft);
  riser->gameObject().SetActive(true);
  rising = true;
  RunTrace::Note("cutscene",
                 right ? "the riser rises right of the boss" : "the riser rises left of the boss");
}

void CutsceneB::Update() {
  if (!rising) return;
  // Not clamped: it stops where the last step left it, at most a frame's travel above.
  if (riser->position().y < kRiseTo) {
    riser->Translate(Vector3::up() * Time::deltaTime(), Space::World);
  } else {
    rising = false;
    RunTrace::Note("cutscene", "the riser stops");
  }
}

Coroutine CutsceneB::PlayEncounter() {
  RunTrace::Note("cutscene", "the encounter begins");
  PlayerActionLogic::instance->SetActionsEnabled(false);
  PlayerController::instance->body->SetIsKinematic(true);
  PlayerAnimation::instance->ReturnToIdle();
  GameFlowManager::instance->controlEnabled = false;
  riser->gameObject().SetActive(false);
  replacement->transform().SetPosition(riser->position());
  replacement->SetActive(true);
  co_await WaitForSeconds{kEncounterSubtitleAfter};
  HudMenuManager::instance->ShowSubtitle(kSubtitleKey);
}

}  // namespace vg
