#include "camera/StageCameraAnchor.h"

#include <string_view>

#include "platform/core/Core.h"
#include "player/PlayerAnimation.h"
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

}  // namespace

void StageCameraAnchor::Reflect(ClassBuilder<StageCameraAnchor>& c) {
  c.Field("finishObject", &StageCameraAnchor::finishObject);
  c.Method("FinishStage", &StageCameraAnchor::FinishStage);
  RegisterInstance(c);
}

void StageCameraAnchor::Awake() { BecomeInstance(); }

void StageCameraAnchor::Start() {
  if (finishObject) finishObject->SetActive(false);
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
  SaveManager::SaveCheckpoint(0, kHubCheckpoint, GameScenes::kHub, kHubRoom, true, false);
  flow.EndLevel(GameScenes::kHub, kHubEntryType, kHubRoom);
}

}  // namespace vg
