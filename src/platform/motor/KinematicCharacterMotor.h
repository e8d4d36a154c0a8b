#pragma once

#include "platform/core/ClassBuilder.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/motor/CharacterControllerBase.h"

namespace vg {
class CapsuleCollider;
class Collider;
struct CharacterFilter;
}  // namespace vg

namespace vg::motor {

// What the ground probe of one update found.
struct CharacterGroundingReport {
  bool FoundAnyGround = false;
  bool IsStableOnGround = false;
  bool SnappingPrevented = false;
  Vector3 GroundNormal{};
  Vector3 InnerGroundNormal{};
  Vector3 OuterGroundNormal{};
  Vector3 GroundPoint{};
  Ref<Collider> GroundCollider;
};

// Moves an upright capsule through the world at every physics step, asking its controller for the
// rotation and velocity: it probes the ground below (stable when the slope is at most
// MaxStableSlopeAngle), snaps to stable ground, then sweeps and slides, stepping onto low obstacles. On
// an edge it reports the surfaces on either side and does not snap where the side under the character
// has no ground. Its object gets a capsule and a kinematic Rigidbody (so that it meets triggers) when it
// has none.
class KinematicCharacterMotor : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<KinematicCharacterMotor>& c);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // At once, no interpolation (the flag is kept for the kit's signature).
  void SetPosition(const Vector3& position, bool bypassInterpolation = true);
  void SetRotation(const Quaternion& rotation, bool bypassInterpolation = true);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation,
                              bool bypassInterpolation = true);
  void SetCapsuleDimensions(float radius, float height, float yOffset);
  // The direction turned into the surface's plane, normalised.
  Vector3 GetDirectionTangentToSurface(const Vector3& direction, const Vector3& surfaceNormal) const;
  // The next update skips ground probing and snapping, so the character can leave the ground.
  void ForceUnground();
  bool IsStableOnNormal(const Vector3& normal) const;

  // The two phases of one step, run for every motor by the motor module.
  void UpdatePhase1(float deltaTime);
  void UpdatePhase2(float deltaTime);

  // Settings.
  Ref<CharacterControllerBase> CharacterController;
  float CapsuleRadius = 0.5f;
  float CapsuleHeight = 2.0f;
  float CapsuleYOffset = 1.0f;
  float MaxStableSlopeAngle = 45.0f;
  float GroundDetectionExtraDistance = 0.0f;
  int MaxMovementIterations = 5;
  // Edges: a side counts as ground when a stable surface lies at most MaxStepHeight below the edge.
  bool LedgeHandling = true;
  // How far the capsule's axis may be past an edge with no ground under it and still stand.
  float MaxStableDistanceFromLedge = 0.5f;
  // Largest angle between the two sides of an edge that the character snaps across.
  float MaxStableDenivelationAngle = 60.0f;
  bool StepHandling = true;
  float MaxStepHeight = 0.5f;

  // State, kept current by the motor.
  Vector3 BaseVelocity{};
  Vector3 TransientPosition{};
  Quaternion TransientRotation = Quaternion::identity();
  Vector3 CharacterUp = Vector3::up();
  Vector3 CharacterForward = Vector3::forward();
  Vector3 CharacterRight = Vector3::right();
  CharacterGroundingReport GroundingStatus;
  CharacterGroundingReport LastGroundingStatus;
  Ref<CapsuleCollider> Capsule;

 private:
  void ProbeGround(float deltaTime);
  void MoveAndSlide(float deltaTime);
  void AdoptTransform();
  void WritePose();
  // With the ground filter, also the surfaces either side of the hit (a ledge).
  HitStabilityReport Evaluate(Collider& collider, const Vector3& normal, const Vector3& point,
                              const CharacterFilter* ground);
  void ProbeLedge(const Vector3& point, const CharacterFilter& filter, HitStabilityReport& report);
  bool SnappingAllowed(const HitStabilityReport& report) const;

  bool m_mustUnground = false;
  Vector3 m_writtenPosition{};
  Quaternion m_writtenRotation = Quaternion::identity();
};

}  // namespace vg::motor
