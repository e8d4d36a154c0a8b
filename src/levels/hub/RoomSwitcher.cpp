#include "levels/hub/RoomSwitcher.h"

#include <vector>

#include <fmt/format.h>

#include "levels/hub/HubSaveFlags.h"
#include "levels/hub/HubTexts.h"
#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/motor/KinematicCharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "player/HubAnimState.h"
#include "player/PlayerCharacterLogic.h"
#include "player/PlayerCharacterRig.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/HudMenuManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"

namespace vg {

void RoomSwitcher::Reflect(ClassBuilder<RoomSwitcher>& c) {
  c.Field("targetStage", &RoomSwitcher::targetStage);
  c.Field("fromStage", &RoomSwitcher::fromStage);
  c.Field("spawnIndex", &RoomSwitcher::spawnIndex);
  c.Coroutine("OnTriggerEnterRoutine", &RoomSwitcher::SwitchRoutine);
}

bool RoomSwitcher::StageUnlocked(int stage) {
  SaveData& record = SaveManager::current;
  switch (stage) {
    case 1:
      return HubSaveFlags::HubProgress(record, 0);  // the exit of the first side scene reached
    case 2:
    case 3:
    case 4:
      return HubSaveFlags::BossStageCleared(record, stage - 1);
    default:
      return true;
  }
}

Coroutine RoomSwitcher::SwitchRoutine(Ref<Collider> other) {
  if (!other || !other->gameObject().CompareTag(kPlayerTag)) co_return;
  // Every stage's portals stand in the one scene, the stages over one another; only those of the stage
  // shown lead anywhere.
  if (LevelDirector::instance->stage != fromStage) co_return;
  if (!StageUnlocked(targetStage)) {
    RunTrace::Note("hub", fmt::format("portal to stage {} locked", targetStage));
    HudMenuManager::instance->ShowTimedMessage(At(HubTexts::kLockedStageKeys, targetStage),
                                               kLockedMessageSeconds, "", false, "", false);
    co_return;
  }
  RunTrace::Note("hub", fmt::format("portal from stage {} to stage {}", fromStage, targetStage));
  // Kept as handles: the routine outlives this frame.
  const Ref<LevelDirector> director = LevelDirector::instance;
  const Ref<PlayerCharacterRig> rig = PlayerCharacterRig::instance;
  // Saved before the fade, in the new stage: a restart during the switch comes back there. Saved before
  // the character's control goes, too, since the hub refuses a save while it is withdrawn.
  if (LevelDirector::IsStage(targetStage)) {
    const std::vector<Vector3>& spawns = director->StageSpawnPoints(targetStage);
    if (InRange(spawns, spawnIndex)) {
      SaveManager::SaveCheckpoint(0, At(spawns, spawnIndex), GameScenes::kHub, targetStage, true, false);
    } else {
      Debug::LogError(
          fmt::format("RoomSwitcher: stage {} has no placement point {}", targetStage, spawnIndex), this);
    }
  }
  rig->characterLogic->Motor->BaseVelocity = Vector3::zero();
  rig->controlEnabled = false;
  if (rig->animator) HubAnimState::Set(*rig->animator, HubAnimState::kIdle);
  director->stage = targetStage;
  const Ref<ScreenFadeOverlay> fade = Camera::main()->gameObject().GetComponent<ScreenFadeOverlay>();
  fade->FadeTo(Color::black(), kFadeSeconds);
  co_await WaitForSeconds{kFadeSeconds};

  director->ShowStageRoot(fromStage, targetStage);
  if (PersistentSession::instance) PersistentSession::instance->entryType = spawnIndex;
  rig->SetPose();
  director->ApplyStage();
  co_await WaitForSeconds{kFadeSeconds};

  fade->FadeTo(Color::clear(), kFadeSeconds);
  rig->controlEnabled = true;
}

}  // namespace vg
