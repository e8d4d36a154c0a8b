#include "player/PlayerCutsceneEvents.h"

#include <string_view>

#include "dialogue/CompanionFollower.h"
#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "player/HubAnimState.h"
#include "player/PlayerCharacterLogic.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerSoundSet.h"
#include "services/AchievementIds.h"
#include "services/AchievementTracker.h"
#include "services/AudioManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr int kBackToIdle = 0;
// Names a rig operation by text, but the rig has no operation of that name: nothing to run.
constexpr int kRigOperation = 5;
constexpr int kRewardShown = 13;
constexpr int kRewardCollected = 14;

// The companion stage at which the hub reward is the companion's; any other gives the outfit.
constexpr int kCompanionRewardStage = 5;
constexpr int kCompanionJoinedStage = 7;
constexpr int kRewardOutfit = 2;
constexpr float kRewardMessageSeconds = 3.0f;
constexpr Vector3 kRewardLift{0.0f, 2.0f, 0.0f};

constexpr std::string_view kOutfitRewardMessage = "Message.HubOutfitReward";
constexpr std::string_view kCompanionRewardMessage = "Message.HubCompanionReward";
constexpr std::string_view kCompanionRewardSubtitle = "Subtitle.HubCompanionReward";
constexpr std::string_view kOutfitRewardSubtitle = "Subtitle.HubOutfitReward";
constexpr std::string_view kOutfitRewardAchievement = kAchievementIds[17];

bool CompanionReward() { return SaveManager::current.companionStage == kCompanionRewardStage; }

}  // namespace

void PlayerCutsceneEvents::Reflect(ClassBuilder<PlayerCutsceneEvents>& c) {
  c.Field("characterLogic", &PlayerCutsceneEvents::characterLogic);
  c.Method("OnCutsceneEvent", &PlayerCutsceneEvents::OnCutsceneEvent);
  c.Method("OnFootstep", &PlayerCutsceneEvents::OnFootstep);
}

void PlayerCutsceneEvents::Start() {
  characterLogic = transform().root().gameObject().GetComponent<PlayerCharacterLogic>();
}

void PlayerCutsceneEvents::OnCutsceneEvent(int event) {
  switch (event) {
    case kBackToIdle:
      HubAnimState::Set(*characterLogic->animator, HubAnimState::kIdle);
      break;
    case kRigOperation:
      break;
    case kRewardShown:
      ShowReward();
      break;
    case kRewardCollected:
      CollectReward();
      break;
    default:
      break;
  }
}

void PlayerCutsceneEvents::ShowReward() {
  PlayerCharacterRig* rig = PlayerCharacterRig::instance.get();
  LevelDirector* director = LevelDirector::instance.get();
  HudMenuManager* hud = HudMenuManager::instance.get();
  if (rig == nullptr || director == nullptr || hud == nullptr) return;
  const Transform& at = rig->transform();
  const Vector3 target = at.position() + at.forward() + kRewardLift;
  const bool companion = CompanionReward();
  GameObject& reward = companion ? *director->eventPointA : *director->eventPointB;
  reward.transform().SetPosition(target);
  reward.SetActive(true);
  hud->ShowTimedMessage(companion ? kCompanionRewardMessage : kOutfitRewardMessage, kRewardMessageSeconds, "",
                        false, "", false);
  if (AudioManager::instance) {
    AudioManager::instance->PlaySfx(FirstClip(rig->GetComponent<PlayerSoundSet>()->rewardClip));
  }
}

void PlayerCutsceneEvents::CollectReward() {
  PlayerCharacterRig* rig = PlayerCharacterRig::instance.get();
  LevelDirector* director = LevelDirector::instance.get();
  HudMenuManager* hud = HudMenuManager::instance.get();
  if (rig == nullptr || director == nullptr || hud == nullptr) return;
  SaveData& record = SaveManager::current;
  if (CompanionReward()) {
    CompanionFollower* companion = CompanionFollower::instance.get();
    if (companion == nullptr) return;
    HubAnimState::Set(*rig->animator, HubAnimState::kIdle);
    director->eventPointA->SetActive(false);
    record.companionStage = kCompanionJoinedStage;
    SaveManager::SaveCheckpoint(0, rig->transform().position(), GameScenes::kHub, director->stage, true,
                                false);
    companion->RefreshFromSave();
    hud->ShowSubtitle(kCompanionRewardSubtitle);
    return;
  }
  // Not saved here: the hub's next save keeps the outfit.
  HubAnimState::Set(*rig->animator, HubAnimState::kIdle);
  director->eventPointB->SetActive(false);
  record.eventFlag2 = true;
  if (AchievementTracker::instance) AchievementTracker::instance->Unlock(kOutfitRewardAchievement);
  record.outfitIndex = kRewardOutfit;
  hud->ShowSubtitle(kOutfitRewardSubtitle);
}

void PlayerCutsceneEvents::OnFootstep(int value) {
  if (value == 0 && AudioManager::instance) AudioManager::instance->PlayRandomFromGroup(true, 0);
}

}  // namespace vg
