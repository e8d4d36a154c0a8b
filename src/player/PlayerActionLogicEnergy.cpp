// The player's energy: drawing it from the sources nearby, spending it on the equipped item, the boost
// jump, and the two exercises that run while control is off.
#include <cmath>

#include "bosses/Boss.h"
#include "dialogue/SubtitleKeys.h"
#include "enemies/PositionResetter.h"
#include "levels/CheckpointRespawn.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UIProgressBar.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerStatus.h"
#include "player/PlayerTrace.h"
#include "services/AudioManager.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/SoundSet.h"
#include "world/VisibilityToggle.h"

namespace vg {

namespace {

const GameInputActions& Actions() { return InputBindingsManager::instance->actions; }

// The look an energy source shows: child 0 idle, child 1 while energy is drawn from it.
void ShowLook(Transform& source, bool drawing) {
  source.GetChild(0)->gameObject().SetActive(!drawing);
  source.GetChild(1)->gameObject().SetActive(drawing);
}

// No item in use, or item 2: the uses that sound the draw's start and end.
bool PlainHands(const PlayerEquipment& equipment) {
  return !equipment.itemActive || equipment.currentItemType == 2;
}

void ShowRatio(const PlayerEquipment& equipment, float r) {
  if (equipment.energyBar) equipment.energyBar->SetValue(r);
}

// The model faces the player's way within a tenth of a degree; a model still turning does not.
bool ModelFacesForward(bool facingRight) {
  const float yaw = PlayerAnimation::instance->animator->transform().eulerAngles().y;
  const float forward = facingRight ? 90.0f : 270.0f;
  return yaw > forward - 0.1f && yaw < forward + 0.1f;
}

}  // namespace

Ref<Transform> PlayerActionLogic::FirstFound(std::span<const Ref<Collider>> buffer) {
  if (buffer.empty() || !buffer[0]) return {};
  return Ref<Transform>(&buffer[0]->transform());
}

void PlayerActionLogic::StopEnergyDraw() {
  if (!isDrawingEnergy) return;
  RestoreLook(energySource);
  energySource = nullptr;
  StopHoldLoop();
  HideDrawEffects();
  isDrawingEnergy = false;
}

void PlayerActionLogic::RestoreLook(const Ref<Transform>& source) {
  if (source) ShowLook(*source, false);
}

void PlayerActionLogic::StopHoldLoop() {
  GetComponent<PlayerSoundSet>()->StopHoldLoop();
}

void PlayerActionLogic::HideDrawEffects() {
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  At(equipment.objects, PlayerEquipment::kDrawEffect)->gameObject().SetActive(false);
  At(equipment.objects, PlayerEquipment::kDrawAnchorEffect)->gameObject().SetActive(false);
}

int PlayerActionLogic::FindSource() {
  const int n = Physics::OverlapSphereNonAlloc(cachedTransform->position(), kDrawRadius, overlapResults,
                                               kEnergySourceMask);
  // The query leaves the slots it did not fill as they were: an old source must not count as found.
  if (n == 0 && !overlapResults.empty() && overlapResults[0]) {
    for (Ref<Collider>& slot : overlapResults) slot = nullptr;
  }
  foundSource = FirstFound(overlapResults);
  return n;
}

void PlayerActionLogic::BeginDraw(const Ref<Transform>& source, bool startClip) {
  ShowLook(*source, true);
  const PlayerSoundSet& sounds = *GetComponent<PlayerSoundSet>();
  AudioManager& audio = *AudioManager::instance;
  audio.SetLoop(true, FirstClip(sounds.holdLoopClip));
  if (startClip) audio.PlaySfx(ClipAt(sounds.actionClips, 2));
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  PlayerTrace::DrawStarted(equipment.energy, equipment.maxEnergy);
}

void PlayerActionLogic::DrawFrame(float rate, float r) {
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  PlayerAnimation::instance->SetState(25);
  // Added as it is: the frame that fills the bar may pass the maximum, and the next one sees it full.
  equipment.energy += Time::deltaTime() * rate;
  ShowRatio(equipment, r);
  const Ref<Transform>& hung = At(equipment.objects, PlayerEquipment::kDrawAnchorEffect);
  hung->SetPosition(equipment.anchor->position() + Vector3(0.0f, 1.0f, 0.0f));
  hung->SetParent(equipment.anchor);
  const Ref<ParticleSystem> hungParticles = hung->GetComponent<ParticleSystem>();
  if (!hungParticles || !hungParticles->isPlaying()) {
    hung->gameObject().SetActive(true);
    if (hungParticles) hungParticles->Play();
  }
  const Ref<Transform>& around = At(equipment.objects, PlayerEquipment::kDrawEffect);
  around->gameObject().SetActive(true);
  if (const Ref<ParticleSystem> particles = around->GetComponent<ParticleSystem>()) particles->Play();
}

void PlayerActionLogic::DrawEnergy(float r) {
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  const bool handsAllow = (!equipment.itemActive && equipment.currentItemType != 2) || equipment.InUse(2) ||
                          equipment.InUse(3) || equipment.InUse(4);
  // Outside these a running draw keeps its state.
  if (!canDrawEnergy || !handsAllow) return;
  const GameInputActions& input = Actions();
  const PlayerController& controller = *PlayerController::instance;
  const bool grounded = controller.HasSurfaceContact();
  if (input.recharge.IsPressed() && grounded && r < 1.0f && !controller.externalForceActive &&
      DrawInputAllowed()) {
    const int n = FindSource();
    if (!foundSource || n < 1) {
      StopEnergyDraw();
      return;
    }
    if (!energySource) energySource = foundSource;
    if (!isDrawingEnergy) BeginDraw(foundSource, PlainHands(equipment));
    isDrawingEnergy = true;
    const PlayerStatus& status = *PlayerStatus::instance;
    if (sourceDropEnabled && status.maxHealth > status.health) {
      // A source without a resetter has nothing to release.
      const Ref<PositionResetter> resetter = foundSource->GetComponent<PositionResetter>();
      if (resetter && resetter->armed) {
        resetter->ResetPosition();
        resetter->armed = false;
      }
    }
    const bool upgraded =
        !equipment.visibilityToggle->indices.empty() && equipment.visibilityToggle->indices[0] != 0;
    DrawFrame(upgraded ? kUpgradedDrawRate : kDrawRate, r);
    return;
  }
  if (isDrawingEnergy) {
    RestoreLook(energySource);
    energySource = nullptr;
    StopHoldLoop();
    if (r >= 1.0f) {
      if (PlainHands(equipment))
        AudioManager::instance->PlaySfx(ClipAt(GetComponent<PlayerSoundSet>()->restoreClips, 1));
      PlayerTrace::DrawFull(equipment.energy);
    }
  }
  if (input.recharge.WasReleased() || r >= 1.0f || !grounded) {
    HideDrawEffects();
    StopHoldLoop();
    energySource = nullptr;
  }
  isDrawingEnergy = false;
}

void PlayerActionLogic::UseEquipment(float r) {
  switch (PlayerEquipment::instance->currentItemType) {
    case 0:
      UseItem0();
      break;
    case 1:
      UseItem1(r);
      break;
    case 3:
      ToggleItem(3, 10.0f);
      break;
    case 4:
      ToggleItem(4, 1.0f);
      break;
    default:
      break;  // item 2 acts through the jump, 5 is none
  }
}

void PlayerActionLogic::UseItem0() {
  const PlayerController& controller = *PlayerController::instance;
  if (!Actions().useItem.WasPressed() || controller.externalForceActive ||
      !ModelFacesForward(controller.facingRight)) {
    return;
  }
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  PlayerAnimation& animation = *PlayerAnimation::instance;
  if (controller.HasSurfaceContact()) {
    if (controller.IsCrouched() || !equipment.HasEnergy(kItem0Cost)) return;
    equipment.itemActive = true;
    const int state = lastUseState == 26 ? 67 : 26;
    animation.SetState(state);
    lastUseState = state;
    equipment.AddEnergy(-kItem0Cost);
    PlayerTrace::ItemUsed(0, state);
    return;
  }
  // Once in each time in the air.
  if (!equipment.HasEnergy(kItem0Cost) || equipment.airUseSpent) return;
  equipment.itemActive = true;
  animation.SetState(12);
  equipment.AddEnergy(-kItem0Cost);
  equipment.airUseSpent = true;
  PlayerTrace::ItemUsed(0, 12);
}

void PlayerActionLogic::UseItem1(float r) {
  const GameInputActions& input = Actions();
  PlayerController& controller = *PlayerController::instance;
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  const bool standing = controller.HasSurfaceContact() && !controller.IsCrouched();
  const Ref<Transform>& shield = At(equipment.objects, PlayerEquipment::kItem1Object);
  if (input.useItem.IsPressed() && holdingItemUse && standing) {
    const Ref<Boss>& boss = Boss::instance;
    const bool refused = boss && ((boss->kind == 4 && boss->mode == Boss::kModeContact) ||
                                  (boss->kind == 3 && controller.externalForceActive));
    if (refused || equipment.energy <= 0.0f) {
      equipment.itemActive = false;
      equipment.SetItem1Visible(false);
    } else {
      equipment.itemActive = true;
      const float side = controller.facingRight ? -0.5f : 0.5f;
      shield->SetPosition(cachedTransform->position() + Vector3(side, 0.8f, 0.0f));
      equipment.SetItem1Visible(true);
      PlayerAnimation::instance->SetState(23);
      // Drained as it is, without the clamp: the frame that empties it may go a little below 0.
      equipment.energy -= Time::deltaTime() * kItem1Drain;
      ShowRatio(equipment, r);
    }
  }
  if (input.useItem.WasPressed() && standing && equipment.energy > 0.0f) {
    holdingItemUse = true;
    controller.ShiftCapsuleCenterX(controller.facingRight ? -0.5f : 0.5f);
    shield->SetRotation(Quaternion::Euler(0.0f, controller.facingRight ? 90.0f : -90.0f, 0.0f));
    AudioManager::instance->SetLoop(true, FirstClip(GetComponent<PlayerSoundSet>()->itemLoopClip));
  }
  if (input.useItem.WasReleased()) {
    holdingItemUse = false;
    equipment.itemActive = false;
    equipment.SetItem1Visible(false);
    controller.ShiftCapsuleCenterX(0.0f);
  }
}

void PlayerActionLogic::ToggleItem(int type, float needed) {
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (!equipment.HasEnergy(needed) || !Actions().useItem.WasPressed()) return;
  const bool on = !equipment.itemActive;
  if (type == 3) {
    equipment.SetLightActive(on);
  } else {
    equipment.SetItem4Active(on);
  }
  equipment.itemActive = on;
}

bool PlayerActionLogic::BoostJump() {
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (!equipment.InUse(2) || !equipment.HasEnergy(kBoostCost) ||
      !PlayerController::instance->HasSurfaceContact())
    return false;
  equipment.PlayBoostEffect();
  jumpForce = kBoostJumpForce;
  jumpPending = true;
  equipment.AddEnergy(-kBoostCost);
  return true;
}

void PlayerActionLogic::RunScriptedMode() {
  if (scriptedMode == 1) {
    ScriptedUse();
  } else if (scriptedMode == 2) {
    ScriptedDraw();
  }
}

void PlayerActionLogic::ScriptedUse() {
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (equipment.currentItemType != 0 || !Actions().useItem.WasPressed() ||
      !equipment.HasEnergy(equipment.maxEnergy))
    return;
  PlayerAnimation::instance->SetState(26);
  equipment.AddEnergy(-equipment.maxEnergy);
  HudMenuManager::instance->ShowPanel(HudMenuManager::kMessagePanel, false, 1);
  PlayerTrace::ItemUsed(0, 26);
}

void PlayerActionLogic::ScriptedDraw() {
  const float r = PlayerEquipment::instance->EnergyRatio();
  const GameInputActions& input = Actions();
  if (input.recharge.IsPressed() && PlayerController::instance->HasSurfaceContact() && r < 1.0f) {
    const int n = FindSource();
    if (!foundSource || n < 1) return;
    if (!isDrawingEnergy) BeginDraw(foundSource, true);
    isDrawingEnergy = true;
    DrawFrame(kDrawRate, r);
    return;
  }
  if (isDrawingEnergy) {
    RestoreLook(foundSource);
    StopHoldLoop();
  }
  if (!input.recharge.WasReleased() && r < 1.0f) {
    isDrawingEnergy = false;
    return;
  }
  PlayerAnimation::instance->ReturnToIdle();
  HideDrawEffects();
  StopHoldLoop();
  isDrawingEnergy = false;
  if (r < 1.0f) return;  // let go before full: the exercise goes on
  HudMenuManager& hud = *HudMenuManager::instance;
  hud.ClearTimedMessage();
  const Ref<GameObject>& sounds = CheckpointRespawn::instance->soundObject;
  AudioManager::instance->PlaySfx(ClipAt(sounds->GetComponent<SoundSet>()->clipList, 0));
  hud.ShowSubtitle(SubtitleKeys::kEnergyExerciseDone);
  PlayerTrace::DrawFull(PlayerEquipment::instance->energy);
  scriptedMode = 0;
}

}  // namespace vg
