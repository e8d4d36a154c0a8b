#include "camera/StageCameraAnchor.h"

#include <string_view>

#include <fmt/format.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AchievementIds.h"
#include "services/AchievementTracker.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr std::string_view kFinaleAchievement = kAchievementIds[33];
// The hub's place after the finale: stage 4, entered as type 3.
constexpr Vector3 kHubCheckpoint{515.0f, 8.5f, 47.0f};
constexpr int kHubRoom = 4;
constexpr int kHubEntryType = 3;
// The marker stands this far from the enemy on the player's side; its pivot this high above the enemy.
constexpr float kMarkerSideOffset = 1.5f;
constexpr float kMarkerPivotHeight = 2.5f;

}  // namespace

void StageCameraAnchor::Reflect(ClassBuilder<StageCameraAnchor>& c) {
  c.Field("introProp", &StageCameraAnchor::introProp);
  c.Field("hideOnShowObject", &StageCameraAnchor::hideOnShowObject);
  c.Field("anchored", &StageCameraAnchor::anchored);
  c.Field("endMarker", &StageCameraAnchor::endMarker);
  c.Field("finalEnemy", &StageCameraAnchor::finalEnemy);
  c.Field("finishObject", &StageCameraAnchor::finishObject);
  c.Field("revealEffect", &StageCameraAnchor::revealEffect);
  c.Field("clips", &StageCameraAnchor::clips);
  c.Field("endMarkerPivot", &StageCameraAnchor::endMarkerPivot);
  c.Coroutine(kArrivalFadeRoutine, &StageCameraAnchor::ArrivalFadeRoutine);
  c.Coroutine(kRevealRoutine, &StageCameraAnchor::RevealRoutine);
  c.Method("BeginAnchor", &StageCameraAnchor::BeginAnchor);
  c.Method("FinishStage", &StageCameraAnchor::FinishStage);
  RegisterInstance(c);
}

void StageCameraAnchor::Awake() { BecomeInstance(); }

void StageCameraAnchor::Start() {
  if (introProp) introProp->SetActive(false);
  if (finishObject) finishObject->SetActive(false);
  StartCoroutine(kArrivalFadeRoutine);
  ShowFixedView();
}

void StageCameraAnchor::ShowFixedView() {
  Camera::main()->transform().SetPositionAndRotation(kFixedView, Quaternion::identity());
  RunTrace::Note("finale",
                 fmt::format("fixed view at ({:g}, {:g}, {:g})", kFixedView.x, kFixedView.y, kFixedView.z));
}

void StageCameraAnchor::BeginAnchor() {
  anchored = true;
  const Vector3 enemy = finalEnemy->position();
  const Vector3 player = PlayerController::instance->cachedTransform->position();
  // An enemy at the player's very x counts as left of it.
  const float side = enemy.x > player.x ? -1.0f : 1.0f;
  const Vector3 marker = enemy + Vector3(side * kMarkerSideOffset, 0.0f, 0.0f);
  endMarker->SetPosition(marker);
  endMarkerPivot->SetLocalPosition(Vector3(-side * kMarkerSideOffset, kMarkerPivotHeight, 0.0f));
  endMarker->gameObject().SetActive(true);
  RunTrace::Note("finale", fmt::format("end marker at ({:g}, {:g}, {:g})", marker.x, marker.y, marker.z));
}

void StageCameraAnchor::FinishStage() {
  GameFlowManager& flow = *GameFlowManager::instance;
  flow.levelCompleted = true;
  if (finishObject) finishObject->SetActive(false);
  SaveManager::current.finaleReached = true;
  AchievementTracker::instance->Unlock(kFinaleAchievement);
  PlayerAnimation& animation = *PlayerAnimation::instance;
  animation.ReturnToIdle();
  animation.StartCoroutine(PlayerAnimation::kTurnRoutine, Value(true));
  RunTrace::Note("finale", "the stage is finished");
  SaveManager::SaveCheckpoint(0, kHubCheckpoint, GameScenes::kHub, kHubRoom, true, false);
  flow.EndLevel(GameScenes::kHub, kHubEntryType, kHubRoom);
}

}  // namespace vg
