#pragma once

#include <limits>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/motor/CharacterControllerBase.h"

namespace vg {

template <class T>
class ClassBuilder;
class Animator;
class Collider;
class Transform;

// What the input feeder hands the hub character every frame.
struct PlayerCharacterInputs {
  float MoveAxisForward = 0.0f;
  float MoveAxisRight = 0.0f;
  Quaternion CameraRotation = Quaternion::identity();
  bool JumpDown = false;  // carried for the feeder; the jump itself is read from the jump action
};

// The hub's third-person character controller. The motor on the same object sweeps the body and asks
// this for the rotation and velocity at fixed points of each physics step. Only state 0 moves.
class PlayerCharacterLogic : public motor::CharacterControllerBase {
 public:
  static void Reflect(ClassBuilder<PlayerCharacterLogic>& c);
  void Start() override;

  void SetInputs(const PlayerCharacterInputs& inputs);
  void SetAiInputs(const Vector3& moveVector, const Vector3& lookVector);
  void AddVelocity(const Vector3& velocity);
  void TransitionToState(int state);

  void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
  void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;
  void BeforeCharacterUpdate(float deltaTime) override;
  void PostGroundingUpdate(float deltaTime) override;
  void AfterCharacterUpdate(float deltaTime) override;
  bool IsColliderValidForCollisions(Collider& collider) override;
  void OnGroundHit(Collider& hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                   motor::HitStabilityReport& hitStabilityReport) override;
  void OnMovementHit(Collider& hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                     motor::HitStabilityReport& hitStabilityReport) override;
  void ProcessHitStabilityReport(Collider& hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                                 const Vector3& atCharacterPosition, const Quaternion& atCharacterRotation,
                                 motor::HitStabilityReport& hitStabilityReport) override;
  void OnDiscreteCollisionDetected(Collider& hitCollider) override;

  // Settings, in the order the scenes know them.
  float maxStableMoveSpeed = 10.0f;
  float stableMovementSharpness = 15.0f;  // also set at run time: 2 on slippery ground, 15 elsewhere
  float orientationSharpness = 10.0f;
  int orientationMethod = 0;  // 0 faces the camera's planar direction, 1 the movement
  float maxAirMoveSpeed = 10.0f;
  float airAccelerationSpeed = 5.0f;
  float drag = 0.1f;
  bool allowJumpingWhenSliding = false;
  float jumpSpeed = 10.0f;  // 30 between a bounce and the next landing
  float normalJumpSpeed = 10.0f;
  float jumpPreGroundingGraceTime = 0.0f;
  float jumpPostGroundingGraceTime = 0.0f;
  std::vector<Ref<Collider>> ignoredColliders;  // the orbit camera sees through these
  bool orientTowardsGravity = false;
  Vector3 gravity{0.0f, -30.0f, 0.0f};
  Ref<Transform> cameraFollowPoint;

  // State.
  int currentCharacterState = 0;
  Vector3 moveInputVector{};
  Vector3 lookInputVector{};
  bool jumpRequested = false;
  bool jumpConsumed = false;
  bool jumpedThisFrame = false;
  float timeSinceJumpRequested = std::numeric_limits<float>::infinity();
  float timeSinceLastAbleToJump = 0.0f;
  Vector3 internalVelocityAdd{};

  Ref<Animator> animator;  // setting

 private:
  bool ControlGatesOpen() const;
  bool CanJumpFromGround() const;
  void MoveOnGround(Vector3& velocity, float h, float w, float deltaTime);
  void MoveInAir(Vector3& velocity, float h, float w, float deltaTime);
  void HandleJump(Vector3& velocity, float deltaTime);
  void TryBounce(Collider& hitCollider);
};

}  // namespace vg
