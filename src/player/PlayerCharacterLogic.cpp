#include "player/PlayerCharacterLogic.h"

#include <cmath>

#include "dialogue/DialogueSequencer.h"
#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/motor/KinematicCharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/HubAnimState.h"
#include "player/PlayerCharacterRig.h"
#include "player/PlayerSoundSet.h"
#include "services/AudioManager.h"
#include "services/GameInputActions.h"
#include "services/GameTags.h"
#include "services/InputBindingsManager.h"
#include "world/GroundSurface.h"

namespace vg {

namespace {

constexpr float kStickDeadZone = 0.1f;
constexpr float kRunStick = 0.6f;
// Below this sharpness the ground is slippery: releasing the stick glides instead of stopping.
constexpr float kHardStopSharpness = 5.0f;
constexpr float kSlipperySharpness = 2.0f;
constexpr float kNormalSharpness = 15.0f;
constexpr int kSlipperyStage = 2;
constexpr int kSlipperyClipGroup = 2;
constexpr float kBounceJumpSpeed = 30.0f;
constexpr float kFallDropHeight = 1.5f;
constexpr float kProbeLift = 0.1f;
// The landing sound and pose wait out the scene's first second, when the character settles.
constexpr float kLandingQuietTime = 1.0f;
constexpr std::string_view kBounceState = "Bounce";

const GameInputActions& Actions() { return InputBindingsManager::instance->actions; }

bool StickIdle(float h, float w) { return std::fabs(h) < kStickDeadZone && std::fabs(w) < kStickDeadZone; }

}  // namespace

void PlayerCharacterLogic::Reflect(ClassBuilder<PlayerCharacterLogic>& c) {
  using L = PlayerCharacterLogic;
  c.Inherit<motor::CharacterControllerBase>();
  c.Field("maxStableMoveSpeed", &L::maxStableMoveSpeed);
  c.Field("stableMovementSharpness", &L::stableMovementSharpness);
  c.Field("orientationSharpness", &L::orientationSharpness);
  c.Field("orientationMethod", &L::orientationMethod);
  c.Field("maxAirMoveSpeed", &L::maxAirMoveSpeed);
  c.Field("airAccelerationSpeed", &L::airAccelerationSpeed);
  c.Field("drag", &L::drag);
  c.Field("allowJumpingWhenSliding", &L::allowJumpingWhenSliding);
  c.Field("jumpSpeed", &L::jumpSpeed);
  c.Field("normalJumpSpeed", &L::normalJumpSpeed);
  c.Field("jumpPreGroundingGraceTime", &L::jumpPreGroundingGraceTime);
  c.Field("jumpPostGroundingGraceTime", &L::jumpPostGroundingGraceTime);
  c.Field("ignoredColliders", &L::ignoredColliders);
  c.Field("orientTowardsGravity", &L::orientTowardsGravity);
  c.Field("gravity", &L::gravity);
  c.Field("cameraFollowPoint", &L::cameraFollowPoint);
  c.Field("currentCharacterState", &L::currentCharacterState);
  c.Field("moveInputVector", &L::moveInputVector);
  c.Field("lookInputVector", &L::lookInputVector);
  c.Field("jumpRequested", &L::jumpRequested);
  c.Field("jumpConsumed", &L::jumpConsumed);
  c.Field("jumpedThisFrame", &L::jumpedThisFrame);
  c.Field("timeSinceJumpRequested", &L::timeSinceJumpRequested);
  c.Field("timeSinceLastAbleToJump", &L::timeSinceLastAbleToJump);
  c.Field("internalVelocityAdd", &L::internalVelocityAdd);
  c.Field("animator", &L::animator);
}

void PlayerCharacterLogic::Start() {
  normalJumpSpeed = jumpSpeed;
  TransitionToState(0);
}

void PlayerCharacterLogic::SetInputs(const PlayerCharacterInputs& inputs) {
  if (currentCharacterState != 0) return;
  const Vector3 up = Motor->CharacterUp;
  const Vector3 move =
      Vector3::ClampMagnitude(Vector3(inputs.MoveAxisRight, 0.0f, inputs.MoveAxisForward), 1.0f);
  Vector3 planar = Vector3::ProjectOnPlane(inputs.CameraRotation * Vector3::forward(), up).normalized();
  if (planar.sqrMagnitude() == 0.0f) {
    planar = Vector3::ProjectOnPlane(inputs.CameraRotation * Vector3::up(), up).normalized();
  }
  const Quaternion planarRotation = Quaternion::LookRotation(planar, up);
  moveInputVector = planarRotation * move;
  if (orientationMethod == 0) {
    lookInputVector = planar;
  } else if (orientationMethod == 1) {
    lookInputVector = moveInputVector.normalized();
  }
  if (Actions().jump.WasPressed() && !DialogueSequencer::instance->dialogueOpen) {
    timeSinceJumpRequested = 0.0f;
    jumpRequested = true;
  }
}

void PlayerCharacterLogic::SetAiInputs(const Vector3& moveVector, const Vector3& lookVector) {
  moveInputVector = moveVector;
  lookInputVector = lookVector;
}

void PlayerCharacterLogic::AddVelocity(const Vector3& velocity) {
  if (currentCharacterState == 0) internalVelocityAdd += velocity;
}

void PlayerCharacterLogic::TransitionToState(int state) { currentCharacterState = state; }

void PlayerCharacterLogic::UpdateRotation(Quaternion& currentRotation, float deltaTime) {
  if (currentCharacterState != 0) return;
  const motor::KinematicCharacterMotor& m = *Motor;
  if (lookInputVector != Vector3::zero() && orientationSharpness > 0.0f) {
    const Vector3 facing = Vector3::Slerp(m.CharacterForward, lookInputVector,
                                          1.0f - std::exp(-orientationSharpness * deltaTime))
                               .normalized();
    currentRotation = Quaternion::LookRotation(facing, m.CharacterUp);
  }
  if (orientTowardsGravity) {
    currentRotation = Quaternion::FromToRotation(currentRotation * Vector3::up(), -gravity) * currentRotation;
  }
}

bool PlayerCharacterLogic::ControlGatesOpen() const {
  return PlayerCharacterRig::ControlAllowed() && currentCharacterState == 0;
}

bool PlayerCharacterLogic::CanJumpFromGround() const {
  const motor::CharacterGroundingReport& ground = Motor->GroundingStatus;
  return allowJumpingWhenSliding ? ground.FoundAnyGround : ground.IsStableOnGround;
}

void PlayerCharacterLogic::UpdateVelocity(Vector3& currentVelocity, float deltaTime) {
  if (!ControlGatesOpen()) return;
  const float h = Actions().moveX.Value();
  const float w = Actions().moveY.Value();
  if (Motor->GroundingStatus.IsStableOnGround) {
    MoveOnGround(currentVelocity, h, w, deltaTime);
  } else {
    MoveInAir(currentVelocity, h, w, deltaTime);
  }
  HandleJump(currentVelocity, deltaTime);
}

void PlayerCharacterLogic::MoveOnGround(Vector3& velocity, float h, float w, float deltaTime) {
  motor::KinematicCharacterMotor& m = *Motor;
  const motor::CharacterGroundingReport& ground = m.GroundingStatus;
  if (StickIdle(h, w) && stableMovementSharpness >= kHardStopSharpness) {
    m.BaseVelocity = Vector3::zero();
    velocity = Vector3::zero();
    if (animator && HubAnimState::Get(*animator) != HubAnimState::kLanding) {
      HubAnimState::Set(*animator, HubAnimState::kIdle);
    }
    return;
  }
  Vector3 normal = ground.GroundNormal;
  if (velocity.sqrMagnitude() > 0.0f && ground.SnappingPrevented) {
    normal = Vector3::Dot(velocity, m.TransientPosition - ground.GroundPoint) >= 0.0f
                 ? ground.OuterGroundNormal
                 : ground.InnerGroundNormal;
  }
  velocity = m.GetDirectionTangentToSurface(velocity, normal) * velocity.magnitude();
  const Vector3 inputRight = Vector3::Cross(moveInputVector, m.CharacterUp);
  const Vector3 target =
      Vector3::Cross(normal, inputRight).normalized() * moveInputVector.magnitude() * maxStableMoveSpeed;
  velocity = Vector3::Lerp(velocity, target, 1.0f - std::exp(-stableMovementSharpness * deltaTime));
  if (!animator) return;
  if (std::fabs(h) >= kRunStick || std::fabs(w) >= kRunStick) {
    HubAnimState::Set(*animator, HubAnimState::kRun);
  } else if (!StickIdle(h, w)) {
    HubAnimState::Set(*animator, HubAnimState::kWalk);
  } else if (HubAnimState::Get(*animator) != HubAnimState::kLanding) {
    HubAnimState::Set(*animator, HubAnimState::kIdle);
  }
}

void PlayerCharacterLogic::MoveInAir(Vector3& velocity, float h, float w, float deltaTime) {
  const motor::KinematicCharacterMotor& m = *Motor;
  if (moveInputVector != Vector3::zero()) {
    Vector3 target = moveInputVector * maxAirMoveSpeed;
    if (m.GroundingStatus.FoundAnyGround) {
      // On a slope too steep to stand on, air control may not push up it.
      const Vector3 wall =
          Vector3::Cross(Vector3::Cross(m.CharacterUp, m.GroundingStatus.GroundNormal), m.CharacterUp)
              .normalized();
      target = Vector3::ProjectOnPlane(target, wall);
    }
    velocity += Vector3::ProjectOnPlane(target - velocity, gravity) * airAccelerationSpeed * deltaTime;
  }
  if (animator) {
    const int state = HubAnimState::Get(*animator);
    RaycastHit hit;
    if (state != HubAnimState::kJump && state != HubAnimState::kJumpAgain &&
        (std::fabs(h) > kStickDeadZone || std::fabs(w) > kStickDeadZone) &&
        Physics::Raycast(transform().position() + Vector3(0.0f, kProbeLift, 0.0f), Vector3::down(), hit,
                         Physics::Infinity, Physics::DefaultRaycastLayers) &&
        hit.distance > kFallDropHeight) {
      HubAnimState::Set(*animator, HubAnimState::kFall);
    }
  }
  velocity += gravity * deltaTime;
  velocity *= 1.0f / (1.0f + drag * deltaTime);
}

void PlayerCharacterLogic::HandleJump(Vector3& velocity, float deltaTime) {
  motor::KinematicCharacterMotor& m = *Motor;
  jumpedThisFrame = false;
  timeSinceJumpRequested += deltaTime;
  if (jumpRequested && !jumpConsumed &&
      (CanJumpFromGround() || timeSinceLastAbleToJump <= jumpPostGroundingGraceTime)) {
    const motor::CharacterGroundingReport& ground = m.GroundingStatus;
    const Vector3 direction =
        ground.FoundAnyGround && !ground.IsStableOnGround ? ground.GroundNormal : m.CharacterUp;
    m.ForceUnground();
    Animator& a = *animator;
    HubAnimState::Set(
        a, HubAnimState::Get(a) == HubAnimState::kJump ? HubAnimState::kJumpAgain : HubAnimState::kJump);
    const ClipList& clips = GetComponent<PlayerSoundSet>()->jumpClips;
    AudioManager::instance->PlaySfx(ClipAt(clips, AudioManager::RandomIndex(static_cast<int>(clips.size()))));
    velocity += direction * jumpSpeed - Vector3::Project(velocity, m.CharacterUp);
    jumpRequested = false;
    jumpConsumed = true;
    jumpedThisFrame = true;
  }
  if (internalVelocityAdd != Vector3::zero()) {
    velocity += internalVelocityAdd;
    internalVelocityAdd = Vector3::zero();
  }
}

void PlayerCharacterLogic::BeforeCharacterUpdate(float) {}

void PlayerCharacterLogic::PostGroundingUpdate(float) {
  const motor::KinematicCharacterMotor& m = *Motor;
  if (!m.GroundingStatus.IsStableOnGround || m.LastGroundingStatus.IsStableOnGround) return;
  jumpSpeed = normalJumpSpeed;
  if (Time::timeSinceLevelLoad() > kLandingQuietTime &&
      StickIdle(Actions().moveX.Value(), Actions().moveY.Value())) {
    if (animator) HubAnimState::Set(*animator, HubAnimState::kLanding);
    AudioManager::instance->PlayRandomFromGroup(true, 0);
  }
}

void PlayerCharacterLogic::AfterCharacterUpdate(float deltaTime) {
  if (currentCharacterState != 0) return;
  if (jumpRequested && timeSinceJumpRequested > jumpPreGroundingGraceTime) jumpRequested = false;
  if (CanJumpFromGround()) {
    if (!jumpedThisFrame) jumpConsumed = false;
    timeSinceLastAbleToJump = 0.0f;
  } else {
    timeSinceLastAbleToJump += deltaTime;
  }
}

bool PlayerCharacterLogic::IsColliderValidForCollisions(Collider&) { return true; }

void PlayerCharacterLogic::OnGroundHit(Collider& hitCollider, const Vector3&, const Vector3&,
                                       motor::HitStabilityReport&) {
  TryBounce(hitCollider);
  const Ref<GroundSurface> surface = hitCollider.gameObject().GetComponent<GroundSurface>();
  if (!surface) return;
  stableMovementSharpness =
      LevelDirector::instance->stage == kSlipperyStage && surface->clipGroup == kSlipperyClipGroup
          ? kSlipperySharpness
          : kNormalSharpness;
}

void PlayerCharacterLogic::OnMovementHit(Collider& hitCollider, const Vector3&, const Vector3&,
                                         motor::HitStabilityReport&) {
  TryBounce(hitCollider);
}

void PlayerCharacterLogic::TryBounce(Collider& hitCollider) {
  GameObject& other = hitCollider.gameObject();
  if (!other.CompareTag(kJumpTag)) return;
  if (!(Motor->TransientPosition.y > other.transform().position().y)) return;
  const Ref<Animator> bouncer = other.GetComponent<Animator>();
  if (!bouncer || !bouncer->runtimeAnimatorController()) return;
  bouncer->Play(kBounceState, 0, 0.0f);
  AudioManager::instance->PlaySfx(FirstClip(GetComponent<PlayerSoundSet>()->hubActionClip));
  jumpSpeed = kBounceJumpSpeed;
  timeSinceJumpRequested = 0.0f;
  jumpRequested = true;
}

void PlayerCharacterLogic::ProcessHitStabilityReport(Collider&, const Vector3&, const Vector3&,
                                                     const Vector3&, const Quaternion&,
                                                     motor::HitStabilityReport&) {}

void PlayerCharacterLogic::OnDiscreteCollisionDetected(Collider&) {}

}  // namespace vg
