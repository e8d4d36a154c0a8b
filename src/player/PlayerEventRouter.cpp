#include "player/PlayerEventRouter.h"

#include <cmath>
#include <string_view>

#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "levels/CheckpointRespawn.h"
#include "levels/InteractionPromptController.h"
#include "levels/StageTransition.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerOutfit.h"
#include "player/PlayerSoundSet.h"
#include "player/PlayerStatus.h"
#include "player/PlayerTrace.h"
#include "services/AudioManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

enum SceneEvent {
  kIdle = 0,
  kJumpEnd = 1,
  kDoubleJumpEnd = 2,
  kCrouchHold = 3,
  kDeathEnd = 5,
  kItem1 = 6,
  kBossItem = 7,
  kInteractionStart = 8,
  kRewardShown = 13,
  kRewardCollected = 14,
  kGrip = 15,
  kStageEnd = 16,
  kRelease = 17,
  kHurtEnd = 18,
  kAttackEnd = 20,
  kInteractionEnd = 21,
  kModelPose = 22,
};

constexpr int kHubIdleState = 60;
constexpr int kIdleState = 0;
constexpr int kCrouchHoldState = 36;
constexpr int kTargetInteractState = 1;
constexpr int kModelPoseState = 79;
// The side-view sequence that puts the player back at its checkpoint alive.
constexpr int kCheckpointSequence = 2;
// The held object as the hand grips it.
constexpr Vector3 kGripPosition{-0.162f, 0.213f, 0.048f};
constexpr Vector3 kGripRotation{4.2f, 90.428f, 4.968925f};
constexpr int kGripClip = 2;
// The follow camera's place once the player lets go.
constexpr float kReleaseDistance = 7.0f;
constexpr float kReleaseBaseOffset = 2.0f;
constexpr int kPlayerLayer = 8;
constexpr int kEnemyLayer = 9;

// The item handed over at each boss arena's event 7, by its subtitle key.
struct BossItemKey {
  int scene;
  std::string_view key;
};
constexpr BossItemKey kBossItemKeys[] = {
    {.scene = GameScenes::kFirstBossArena, .key = "Subtitle.ItemShield"},
    {.scene = GameScenes::kSecondBossArena, .key = "Subtitle.ItemBoots"},
    {.scene = GameScenes::kThirdBossArena, .key = "Subtitle.ItemLantern"},
    {.scene = GameScenes::kFourthBossArena, .key = "Subtitle.ItemAura"},
};

int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }

}  // namespace

void PlayerEventRouter::Reflect(ClassBuilder<PlayerEventRouter>& c) {
  c.Method("OpenHitWindow", &PlayerEventRouter::OpenHitWindow);
  c.Method("OnSceneEvent", &PlayerEventRouter::OnSceneEvent);
  c.Method("OnEquipmentEvent", &PlayerEventRouter::OnEquipmentEvent);
  c.Method("OnSoundEvent", &PlayerEventRouter::OnSoundEvent);
  c.Coroutine(kReenableActionsRoutine, &PlayerEventRouter::ReenableActionsRoutine);
}

void PlayerEventRouter::OpenHitWindow() { PlayerActionLogic::instance->hitWindowOpen = true; }

void PlayerEventRouter::OnSceneEvent(int event) {
  // Fetched only by the events that need it: the hub character's model has no side-view player.
  const auto controller = []() -> PlayerController& { return *PlayerController::instance; };
  switch (event) {
    case kIdle:
      Idle();
      return;
    case kJumpEnd:
      controller().isJumping = false;
      return;
    case kDoubleJumpEnd:
      controller().isDoubleJumping = false;
      controller().isJumping = false;
      return;
    case kCrouchHold:
      CrouchHold();
      return;
    case kDeathEnd:
      DeathEnd();
      return;
    case kItem1:
      PlayerEquipment::instance->ReceiveItem(1, {});
      return;
    case kBossItem:
      BossItem();
      return;
    case kInteractionStart:
      InteractionStart();
      return;
    case kRewardShown:
      ShowReward();
      return;
    case kRewardCollected:
      CollectReward();
      return;
    case kGrip:
      Grip();
      return;
    case kStageEnd:
      StageTransition::instance->CompleteStage(ActiveScene());
      return;
    case kRelease:
      Release();
      return;
    case kHurtEnd:
      if (!PlayerAnimation::instance->isDead) controller().StartCoroutine(PlayerController::kHurtEndRoutine);
      return;
    case kAttackEnd:
      AttackEnd();
      return;
    case kInteractionEnd:
      InteractionEnd();
      return;
    case kModelPose:
      GetComponent<Animator>()->SetInteger(PlayerAnimation::kStateParameter, kModelPoseState);
      return;
    default:
      return;
  }
}

void PlayerEventRouter::Idle() {
  if (const Ref<PlayerActionLogic>& actions = PlayerActionLogic::instance) {
    if (actions->CanReturnToIdle()) PlayerAnimation::instance->ReturnToIdle();
    return;
  }
  // The hub character's model.
  GetComponent<Animator>()->SetInteger(PlayerAnimation::kStateParameter,
                                       PlayerCharacterRig::instance ? kHubIdleState : kIdleState);
}

void PlayerEventRouter::CrouchHold() {
  const PlayerController& controller = *PlayerController::instance;
  PlayerAnimation& animation = *PlayerAnimation::instance;
  if (controller.isCrouched && !controller.isHurt && !animation.isDead) animation.SetState(kCrouchHoldState);
}

void PlayerEventRouter::DeathEnd() {
  const PlayerStatus& status = *PlayerController::instance->GetComponent<PlayerStatus>();
  const bool restart = status.health <= 0.0f;
  PlayerTrace::DeathEnded(restart);
  if (restart) {
    HudMenuManager::instance->StartCoroutine(HudMenuManager::kRestartFromCheckpointRoutine);
  } else {
    CheckpointRespawn::instance->StartCoroutine(CheckpointRespawn::kRunEventRoutine,
                                                Value(kCheckpointSequence));
  }
  if (ActiveScene() == GameScenes::kThirdBossArena) {
    AudioManager::instance->PlaySfx(FirstClip(Boss::instance->GetComponent<SoundSet>()->clip10));
  }
}

void PlayerEventRouter::BossItem() {
  const int scene = ActiveScene();
  for (const BossItemKey& item : kBossItemKeys) {
    if (item.scene == scene) PlayerEquipment::instance->ReceiveItem(2, item.key);
  }
}

void PlayerEventRouter::InteractionStart() {
  const Ref<PlayerActionLogic>& actions = PlayerActionLogic::instance;
  if (!actions || !actions->interactTarget) return;
  actions->interactTarget->SetInteger(PlayerAnimation::kStateParameter, kTargetInteractState);
  TargetPrompt().ShowPrompt(false);
}

void PlayerEventRouter::Grip() {
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  Transform& held = *actions.heldObject;
  actions.heldObject = held.parent();
  held.SetParent(actions.holdAnchor);
  held.SetLocalPosition(kGripPosition);
  held.SetLocalRotation(Quaternion::Euler(kGripRotation.x, kGripRotation.y, kGripRotation.z));
  AudioManager::instance->PlaySfx(ClipAt(ParentSounds().eventClips, kGripClip));
}

void PlayerEventRouter::Release() {
  if (const Ref<FollowCamera>& camera = FollowCamera::instance) {
    camera->distance = kReleaseDistance;
    camera->baseHeightOffset = kReleaseBaseOffset;
  }
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  PlayerController& controller = *PlayerController::instance;
  if (actions.heldObject) {
    actions.heldObject->gameObject().SetActive(false);
    actions.heldObject = {};
  }
  actions.isHoldingObject = false;
  controller.body->SetIsKinematic(false);
  if (controller.isHurt || Physics::GetIgnoreLayerCollision(kPlayerLayer, kEnemyLayer)) {
    controller.isHurt = false;
    // Without it the player would stay unhittable: the hurt recovery that sets it again starts only
    // while the player is hurt.
    PlayerStatus::instance->canTakeDamage = true;
    Physics::IgnoreLayerCollision(kPlayerLayer, kEnemyLayer, false);
    PlayerOutfit::instance->ApplyOutfit();
  }
  PlayerAnimation& animation = *PlayerAnimation::instance;
  if (!animation.isDead) animation.ReturnToIdle();
  StageTransition::instance->StartCoroutine(StageTransition::kReturnControlRoutine);
}

void PlayerEventRouter::AttackEnd() {
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  actions.SetTrailsActive(false);
  if (actions.isAttacking) {
    actions.hitWindowOpen = false;
    actions.isAttacking = false;
  }
  const PlayerController& controller = *PlayerController::instance;
  const bool still = std::fabs(controller.body->velocity().x) == 0.0f;
  if ((still || controller.moveAcceleration <= PlayerController::kSlipperyAcceleration) &&
      actions.CanReturnToIdle()) {
    PlayerAnimation::instance->ReturnToIdle();
  }
}

void PlayerEventRouter::InteractionEnd() {
  PlayerController& controller = *PlayerController::instance;
  if (!PlayerAnimation::instance->isDead && controller.isInteracting &&
      !PlayerActionLogic::instance->ActionsEnabled()) {
    controller.EndInteraction();
  }
}

InteractionPromptController& PlayerEventRouter::TargetPrompt() {
  return *PlayerActionLogic::instance->interactTarget->GetComponentInChildren<InteractionPromptController>();
}

PlayerSoundSet& PlayerEventRouter::ParentSounds() const {
  return *transform().parent()->GetComponent<PlayerSoundSet>();
}

}  // namespace vg
