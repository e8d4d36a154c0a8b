// The frame's and the physics step's work of the player's actions, and the model's turn.
#include <cmath>

#include "camera/FollowCamera.h"
#include "dialogue/DialogueSequencer.h"
#include "levels/InteractionPromptController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/ParticleSystem.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerOutfit.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerStatus.h"
#include "player/PlayerTrace.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"

namespace vg {

namespace {

const GameInputActions& Actions() { return InputBindingsManager::instance->actions; }

bool Paused() { return Time::timeScale() <= PlayerController::kPausedTimeScale; }

bool HandsFree() { return PlayerEquipment::instance->HandsFree(); }

Quaternion Yaw(float degrees) { return Quaternion::Euler(0.0f, degrees, 0.0f); }

}  // namespace

void PlayerActionLogic::Update() {
  // A scene without the input manager gives the player nothing to act on.
  if (!InputBindingsManager::instance) return;
  if (!GameFlowManager::instance->controlEnabled || Paused()) {
    RunScriptedMode();
    return;
  }
  if (!PlayerAnimation::instance->isDead) Watchdog();
  const PlayerController& controller = *PlayerController::instance;
  const bool attached = controller.isOnLadder || controller.isOnRope || controller.freeMoveActive ||
                        controller.isPushing || controller.isHanging || controller.isInteracting;
  if (!attached) {
    if (!actionsEnabled) return;
    if (!controller.isHurt && !FrameActions()) return;
  }
  if (!RequestJump()) return;
  UpdateFacingTarget();
  TurnModel();
}

void PlayerActionLogic::Watchdog() {
  const PlayerController& controller = *PlayerController::instance;
  const PlayerAnimation& animation = *PlayerAnimation::instance;
  const Ref<DialogueSequencer>& dialogue = DialogueSequencer::instance;
  const bool watched = controller.HasSurfaceContact() && !animation.IsMovingHorizontally() &&
                       !controller.IsCrouched() && !PlayerEquipment::instance->itemActive && dialogue &&
                       !dialogue->dialogueOpen && !isDrawingEnergy;
  if (!watched) {
    idleTimer = 0.0f;
    return;
  }
  const int state = animation.State();
  if (state == 0 || state == 1) {
    // Idle with actions on is no stuck state, and a paused game is not one either.
    const Ref<HudMenuManager>& hud = HudMenuManager::instance;
    if (actionsEnabled || !hud || hud->isPaused) return;
  }
  idleTimer += Time::deltaTime();
  if (idleTimer < kStuckSeconds) return;
  PlayerController::instance->isHurt = false;
  PlayerStatus::instance->canTakeDamage = true;
  GetComponent<PlayerOutfit>()->ApplyOutfit();
  PlayerAnimation::instance->ReturnToIdle();
  actionsEnabled = true;
  idleTimer = 0.0f;
}

bool PlayerActionLogic::FrameActions() {
  const GameInputActions& input = Actions();
  PlayerController& controller = *PlayerController::instance;
  const bool grounded = controller.HasSurfaceContact();
  const bool moving = PlayerAnimation::instance->IsMovingHorizontally();
  if (input.crouch.IsPressed() && !isDrawingEnergy && !moving && !controller.isInteracting && grounded &&
      !isAttacking && !controller.externalForceActive && !input.recharge.IsPressed() && HandsFree()) {
    controller.Crouch();
  }
  if (controller.IsCrouched() && input.crouch.WasReleased()) controller.StandUp();
  if (input.crouch.WasPressed() && !isDrawingEnergy && moving && grounded && !input.useItem.IsPressed()) {
    const PlayerEquipment& equipment = *PlayerEquipment::instance;
    if (equipment.itemActive && equipment.currentItemType != 2 && equipment.currentItemType != 3)
      return false;
    SlideOnCrouch();
  }
  LookAhead();
  if (controller.isWallSliding && input.attack.WasPressed()) {
    controller.canWallSlide = false;
    controller.isWallSliding = false;
  }
  if (!Attack()) return false;
  // The draw and the use both see the energy as it was before this frame changed it.
  const float r = PlayerEquipment::instance->EnergyRatio();
  DrawEnergy(r);
  if (!isDrawingEnergy) UseEquipment(r);
  Interact();
  return true;
}

void PlayerActionLogic::SlideOnCrouch() {
  PlayerController& controller = *PlayerController::instance;
  if (controller.isInteracting || !controller.canInteract) return;
  PlayerAnimation::instance->StartSlide();
}

void PlayerActionLogic::LookAhead() {
  const Ref<FollowCamera>& camera = FollowCamera::instance;
  if (!camera) return;
  const GameInputActions& input = Actions();
  const bool grounded = PlayerController::instance->HasSurfaceContact();
  // A release in the air leaves the look to the right on: only a release on the ground ends it.
  if (input.lookUp.IsPressed() && !isDrawingEnergy) camera->lookUp = grounded;
  if (input.lookUp.WasReleased() && grounded) camera->lookUp = false;
  if (input.lookDown.IsPressed()) camera->lookDown = grounded;
  if (input.lookDown.WasReleased()) camera->lookDown = false;
}

bool PlayerActionLogic::Attack() {
  const PlayerController& controller = *PlayerController::instance;
  if (!Actions().attack.WasPressed() || isAttacking || isDrawingEnergy || controller.isHanging ||
      controller.isInteracting || !HandsFree()) {
    return true;
  }
  // One attack per jump in the air, and none while merely falling.
  if (!controller.HasSurfaceContact() &&
      (!airAttackAvailable || (!controller.isJumping && !controller.isDoubleJumping))) {
    return false;
  }
  if (attackRoutine) StopCoroutine(attackRoutine);
  StartAttack();
  return true;
}

void PlayerActionLogic::Interact() {
  const PlayerController& controller = *PlayerController::instance;
  if (!controller.HasSurfaceContact() || !actionsEnabled || !interactTarget ||
      !Actions().interact.WasPressed() || !interactAvailable) {
    return;
  }
  const Ref<InteractionPromptController> prompt =
      interactTarget->GetComponentInChildren<InteractionPromptController>();
  if (!prompt || !prompt->active) return;
  const Vector3 target = interactTarget->transform().position();
  const Vector3 player = cachedTransform->position();
  Vector3 destination;
  if (target.x > player.x && controller.facingRight) {
    destination = target - Vector3(1.0f, 0.0f, 0.0f);
  } else if (player.x > target.x && !controller.facingRight) {
    destination = target + Vector3(1.0f, 0.0f, 0.0f);
  } else {
    return;  // facing away from the target
  }
  actionsEnabled = false;
  PlayerAnimation::instance->SetState(14);
  StartCoroutine(MoveRoutine(cachedTransform, player, destination, kInteractionWalkSeconds));
  prompt->active = false;
}

bool PlayerActionLogic::RequestJump() {
  if (!actionsEnabled) return false;
  const PlayerController& controller = *PlayerController::instance;
  // Once on the press: the controller's own sustain serves callers that call it every frame.
  if (!Actions().jump.WasPressed() || controller.isHurt || DialogueSequencer::instance->dialogueOpen ||
      controller.movementBlocked || controller.freeMoveActive || controller.isHanging ||
      controller.IsCrouched() || isDrawingEnergy || controller.isInteracting ||
      !HudMenuManager::instance->menuState.empty() || !HandsFree()) {
    return true;
  }
  if (BoostJump()) return true;
  // Without the boost's energy, or in the air, item 2 jumps as the others do.
  float force = 0.0f;
  if (controller.isWallSliding) {
    force = 12.0f;
  } else if (controller.inLowJumpZone) {
    force = 3.0f;
  } else if (controller.HasSurfaceContact() || !controller.IsGroundBelow() || controller.springLaunched ||
             controller.isOnLadder || controller.isOnRope) {
    force = 10.0f;
  }
  if (force > 0.0f) {
    jumpForce = force;
    jumpPending = true;
  }
  return true;
}

void PlayerActionLogic::FixedUpdate() {
  if (!InputBindingsManager::instance) return;
  if (!GameFlowManager::instance->controlEnabled || Paused() || PlayerAnimation::instance->isDead) return;
  PlayerController& controller = *PlayerController::instance;
  if (!actionsEnabled) {
    if (controller.isInteracting) SlideStep();
    return;
  }
  if (isDrawingEnergy || controller.isInteracting) return;
  RunStep();
  const bool grounded = controller.HasSurfaceContact();
  const bool canJump = grounded || (!controller.IsGroundBelow() && !controller.isHanging) ||
                       controller.springLaunched || controller.isWallSliding || controller.isOnLadder ||
                       controller.isOnRope;
  if (jumpPending && !controller.IsCrouched() && canJump) {
    controller.Jump(jumpForce, true);
    jumpPending = false;
    // A refused jump (the air jump already used) is no jump to show.
    if (controller.jumpActive) PlayerTrace::Jumped(jumpForce);
  }
}

void PlayerActionLogic::RunStep() {
  PlayerController& controller = *PlayerController::instance;
  if (controller.isOnRope || controller.isHanging || controller.isOnLadder || controller.IsCrouched() ||
      controller.freeMoveActive || controller.pushActive) {
    return;
  }
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (equipment.InUse(1) || equipment.InUse(5) || (equipment.InUse(0) && controller.HasSurfaceContact()))
    return;
  const float x = Actions().moveX.Value();
  if (std::abs(x) >= kRunInput || controller.externalForceActive) controller.Move(x);
  if (PlayerAnimation::instance->IsMovingHorizontally()) FollowerEffect(controller.HasSurfaceContact());
}

// Item 4's follower glows and hums while the player runs on the ground with it.
void PlayerActionLogic::FollowerEffect(bool grounded) {
  const PlayerEquipment& equipment = *PlayerEquipment::instance;
  if (equipment.objects.size() <= PlayerEquipment::kFollower) return;
  const Ref<Transform>& follower = equipment.objects[PlayerEquipment::kFollower];
  if (!follower) return;
  const Ref<ParticleSystem> particles = follower->GetComponent<ParticleSystem>();
  const bool playing = particles && particles->isPlaying();
  // The loop's clip is looked up only when the loop starts or stops, not on every step.
  const auto loop = [this] { return FirstClip(GetComponent<PlayerSoundSet>()->holdLoopClip); };
  if (!equipment.InUse(4)) {
    if (playing) particles->Stop();
    return;
  }
  if (grounded) {
    if (!follower->gameObject().activeInHierarchy()) follower->gameObject().SetActive(true);
    if (particles && !particles->isPlaying()) {
      AudioManager::instance->SetLoop(true, loop());
      particles->Play();
    }
  } else if (playing) {
    StopHoldLoop();
    particles->Stop();
  }
}

// The slide carries the player along its facing at a steady speed until the slide's end.
void PlayerActionLogic::SlideStep() {
  const PlayerController& controller = *PlayerController::instance;
  const float side = controller.facingRight ? 1.0f : -1.0f;
  controller.cachedTransform->Translate(Vector3(side, 0.0f, 0.0f) * (kSlideSpeed * Time::deltaTime()));
  PlayerAnimation::instance->animator->transform().SetEulerAngles(Vector3(0.0f, 90.0f * side, 0.0f));
}

void PlayerActionLogic::UpdateFacingTarget() {
  const PlayerController& controller = *PlayerController::instance;
  if (controller.isOnLadder || controller.freeMoveActive) return;
  if (!controller.isWallSliding) {
    modelTurnSpeed = controller.isHanging ? 10000.0f : 1000.0f;
    modelTargetRotation = Yaw(controller.facingRight ? 90.0f : -90.0f);
    return;
  }
  // Sliding down a wall the model faces away from it.
  modelTurnSpeed = 10000.0f;
  modelTargetRotation = Yaw(controller.wallOnRight ? -90.0f : 90.0f);
}

void PlayerActionLogic::TurnModel() {
  if (!model) return;
  const PlayerController& controller = *PlayerController::instance;
  if (controller.isOnLadder || controller.isOnRope || controller.freeMoveActive) {
    model->SetLocalRotation(Yaw(90.0f));
    return;
  }
  Quaternion target = modelTargetRotation;
  if (modelYawOffset != 0.0f) target = target * Yaw(modelYawOffset);
  const Quaternion current = model->localRotation();
  // A half turn has no shortest way: turn through facing the camera.
  if (Quaternion::Angle(current, target) >= 180.0f) target = Yaw(180.0f) * Yaw(modelYawOffset);
  model->SetLocalRotation(Quaternion::RotateTowards(current, target, Time::deltaTime() * modelTurnSpeed));
}

}  // namespace vg
