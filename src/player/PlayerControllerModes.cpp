#include "camera/FollowCamera.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "player/PlayerEquipment.h"
#include "player/PlayerOutfit.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameInputActions.h"
#include "services/GameTags.h"

namespace vg {

namespace {

constexpr int kPushableMask = 1 << 13;
// Reach beyond the capsule's half width at which a wall or a pushable counts as touched.
constexpr float kTouchSlack = 0.05f;
// The climb figure's state while it shows the climb-up.
constexpr int kClimbUpState = 35;
constexpr int kFallState = 37;
// Where the hanging player is put against a ledge's top corner.
constexpr float kHangInset = 0.175f;
constexpr float kHangDrop = 1.94f;
constexpr float kLedgeReach = 1.0f;
constexpr float kLowestHang = 1.5f;
constexpr float kDropAway = 0.5f;
constexpr float kLedgeRegrabDelay = 0.25f;
const Vector3 kClimbUpStep(0.4f, 2.0f, 0.0f);

}  // namespace

Vector3 PlayerController::ProbeOrigin() const { return BottomCenter() + Vector3(0.0f, 0.5f * colliderHeight, 0.0f); }

void PlayerController::ProbePushable() {
  const float a = 0.5f * colliderWidth;
  const Vector3 o = ProbeOrigin();
  const bool moving = PlayerAnimation::instance->IsMovingHorizontally();
  const auto probe = [&](const Vector3& direction, bool facingThatSide, bool& nothingThere) {
    RaycastHit hit;
    if (Physics::Raycast(o, direction, hit, Physics::Infinity, kPushableMask) &&
        hit.collider()->CompareTag(kPushableTag) && hit.distance < a + kTouchSlack) {
      if (moving && facingThatSide) {
        nothingThere = false;
        isPushing = true;
      } else {
        isPushing = false;
      }
      return;
    }
    nothingThere = true;
  };
  probe(Vector3::right(), facingRight, noPushableRight);
  probe(Vector3::left(), !facingRight, noPushableLeft);
  if (noPushableRight && noPushableLeft) isPushing = false;
}

void PlayerController::ProbeWall() {
  const float a = 0.5f * colliderWidth;
  const Vector3 o = ProbeOrigin();
  // true when the side's wall settles the probe: a slide started or kept, or a refusal.
  const auto side = [&](bool right) {
    RaycastHit hit;
    if (!Physics::Raycast(o, right ? Vector3::right() : Vector3::left(), hit, Physics::Infinity, groundMask))
      return false;
    if (!hit.collider()->CompareTag(kWallSlideTag) || hit.distance >= a + kTouchSlack || surfaceContact ||
        !canWallSlide) {
      return false;
    }
    if (right ? jumpedOffRightWall : jumpedOffLeftWall) return true;
    // Out of the wall until the bounds just touch it.
    const float out = a - hit.distance;
    cachedTransform->Translate(Vector3(right ? -out : out, 0.0f, 0.0f), Space::World);
    StartWallSlide(right);
    return true;
  };
  if (side(true) || side(false)) return;
  isWallSliding = false;
}

void PlayerController::StartWallSlide(bool onRight) {
  wallOnRight = onRight;
  facingRight = onRight;
  jumpedOffRightWall = jumpedOffLeftWall = false;
  if (isWallSliding) return;
  PlayerEquipment::instance->ResetAirUse();
  SetMovementProfile(kNormalProfile);
  body->SetVelocity(Vector3(0.0f, body->velocity().y, 0.0f));
  ReturnToPlane();
  PlayerAnimation::instance->PlayWallSlide();
  AudioManager::instance->SetLoop(true, FirstClip(m_sounds->wallSlideLoopClip));
  isFalling = isJumping = isDoubleJumping = false;
  PlayerActionLogic::instance->airAttackAvailable = true;
  isWallSliding = true;
}

void PlayerController::UpdateLedge() {
  if (isHanging) {
    HangStep();
    return;
  }
  const Vector3 o(cachedTransform->position().x, capsule->bounds().max().y, 0.0f);
  const bool right = (facingRight && !isWallSliding) || (isWallSliding && wallOnRight);
  const Vector3 direction = right ? Vector3::right() : Vector3::left();
  const float reach = static_cast<float>(groundMask.value);
  RaycastHit hit;
  bool found = false;
  for (const float up : {0.0f, 0.5f, 1.0f}) {
    if (Physics::Raycast(o + Vector3(0.0f, up, 0.0f), direction, hit, reach)) {
      found = true;
      break;  // the first ray that hits anything decides
    }
  }
  if (!found) return;
  const Ref<Collider> ledge(hit.collider());
  if (!ledge->CompareTag(kLedgeTag) || surfaceContact || hit.distance >= kLedgeReach || !IsHighAboveGround())
    return;

  PlayerEquipment::instance->ResetAirUse();
  ledgeCollider = ledge;
  ledgeOnRight = right;
  const Bounds bounds = ledge->bounds();
  const Vector3 target = right ? Vector3(bounds.min().x - kHangInset, bounds.max().y - kHangDrop, 0.0f)
                               : Vector3(bounds.max().x + kHangInset, bounds.max().y - kHangDrop, 0.0f);
  PlayerAnimation::instance->PlayHang();
  FreezeCamera(true);
  StartCoroutine(PlayerControllerRoutineB(cachedTransform, cachedTransform->position(), target, 0.1f, true));
  isWallSliding = isJumping = isDoubleJumping = isFalling = false;
  PlayerActionLogic::instance->airAttackAvailable = true;
  StopWallSlideLoop();
  isHanging = true;
}

// The climb figure's state; a figure without an animator shows no climb.
int PlayerController::ClimbVisualState() const {
  if (!climbVisual) return 0;
  const Ref<Animator> animator = climbVisual->GetComponent<Animator>();
  return animator ? animator->GetInteger(PlayerAnimation::kStateParameter) : 0;
}

void PlayerController::HangStep() {
  const GameInputActions* input = Input();
  if (!input) return;
  AudioManager& audio = *AudioManager::instance;
  if (input->attack.WasPressed() && ClimbVisualState() != kClimbUpState && hangSettled) {
    audio.PlaySfx(FirstClip(m_sounds->releaseClip));
    LetGoLedge();
    hangSettled = false;
  }
  PlayerActionLogic& actions = *PlayerActionLogic::instance;
  if (!input->jump.WasPressed() || !actions.ActionsEnabled() || !hangSettled) return;
  PlayerAnimation& animation = *PlayerAnimation::instance;
  PlayerOutfit::instance->SetVisible(false);
  if (climbVisual) {
    // The figure stands where the model stood, on its own until the climb's end takes it back.
    const Transform& model = animation.animator->transform();
    Transform& figure = climbVisual->transform();
    figure.SetLocalPosition(model.localPosition());
    figure.SetLocalRotation(model.localRotation());
    figure.SetParent({});
    PlayerAnimation::SetRenderersEnabled(*climbVisual, true);
    if (const Ref<Animator> animator = climbVisual->GetComponent<Animator>())
      animator->SetInteger(PlayerAnimation::kStateParameter, kClimbUpState);
  }
  audio.PlaySfx(FirstClip(m_sounds->grabClip));
  animation.ReturnToIdle();
  const Vector3 step(ledgeOnRight ? kClimbUpStep.x : -kClimbUpStep.x, kClimbUpStep.y, 0.0f);
  cachedTransform->Translate(step, Space::World);
  FreezeCamera(false);
  actions.SetActionsEnabled(false);
  hangSettled = false;
}

void PlayerController::LetGoLedge() {
  if (!inCameraHoldZone) FreezeCamera(false);
  if (ledgeCollider) ledgeCollider->SetEnabled(false);
  Invoke(kEnableLedgeColliderMethod, kLedgeRegrabDelay);
  cachedTransform->Translate(Vector3(ledgeOnRight ? -kDropAway : kDropAway, 0.0f, 0.0f), Space::World);
  isHanging = false;
  PlayerAnimation::instance->SetState(kFallState);
  if (ClimbVisualState() == kClimbUpState) {
    PlayerOutfit::instance->SetVisible(true);
    PlayerAnimation::SetRenderersEnabled(*climbVisual, false);
  }
}

void PlayerController::EnableLedgeCollider() {
  if (ledgeCollider) ledgeCollider->SetEnabled(true);
}

bool PlayerController::IsHighAboveGround() const {
  RaycastHit hit;
  const float reach = static_cast<float>(groundMask.value);
  return !(Physics::Raycast(capsule->bounds().min(), Vector3::down(), hit, reach) && hit.distance <= kLowestHang);
}

}  // namespace vg
