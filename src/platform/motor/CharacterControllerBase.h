#pragma once

#include "platform/core/ClassBuilder.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vg {
class Collider;
}

namespace vg::motor {

class KinematicCharacterMotor;

// What the motor works out about one surface it touched; the controller may change it.
struct HitStabilityReport {
  bool IsStable = false;
  // The hit is on an edge: the surfaces just inside it (toward the character) and just outside differ.
  bool LedgeDetected = false;
  bool FoundInnerNormal = false;
  Vector3 InnerNormal{};
  bool FoundOuterNormal = false;
  Vector3 OuterNormal{};
};

// The controller a motor drives. The motor calls these at fixed points of each physics step: phase 1
// BeforeCharacterUpdate, ground probing with OnGroundHit, PostGroundingUpdate; phase 2 UpdateRotation,
// UpdateVelocity, the movement sweep with IsColliderValidForCollisions and OnMovementHit, then
// AfterCharacterUpdate. ProcessHitStabilityReport runs for each hit before its OnGroundHit or
// OnMovementHit.
class CharacterControllerBase : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CharacterControllerBase>& c);

  virtual void UpdateRotation(Quaternion& currentRotation, float deltaTime) = 0;
  virtual void UpdateVelocity(Vector3& currentVelocity, float deltaTime) = 0;
  virtual void BeforeCharacterUpdate(float deltaTime) = 0;
  virtual void PostGroundingUpdate(float deltaTime) = 0;
  virtual void AfterCharacterUpdate(float deltaTime) = 0;
  virtual bool IsColliderValidForCollisions(Collider& collider) = 0;
  virtual void OnGroundHit(Collider& hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                           HitStabilityReport& hitStabilityReport) = 0;
  virtual void OnMovementHit(Collider& hitCollider, const Vector3& hitNormal, const Vector3& hitPoint,
                             HitStabilityReport& hitStabilityReport) = 0;
  virtual void ProcessHitStabilityReport(Collider& hitCollider, const Vector3& hitNormal,
                                         const Vector3& hitPoint, const Vector3& atCharacterPosition,
                                         const Quaternion& atCharacterRotation,
                                         HitStabilityReport& hitStabilityReport) = 0;
  virtual void OnDiscreteCollisionDetected(Collider& hitCollider) = 0;

  // The motor that drives this controller; the motor fills it in.
  Ref<KinematicCharacterMotor> Motor;
};

}  // namespace vg::motor
