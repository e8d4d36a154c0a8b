#include "levels/StageTransition.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "levels/LevelSoundSlots.h"
#include "levels/StageAchievements.h"
#include "levels/StageSaveFlags.h"
#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerController.h"
#include "player/PlayerSoundSet.h"
#include "services/AchievementTracker.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr float kReturnControlSeconds = 0.5f;

// The clear's presentation is skipped, said once per clear, where the scene lacks a manager; the count
// and the save go on.
void ShowClear(const StageTransition& self, std::string_view stage, int count, std::string_view suffix,
               float seconds) {
  RunTrace::Note("stage", fmt::format("{} cleared, count {}{}", stage, count, suffix));
  if (const Ref<HudMenuManager>& hud = HudMenuManager::instance) {
    hud->ShowTimedMessage(StageTransition::kClearMessageKey, seconds, fmt::format("{}{}", count, suffix),
                          false, "", false);
  } else {
    Debug::LogError("StageTransition.CompleteStage: no HudMenuManager to show the clear", &self);
  }
}

// The clear sound from the sound set on the player's object.
void PlayClearSound(const StageTransition& self, const Component* player) {
  const Ref<PlayerSoundSet> sounds = player ? player->GetComponent<PlayerSoundSet>() : Ref<PlayerSoundSet>{};
  if (!sounds || !AudioManager::instance) {
    Debug::LogError("StageTransition.CompleteStage: no player sound set or AudioManager for the clear sound",
                    &self);
    return;
  }
  AudioManager::instance->PlaySfx(FirstClip((*sounds).*LevelSoundSlots::kClearClip));
}

void Unlock(const StageTransition& self, std::optional<std::string_view> achievement) {
  if (!achievement) {
    Debug::LogWarning("StageTransition.CompleteStage: the stage has no clear achievement", &self);
    return;
  }
  if (const Ref<AchievementTracker>& tracker = AchievementTracker::instance) {
    tracker->Unlock(*achievement);
  } else {
    Debug::LogError(
        fmt::format("StageTransition.CompleteStage: no AchievementTracker to unlock {}", *achievement),
        &self);
  }
}

// A total already at the largest count (a file changed outside the game) stays there.
void RaiseTotals(SaveData& save, int oldTotal) {
  const int total = oldTotal < std::numeric_limits<int>::max() ? oldTotal + 1 : oldTotal;
  save.stageClearCount = total;
  save.stageClearCountCopy = total;
}

}  // namespace

void StageTransition::Reflect(ClassBuilder<StageTransition>& c) {
  c.Field("lightObject", &StageTransition::lightObject);
  c.Field("swapBehaviour", &StageTransition::swapBehaviour);
  c.Method("CompleteStage", &StageTransition::CompleteStage);
  c.Coroutine(kPresentPoseRoutine, &StageTransition::PresentPose);
  c.Coroutine(kReturnControlRoutine, &StageTransition::ReturnControl);
  RegisterInstance(c);
}

void StageTransition::Awake() { BecomeInstance(); }

void StageTransition::Start() {
  if (lightObject) lightObject->SetActive(false);
  if (swapBehaviour) swapBehaviour->SetEnabled(false);
}

void StageTransition::CompleteStage(int id) {
  // The totals follow the old total, whatever the copy held before.
  const int oldTotal = SaveManager::current.stageClearCount;
  if (LevelDirector::instance) {
    CompleteHubStage(oldTotal);
  } else {
    CompleteSideStage(id, oldTotal);
  }
}

void StageTransition::CompleteSideStage(int id, int oldTotal) {
  SaveData& save = SaveManager::current;
  const int scene = SceneManager::GetActiveScene().buildIndex;
  const std::optional<int> sideStage = StageSaveFlags::SideStageIndex(scene);
  int* counter = sideStage ? &StageSaveFlags::SideStageClears(save, *sideStage) : nullptr;
  int count = 1;
  if (counter && *counter > 0) {
    count = *counter + 1;
    // The record keeps at most the tenth clear, which is all a save file may hold; the message still
    // counts on.
    *counter = std::min(count, kSideAchievementClears);
    if (count == kSideAchievementClears) Unlock(*this, StageAchievements::SideStage(id));
  } else if (counter) {
    *counter = count;
  }
  ShowClear(*this, fmt::format("scene {}", scene), count, kSideSuffix, kSideMessageSeconds);
  const Ref<PlayerActionLogic>& actions = PlayerActionLogic::instance;
  PlayClearSound(*this, actions ? actions.get() : nullptr);
  RaiseTotals(save, oldTotal);
  SaveManager::SaveCheckpoint(0, PlayerController::instance->cachedTransform->position(), scene,
                              GameFlowManager::instance->currentRoom, true, false);
}

void StageTransition::CompleteHubStage(int oldTotal) {
  SaveData& save = SaveManager::current;
  LevelDirector& director = *LevelDirector::instance;
  const int stage = director.stage;
  int* counter = LevelDirector::IsStage(stage) ? &StageSaveFlags::HubStageClears(save, stage) : nullptr;
  int count = 1;
  if (counter && *counter > 0) {
    count = *counter < kHubMostClears ? *counter + 1 : *counter;
    *counter = count;
    if (count == kHubMostClears) Unlock(*this, StageAchievements::HubStage(stage));
  } else if (counter) {
    *counter = count;
  }
  ShowClear(*this, fmt::format("hub stage {}", stage), count, kHubSuffix, kHubMessageSeconds);
  const Ref<PlayerCharacterRig>& rig = PlayerCharacterRig::instance;
  PlayClearSound(*this, rig ? rig.get() : nullptr);
  // A counter that already held more than the most leaves the totals alone.
  if (count <= kHubMostClears) RaiseTotals(save, oldTotal);
  SaveManager::SaveCheckpoint(0, Vector3(save.checkpointX, save.checkpointY, save.checkpointZ),
                              GameScenes::kHub, stage, true, false);
  director.RefreshTalkers();
}

Coroutine StageTransition::PresentPose() {
  const Ref<PlayerAnimation> animation = PlayerAnimation::instance;
  if (!animation) {
    co_await NextFrame{};
    co_return;
  }
  if (const Ref<GameFlowManager>& flow = GameFlowManager::instance) flow->controlEnabled = false;
  // Kept as a handle: the turn outlives this frame.
  const Ref<Transform> model(&animation->animator->transform());
  const Quaternion start = model->localRotation();
  // The model faces the camera.
  const Quaternion target = Quaternion::Euler(0.0f, 180.0f, 0.0f);
  for (float elapsed = 0.0f; elapsed < kPoseTurnSeconds; elapsed += Time::deltaTime()) {
    model->SetLocalRotation(Quaternion::Slerp(start, target, elapsed / kPoseTurnSeconds));
    co_await NextFrame{};
  }
  model->SetLocalRotation(target);
  animation->SetState(kPoseState);
  co_await NextFrame{};
}

Coroutine StageTransition::ReturnControl() {
  co_await WaitForSeconds{kReturnControlSeconds};
  if (const Ref<GameFlowManager>& flow = GameFlowManager::instance) flow->controlEnabled = true;
}

}  // namespace vg
