// The router's equipment and sound events, and the routine that gives the actions back after a use.

#include <string_view>

#include "dialogue/NpcTalker.h"
#include "levels/CheckpointRespawn.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerEventRouter.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerTrace.h"
#include "services/AudioManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/SoundSet.h"
#include "world/FootstepEventMarker.h"

namespace vg {

namespace {

enum EquipmentEvent {
  kUseStarts = 0,
  kUseEnds = 1,
  kThrow = 2,
  kEquipmentOperation = 3,
  kUseEndsFreeing = 4
};
enum SoundEvent { kFootstep = 0, kEventClip = 1, kEventClipB = 2, kActionClip = 3 };

// The thrown objects: an item-0 use in the air keeps the player's actions.
constexpr int kThrownItem = 0;
constexpr int kGuideExerciseClip = 1;
constexpr std::string_view kThrowExerciseDoneSubtitle = "Subtitle.ThrowExerciseDone";
constexpr float kEventClipCooldown = 2.0f;
constexpr int kActionClipIndex = 1;
constexpr float kReenableDelay = 0.1f;

// A scripted equipment exercise of the story runs.
bool InExercise() { return PlayerActionLogic::instance->scriptedMode != 0; }

PlayerSoundSet& PlayerSounds() { return *PlayerActionLogic::instance->GetComponent<PlayerSoundSet>(); }

}  // namespace

void PlayerEventRouter::OnEquipmentEvent(int event) {
  if (PlayerAnimation::instance->isDead) return;
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  switch (event) {
    case kUseStarts:
      if (InExercise()) return;
      equipment.itemActive = true;
      if (equipment.currentItemType != kThrownItem || PlayerController::instance->surfaceContact) {
        actions.SetActionsEnabled(false);
      }
      return;
    case kUseEnds:
      if (InExercise()) {
        PlayerAnimation::instance->ReturnToIdle();
        actions.scriptedMode = 0;
        const SoundSet& guide = *CheckpointRespawn::instance->characterB->GetComponent<SoundSet>();
        AudioManager::instance->PlaySfx(ClipAt(guide.clipList, kGuideExerciseClip));
        HudMenuManager::instance->ShowSubtitle(kThrowExerciseDoneSubtitle);
        return;
      }
      if (equipment.currentItemType == kThrownItem) {
        equipment.useFinished = true;
        return;
      }
      OnEquipmentEvent(kUseEndsFreeing);
      return;
    case kThrow:
      equipment.ThrowProjectile();
      return;
    case kEquipmentOperation:
      // The clips name an operation the equipment does not have: nothing to run.
      return;
    case kUseEndsFreeing:
      if (InExercise()) return;
      equipment.itemActive = false;
      if (!actions.ActionsEnabled()) StartCoroutine(kReenableActionsRoutine);
      return;
    default:
      return;
  }
}

void PlayerEventRouter::OnSoundEvent(int event) {
  AudioManager& audio = *AudioManager::instance;
  switch (event) {
    case kFootstep:
      if (transform().parent()->GetComponent<FootstepEventMarker>() ||
          SceneManager::GetActiveScene().buildIndex == GameScenes::kLastBossArena) {
        audio.PlayRandomFromGroup(true, 0);
        FirstFootstep();
      }
      return;
    case kEventClip: {
      PlayerEquipment& equipment = *PlayerEquipment::instance;
      if (equipment.eventSoundCooldown == 0.0f) audio.PlaySfx(FirstClip(PlayerSounds().eventClip));
      equipment.eventSoundCooldown = kEventClipCooldown;
      return;
    }
    case kEventClipB:
      audio.PlaySfx(FirstClip(PlayerSounds().eventClipB));
      return;
    case kActionClip:
      audio.PlaySfx(ClipAt(PlayerSounds().actionClips, kActionClipIndex));
      return;
    default:
      return;
  }
}

void PlayerEventRouter::FirstFootstep() {
  if (m_footstepNoted) return;
  m_footstepNoted = true;
  PlayerTrace::FootstepsSound(AudioManager::instance->currentGroup);
}

Coroutine PlayerEventRouter::ReenableActionsRoutine() {
  if (PlayerController::instance->isFrozen) co_return;
  co_await WaitForSeconds{kReenableDelay};
  if (!PlayerController::instance->isFrozen) PlayerActionLogic::instance->SetActionsEnabled(true);
}

}  // namespace vg
