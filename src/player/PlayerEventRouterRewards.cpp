// The router's story rewards: what the reward-shown event (13) places and says, and what the
// reward-taken event (14) grants and saves, by scene.
//
//   scene       the reward                                     taken: progress and save
//   3, 13, 14   the stage transition's reward object           3: a pickup; 13: pickups 6, the hub saved
//   5, 6, 10    the object the interaction target's prompt hid a pickup and the stage's flag
//   8           the stage transition's reward object           one of three flags, by the activator's exit
//   9           the boss arena's reward                        the new weapon and outfit, the hub saved
//   18 to 23    the reward object, only moved                  health or energy grown, by its name
//   24          the performer's handed-over object             a pickup and the performance flag
//   14 (taken)  the finale stage's finish

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "bosses/ArenaObjectSetup.h"
#include "bosses/Boss.h"
#include "camera/StageCameraAnchor.h"
#include "dialogue/DialogueActor.h"
#include "dialogue/DialogueSequencer.h"
#include "levels/CheckpointRespawn.h"
#include "levels/InteractionPromptController.h"
#include "levels/StageTransition.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "player/FollowLight.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEventRouter.h"
#include "player/PlayerSoundSet.h"
#include "services/AchievementIds.h"
#include "services/AchievementTracker.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "world/ActivatorTriggerState.h"
#include "world/ObjectListActivator.h"
#include "world/VisibilityToggle.h"

namespace vg {

namespace {

constexpr float kMessageSeconds = 3.0f;
constexpr Vector3 kAboveHead{-0.25f, 2.0f, 0.0f};
constexpr Vector3 kAboveBossReward{0.0f, 2.0f, 0.0f};
constexpr Vector3 kAboveFinaleReward{0.0f, 2.5f, 0.0f};
constexpr Vector3 kPerformanceRewardPlace{-0.387f, 2.222f, -1.99f};

constexpr std::string_view kStageRewardMessage = "Message.RewardFound";
constexpr std::string_view kItemRewardMessage = "Message.ItemFound";
constexpr std::string_view kSetRewardMessage = "Message.SetPieceFound";
constexpr std::string_view kBossRewardMessage = "Message.BossReward";
constexpr std::string_view kHealthRewardMessage = "Message.HealthGrown";
constexpr std::string_view kEnergyRewardMessage = "Message.EnergyGrown";
constexpr std::string_view kFinaleRewardMessage = "Message.FinaleReward";
// After the set's count, n of three.
constexpr std::string_view kSetCounterText = " / 3";

constexpr std::string_view kBossRewardAgainSubtitle = "Subtitle.BossRewardAgain";
constexpr std::string_view kBossRewardSubtitle = "Subtitle.BossReward";
constexpr std::string_view kFinaleBossRewardSubtitle = "Subtitle.FinaleBossReward";
constexpr std::string_view kHealthRewardSubtitle = "Subtitle.HealthGrown";
constexpr std::string_view kEnergyRewardSubtitle = "Subtitle.EnergyGrown";
constexpr std::string_view kPerformanceRewardSubtitle = "Subtitle.PerformanceReward";

// The pickups' achievements are this prefix and the number of pickups: ACH_61 to ACH_66.
constexpr std::string_view kPickupAchievementPrefix = "ACH_6";
constexpr std::string_view kSetAchievement = kAchievementIds[31];
constexpr std::string_view kFinaleBossAchievement = kAchievementIds[32];

// The endings' reward object of this name grows the health bar; any other the energy bar.
constexpr std::string_view kHealthRewardName = "HealthReward";
constexpr int kHealthBar = 0;
constexpr int kEnergyBar = 1;

constexpr int kSetSize = 3;
constexpr int kFinaleBossPickups = 6;
constexpr int kNewWeaponOutfit = 1;
constexpr int kPerformerIdleState = 60;
// The hub's places the boss arenas and the performance save for the next start.
constexpr int kHubRoomAfterFirstBoss = 1;
constexpr int kHubRoomAfterBoss = 2;
constexpr int kHubRoomAfterFinaleBoss = 4;
constexpr Vector3 kPerformanceHubPlace{-140.0f, 98.5f, -228.0f};

bool IsEnding(int scene) { return scene >= GameScenes::kFirstEnding && scene <= GameScenes::kLastEnding; }
bool IsPromptRewardStage(int scene) {
  return scene == GameScenes::kFirstBossArena || scene == GameScenes::kThirdSideStage ||
         scene == GameScenes::kFifthSideStage;
}

GameObject& StageReward() { return *StageTransition::instance->lightObject; }
GameObject& BossReward() { return *Boss::instance->GetComponent<ArenaObjectSetup>()->rewardObject; }

void TimedMessage(std::string_view key, std::string_view suffix = {}) {
  HudMenuManager::instance->ShowTimedMessage(key, kMessageSeconds, suffix, false, "", false);
}

void Save(const Vector3& at, int scene, int room) {
  SaveManager::SaveCheckpoint(0, at, scene, room, true, false);
}
int CurrentRoom() { return GameFlowManager::instance->currentRoom; }
Vector3 PlayerPosition() { return PlayerController::instance->cachedTransform->position(); }

void UnlockPickupAchievement() {
  AchievementTracker::instance->Unlock(
      fmt::format("{}{}", kPickupAchievementPrefix, SaveManager::current.pickupCount));
}

void ControlAndActionsBack() {
  PlayerActionLogic::instance->SetActionsEnabled(true);
  GameFlowManager::instance->controlEnabled = true;
}

Vector3 AbovePlayer(const Vector3& offset) { return PlayerPosition() + offset; }

void Face(bool right) {
  PlayerAnimation::instance->StartCoroutine(PlayerAnimation::kTurnRoutine, Value(right));
}

}  // namespace

void PlayerEventRouter::PlayRewardClip() const {
  AudioManager::instance->PlaySfx(FirstClip(ParentSounds().rewardClip));
}

void PlayerEventRouter::ShowReward() {
  const int scene = SceneManager::GetActiveScene().buildIndex;
  if (scene == GameScenes::kThirdBossArena) {
    GameObject& reward = BossReward();
    reward.transform().SetPosition(AbovePlayer(kAboveBossReward));
    reward.SetActive(true);
    TimedMessage(kBossRewardMessage);
    PlayRewardClip();
  } else if (IsEnding(scene)) {
    ShowEndingReward();
  } else if (scene == GameScenes::kPerformance) {
    ShowPerformanceReward();
  } else {
    ShowStageReward(scene);
  }
}

void PlayerEventRouter::ShowStageReward(int scene) {
  GameObject* reward = nullptr;
  Vector3 above = kAboveHead;
  std::string_view message = kItemRewardMessage;
  std::string suffix;
  int setCount = 0;
  if (scene == GameScenes::kFirstStage) {
    reward = &StageReward();
    message = kStageRewardMessage;
  } else if (scene == GameScenes::kFifthBossArena) {
    reward = &StageReward();
  } else if (IsPromptRewardStage(scene)) {
    reward = &*TargetPrompt().hiddenObject;
  } else if (scene == GameScenes::kIceStage) {
    const SaveData& record = SaveManager::current;
    setCount =
        std::min(kSetSize, 1 + int{record.eventFlag8} + int{record.eventFlag9} + int{record.eventFlag10});
    reward = &StageReward();
    message = kSetRewardMessage;
    suffix = fmt::format("{}{}", setCount, kSetCounterText);
  } else if (scene == GameScenes::kFinale) {
    reward = &StageReward();
    above = kAboveFinaleReward;
    message = kFinaleRewardMessage;
  } else {
    return;
  }
  reward->transform().SetPosition(AbovePlayer(above));
  reward->SetActive(true);
  TimedMessage(message, suffix);
  PlayRewardClip();
  if (setCount == kSetSize) AchievementTracker::instance->Unlock(kSetAchievement);
}

void PlayerEventRouter::ShowEndingReward() {
  GameObject& reward = StageReward();
  reward.transform().SetPosition(AbovePlayer(kAboveHead));
  PlayRewardClip();
  const bool health = reward.name() == kHealthRewardName;
  TimedMessage(health ? kHealthRewardMessage : kEnergyRewardMessage);
  HudMenuManager::instance->StartCoroutine(HudMenuManager::kUpgradeBarRoutine,
                                           Value(health ? kHealthBar : kEnergyBar));
}

void PlayerEventRouter::ShowPerformanceReward() {
  const DialogueActor& actor = *DialogueActor::instance;
  GameObject& reward = *actor.handoverObject;
  reward.transform().SetPosition(kPerformanceRewardPlace);
  reward.SetActive(true);
  TimedMessage(kItemRewardMessage);
  AudioManager::instance->PlaySfx(actor.handoverClip);
}

void PlayerEventRouter::CollectReward() {
  const int scene = SceneManager::GetActiveScene().buildIndex;
  if (scene == GameScenes::kFirstStage) {
    CollectStageReward(scene);
  } else if (IsPromptRewardStage(scene)) {
    CollectPromptReward(scene);
  } else if (scene == GameScenes::kIceStage) {
    CollectActivatorReward();
  } else if (scene == GameScenes::kThirdBossArena) {
    CollectBossReward();
  } else if (scene == GameScenes::kFifthBossArena) {
    CollectFinaleBossReward();
  } else if (IsEnding(scene)) {
    CollectEndingReward();
  } else if (scene == GameScenes::kPerformance) {
    CollectPerformanceReward();
  } else if (scene == GameScenes::kFinale) {
    StageCameraAnchor::instance->FinishStage();
  }
}

void PlayerEventRouter::CollectStageReward(int scene) {
  StageReward().SetActive(false);
  ControlAndActionsBack();
  SaveData& record = SaveManager::current;
  const int before = record.pickupCount;
  record.pickupCount = before + 1;
  Save(PlayerPosition(), scene, CurrentRoom());
  UnlockPickupAchievement();
  if (before == 0) CheckpointRespawn::instance->RefreshProgressObjects();
  Face(true);
}

void PlayerEventRouter::CollectPromptReward(int scene) {
  TargetPrompt().hiddenObject->SetActive(false);
  ControlAndActionsBack();
  SaveData& record = SaveManager::current;
  record.pickupCount += 1;
  Face(true);
  const bool firstArena = scene == GameScenes::kFirstBossArena;
  if (firstArena) {
    record.eventFlag3 = true;
  } else if (scene == GameScenes::kThirdSideStage) {
    record.eventFlag4 = true;
  } else {
    record.eventFlag7 = true;
    record.eventFlag6 = true;
  }
  UnlockPickupAchievement();
  // The first arena's pickup is saved in the hub, the side stages' where the player stands.
  if (firstArena) {
    Save(PlayerPosition(), GameScenes::kHub, kHubRoomAfterFirstBoss);
  } else {
    Save(PlayerPosition(), scene, CurrentRoom());
  }
}

void PlayerEventRouter::CollectActivatorReward() {
  StageReward().SetActive(false);
  ControlAndActionsBack();
  HudMenuManager::instance->menuState.clear();
  DialogueSequencer::instance->dialogueOpen = false;
  ObjectListActivator& activator = *GameFlowManager::instance->GetComponent<ObjectListActivator>();
  SaveData& record = SaveManager::current;
  bool SaveData::*const setFlags[kSetSize] = {&SaveData::eventFlag8, &SaveData::eventFlag9,
                                              &SaveData::eventFlag10};
  if (activator.exitId >= 0 && activator.exitId < kSetSize) record.*setFlags[activator.exitId] = true;
  Save(PlayerPosition(), GameScenes::kIceStage, CurrentRoom());
  GameObject& trigger = activator.gateCollider->gameObject();
  trigger.GetComponent<ActivatorTriggerState>()->armed = false;
  trigger.SetActive(false);
  Face(true);
}

void PlayerEventRouter::CollectBossReward() {
  BossReward().SetActive(false);
  Boss& boss = *Boss::instance;
  boss.mode = Boss::kModeRewardTaken;
  GameFlowManager::instance->controlEnabled = true;
  SaveData& record = SaveManager::current;
  record.eventFlag1 = true;
  record.outfitIndex = kNewWeaponOutfit;
  Save(Vector3::zero(), GameScenes::kHub, kHubRoomAfterBoss);
  // The new weapon: weapon index 2 with its piece.
  VisibilityToggle& pieces = *PlayerActionLogic::instance->GetComponent<VisibilityToggle>();
  pieces.indices = {2, 3};
  pieces.SetVisible(true);
  PlayerAnimation::instance->ReturnToIdle();
  Face(boss.cachedTransform->position().x > PlayerPosition().x);
  HudMenuManager::instance->ShowSubtitle(record.bossStageCleared3 ? kBossRewardAgainSubtitle
                                                                  : kBossRewardSubtitle);
}

void PlayerEventRouter::CollectFinaleBossReward() {
  StageReward().SetActive(false);
  SaveManager::current.pickupCount = kFinaleBossPickups;
  Save(Vector3::zero(), GameScenes::kHub, kHubRoomAfterFinaleBoss);
  AchievementTracker::instance->Unlock(kFinaleBossAchievement);
  Face(Boss::instance->cachedTransform->position().x >= PlayerPosition().x);
  PlayerAnimation::instance->ReturnToIdle();
  HudMenuManager::instance->ShowSubtitle(kFinaleBossRewardSubtitle);
}

void PlayerEventRouter::CollectEndingReward() {
  GameObject& reward = StageReward();
  reward.SetActive(false);
  GameFlowManager::instance->controlEnabled = true;
  Face(true);
  const FollowLight& light = *reward.GetComponent<FollowLight>();
  light.childLight->transform().SetParent(Ref<Transform>(&reward.transform()));
  HudMenuManager::instance->ShowSubtitle(reward.name() == kHealthRewardName ? kHealthRewardSubtitle
                                                                            : kEnergyRewardSubtitle);
}

void PlayerEventRouter::CollectPerformanceReward() {
  const DialogueActor& actor = *DialogueActor::instance;
  actor.handoverObject->SetActive(false);
  actor.partner->SetInteger(PlayerAnimation::kStateParameter, kPerformerIdleState);
  SaveData& record = SaveManager::current;
  record.pickupCount += 1;
  record.eventFlag5 = true;
  Save(kPerformanceHubPlace, GameScenes::kHub, kHubRoomAfterBoss);
  UnlockPickupAchievement();
  HudMenuManager::instance->ShowSubtitle(kPerformanceRewardSubtitle);
}

}  // namespace vg
