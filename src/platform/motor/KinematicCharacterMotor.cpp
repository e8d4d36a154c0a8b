#include "platform/motor/KinematicCharacterMotor.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Transform.h"
#include "platform/motor/MotorModule.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterSweep.h"
#include "platform/physics/Rigidbody.h"

namespace vg::motor {
namespace {

constexpr float kGap = 0.01f;            // kept between the capsule and what it touches
constexpr float kProbeDistance = 0.05f;  // how far below the feet ground still counts
constexpr float kSnapDistance = 0.3f;    // how far down a stable character follows the ground
// Edges: a hit this far from the capsule's axis may be one; the sides are probed this far on either side
// of it, and a side whose plane passes this close to the hit point carries it.
constexpr float kLedgeMinOffset = 0.01f;
constexpr float kLedgeProbeOffset = 0.05f;
constexpr float kLedgeTolerance = 0.05f;
constexpr float kSameSurfaceAngle = 1.0f;

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The controller decides which colliders count.
struct MotorFilter : public CharacterFilter {
  MotorFilter(const GameObject& self, const Collider* capsule, CharacterControllerBase& controller)
      : CharacterFilter(self, capsule), controller(&controller) {}
  bool AcceptCollider(Collider& collider) const override {
    bool valid = true;
    Guarded(controller, "IsColliderValidForCollisions",
            [&] { valid = controller->IsColliderValidForCollisions(collider); });
    return valid;
  }
  CharacterControllerBase* controller;
};

}  // namespace

void KinematicCharacterMotor::Reflect(ClassBuilder<KinematicCharacterMotor>& c) {
  c.Field("CharacterController", &KinematicCharacterMotor::CharacterController);
  c.Field("CapsuleRadius", &KinematicCharacterMotor::CapsuleRadius);
  c.Field("CapsuleHeight", &KinematicCharacterMotor::CapsuleHeight);
  c.Field("CapsuleYOffset", &KinematicCharacterMotor::CapsuleYOffset);
  c.Field("MaxStableSlopeAngle", &KinematicCharacterMotor::MaxStableSlopeAngle);
  c.Field("GroundDetectionExtraDistance", &KinematicCharacterMotor::GroundDetectionExtraDistance);
  c.Field("MaxMovementIterations", &KinematicCharacterMotor::MaxMovementIterations);
  c.Field("LedgeHandling", &KinematicCharacterMotor::LedgeHandling);
  c.Field("MaxStableDistanceFromLedge", &KinematicCharacterMotor::MaxStableDistanceFromLedge);
  c.Field("MaxStableDenivelationAngle", &KinematicCharacterMotor::MaxStableDenivelationAngle);
  c.Field("StepHandling", &KinematicCharacterMotor::StepHandling);
  c.Field("MaxStepHeight", &KinematicCharacterMotor::MaxStepHeight);
}

void KinematicCharacterMotor::Awake() {
  GameObject& object = gameObject();
  Capsule = object.GetComponent<CapsuleCollider>();
  if (!Capsule) Capsule = object.AddComponent<CapsuleCollider>();
  Ref<Rigidbody> body = object.GetComponent<Rigidbody>();
  if (!body) body = object.AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  SetCapsuleDimensions(CapsuleRadius, CapsuleHeight, CapsuleYOffset);
  TransientPosition = transform().position();
  TransientRotation = transform().rotation();
  CharacterUp = TransientRotation * Vector3::up();
  CharacterForward = TransientRotation * Vector3::forward();
  CharacterRight = TransientRotation * Vector3::right();
  m_writtenPosition = TransientPosition;
  m_writtenRotation = TransientRotation;
  if (CharacterController) CharacterController->Motor = this;
}

void KinematicCharacterMotor::OnEnable() {
  if (MotorModule* module = MotorModule::Current()) module->Add(*this);
}

void KinematicCharacterMotor::OnDisable() {
  if (MotorModule* module = MotorModule::Current()) module->Remove(*this);
}

void KinematicCharacterMotor::SetCapsuleDimensions(float radius, float height, float yOffset) {
  CapsuleRadius = radius;
  CapsuleHeight = std::max(height, 2.0f * radius);
  CapsuleYOffset = yOffset;
  if (CapsuleCollider* capsule = Capsule.get()) {
    capsule->SetRadius(CapsuleRadius);
    capsule->SetHeight(CapsuleHeight);
    capsule->SetCenter(Vector3(0, CapsuleYOffset, 0));
    capsule->SetDirection(1);
  }
}

void KinematicCharacterMotor::SetPosition(const Vector3& position, bool) {
  if (!Finite(position)) {
    Debug::LogWarning(
        fmt::format("KinematicCharacterMotor on '{}': a position that is not a number is ignored",
                    gameObject().name()),
        this);
    return;
  }
  TransientPosition = position;
  WritePose();
}

void KinematicCharacterMotor::SetRotation(const Quaternion& rotation, bool) {
  TransientRotation = rotation.normalized();
  CharacterUp = TransientRotation * Vector3::up();
  CharacterForward = TransientRotation * Vector3::forward();
  CharacterRight = TransientRotation * Vector3::right();
  WritePose();
}

void KinematicCharacterMotor::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation,
                                                     bool bypass) {
  SetRotation(rotation, bypass);
  SetPosition(position, bypass);
}

Vector3 KinematicCharacterMotor::GetDirectionTangentToSurface(const Vector3& direction,
                                                              const Vector3& surfaceNormal) const {
  const Vector3 right = Vector3::Cross(direction, CharacterUp);
  return Vector3::Cross(surfaceNormal, right).normalized();
}

void KinematicCharacterMotor::ForceUnground() { m_mustUnground = true; }

bool KinematicCharacterMotor::IsStableOnNormal(const Vector3& normal) const {
  return Vector3::Angle(CharacterUp, normal) <= MaxStableSlopeAngle;
}

void KinematicCharacterMotor::WritePose() {
  transform().SetPositionAndRotation(TransientPosition, TransientRotation);
  m_writtenPosition = transform().position();
  m_writtenRotation = transform().rotation();
}

// Someone moved the transform since the motor last wrote it: the motor goes on from there.
void KinematicCharacterMotor::AdoptTransform() {
  const Transform& t = transform();
  if (!(t.position() == m_writtenPosition)) TransientPosition = t.position();
  if (!(t.rotation() == m_writtenRotation)) SetRotation(t.rotation());
}

HitStabilityReport KinematicCharacterMotor::Evaluate(Collider& collider, const Vector3& normal,
                                                     const Vector3& point, const CharacterFilter* ground) {
  HitStabilityReport report;
  report.IsStable = IsStableOnNormal(normal);
  report.InnerNormal = report.OuterNormal = normal;
  if (ground != nullptr && LedgeHandling) ProbeLedge(point, *ground, report);
  CharacterControllerBase* controller = CharacterController.get();
  Guarded(controller, "ProcessHitStabilityReport", [&] {
    controller->ProcessHitStabilityReport(collider, normal, point, TransientPosition, TransientRotation,
                                          report);
  });
  return report;
}

// Inner is the side of the hit toward the capsule's axis, outer the side away from it.
void KinematicCharacterMotor::ProbeLedge(const Vector3& point, const CharacterFilter& filter,
                                         HitStabilityReport& report) {
  const Vector3 axis = TransientPosition + CharacterUp * CapsuleYOffset;
  Vector3 away = Vector3::ProjectOnPlane(point - axis, CharacterUp);
  const float offset = away.magnitude();
  if (offset < kLedgeMinOffset) return;  // right under the character: a face, not an edge
  away /= offset;
  const float drop = std::max(MaxStepHeight, 0.0f);
  const auto probe = [&](const Vector3& side, Vector3& sideNormal) {
    RaycastHit hit;
    if (!CharacterSweep::Ray(point + side * kLedgeProbeOffset + CharacterUp * CapsuleRadius, -CharacterUp,
                             CapsuleRadius + drop, filter, hit)) {
      return 0;
    }
    sideNormal = hit.normal;
    return std::fabs(Vector3::Dot(point - hit.point, hit.normal)) <= kLedgeTolerance ? 2 : 1;
  };
  // 0: nothing below, 1: a surface lower down, 2: the surface the hit lies on.
  const int inner = probe(-away, report.InnerNormal);
  const int outer = probe(away, report.OuterNormal);
  report.FoundInnerNormal = inner > 0;
  report.FoundOuterNormal = outer > 0;
  report.LedgeDetected =
      inner < 2 || outer < 2 || Vector3::Angle(report.InnerNormal, report.OuterNormal) > kSameSurfaceAngle;
  if (!report.LedgeDetected) return;
  const bool innerGround = report.FoundInnerNormal && IsStableOnNormal(report.InnerNormal);
  const bool outerGround = report.FoundOuterNormal && IsStableOnNormal(report.OuterNormal);
  report.IsStable = innerGround || (outerGround && offset <= MaxStableDistanceFromLedge);
}

// No snapping down an edge whose inner side has no ground, nor across one that bends too sharply.
bool KinematicCharacterMotor::SnappingAllowed(const HitStabilityReport& report) const {
  if (!report.LedgeDetected) return true;
  if (!report.FoundInnerNormal || !IsStableOnNormal(report.InnerNormal)) return false;
  return !report.FoundOuterNormal ||
         Vector3::Angle(report.InnerNormal, report.OuterNormal) <= MaxStableDenivelationAngle;
}

void KinematicCharacterMotor::ProbeGround(float) {
  CharacterControllerBase* controller = CharacterController.get();
  MotorFilter filter(gameObject(), Capsule.get(), *controller);
  const float halfSegment = std::max(0.0f, CapsuleHeight * 0.5f - CapsuleRadius);
  CharacterCapsule capsule{TransientPosition + CharacterUp * CapsuleYOffset, CapsuleRadius, halfSegment};
  capsule.center = CharacterSweep::Depenetrate(capsule, filter);
  TransientPosition = capsule.center - CharacterUp * CapsuleYOffset;
  const float reach = kProbeDistance + GroundDetectionExtraDistance +
                      (LastGroundingStatus.IsStableOnGround ? kSnapDistance : 0.0f);
  RaycastHit hit;
  if (!CharacterSweep::Cast(capsule, -CharacterUp, reach + kGap, filter, hit) || !hit.hitCollider) return;
  Collider& ground = *hit.hitCollider;
  HitStabilityReport report = Evaluate(ground, hit.normal, hit.point, &filter);
  Guarded(controller, "OnGroundHit", [&] { controller->OnGroundHit(ground, hit.normal, hit.point, report); });
  GroundingStatus.FoundAnyGround = true;
  GroundingStatus.IsStableOnGround = report.IsStable;
  GroundingStatus.GroundNormal = hit.normal;
  GroundingStatus.InnerGroundNormal = report.FoundInnerNormal ? report.InnerNormal : hit.normal;
  GroundingStatus.OuterGroundNormal = report.FoundOuterNormal ? report.OuterNormal : hit.normal;
  GroundingStatus.GroundPoint = hit.point;
  GroundingStatus.GroundCollider = hit.hitCollider;
  GroundingStatus.SnappingPrevented = !SnappingAllowed(report);
  if (report.IsStable && !GroundingStatus.SnappingPrevented) {
    TransientPosition -= CharacterUp * std::max(0.0f, hit.distance - kGap);
  }
}

void KinematicCharacterMotor::MoveAndSlide(float deltaTime) {
  CharacterControllerBase* controller = CharacterController.get();
  MotorFilter filter(gameObject(), Capsule.get(), *controller);
  const float halfSegment = std::max(0.0f, CapsuleHeight * 0.5f - CapsuleRadius);
  CharacterCapsule capsule{TransientPosition + CharacterUp * CapsuleYOffset, CapsuleRadius, halfSegment};
  Vector3 remaining = BaseVelocity * deltaTime;
  for (int i = 0; i < MaxMovementIterations; ++i) {
    const float length = remaining.magnitude();
    if (length <= 1e-6f) break;
    const Vector3 direction = remaining / length;
    RaycastHit hit;
    if (!CharacterSweep::Cast(capsule, direction, length + kGap, filter, hit) || !hit.hitCollider) {
      capsule.center += remaining;
      break;
    }
    const float travel = std::min(std::max(0.0f, hit.distance - kGap), length);
    capsule.center += direction * travel;
    // Steps are climbed only from stable ground.
    const float rise =
        StepHandling && GroundingStatus.IsStableOnGround && !IsStableOnNormal(hit.normal)
            ? CharacterSweep::StepRise(capsule, CharacterUp, hit, direction, MaxStepHeight,
                                       std::cos(MaxStableSlopeAngle * Mathf::Deg2Rad), kGap, filter)
            : 0.0f;
    Collider& obstacle = *hit.hitCollider;
    HitStabilityReport report = Evaluate(obstacle, hit.normal, hit.point, nullptr);
    Guarded(controller, "OnMovementHit",
            [&] { controller->OnMovementHit(obstacle, hit.normal, hit.point, report); });
    remaining = direction * (length - travel);
    if (rise > 0.0f) {
      capsule.center += CharacterUp * rise;
      continue;
    }
    Vector3 normal = hit.normal;
    // On stable ground an unstable surface is a wall: it blocks along the ground, never lifts.
    if (GroundingStatus.IsStableOnGround && !report.IsStable) {
      normal = Vector3::ProjectOnPlane(normal, CharacterUp).normalized();
      if (normal.sqrMagnitude() == 0.0f) normal = hit.normal;
    }
    remaining -= normal * Vector3::Dot(remaining, normal);
    const float into = Vector3::Dot(BaseVelocity, normal);
    if (into < 0.0f) BaseVelocity -= normal * into;
  }
  TransientPosition = capsule.center - CharacterUp * CapsuleYOffset;
}

void KinematicCharacterMotor::UpdatePhase1(float deltaTime) {
  CharacterControllerBase* controller = CharacterController.get();
  if (controller == nullptr) return;
  AdoptTransform();
  Guarded(controller, "BeforeCharacterUpdate", [&] { controller->BeforeCharacterUpdate(deltaTime); });
  if (!alive() || !CharacterController) return;
  LastGroundingStatus = GroundingStatus;
  GroundingStatus = CharacterGroundingReport{};
  if (m_mustUnground) {
    m_mustUnground = false;
  } else {
    ProbeGround(deltaTime);
  }
  Guarded(controller, "PostGroundingUpdate", [&] { controller->PostGroundingUpdate(deltaTime); });
}

void KinematicCharacterMotor::UpdatePhase2(float deltaTime) {
  CharacterControllerBase* controller = CharacterController.get();
  if (controller == nullptr) return;
  Quaternion rotation = TransientRotation;
  Guarded(controller, "UpdateRotation", [&] { controller->UpdateRotation(rotation, deltaTime); });
  SetRotation(rotation);
  Guarded(controller, "UpdateVelocity", [&] { controller->UpdateVelocity(BaseVelocity, deltaTime); });
  if (!Finite(BaseVelocity)) {
    Debug::LogWarning(
        fmt::format("KinematicCharacterMotor on '{}': a velocity that is not a number was set to zero",
                    gameObject().name()),
        this);
    BaseVelocity = Vector3::zero();
  }
  if (!alive() || !CharacterController) return;
  MoveAndSlide(deltaTime);
  WritePose();
  Guarded(controller, "AfterCharacterUpdate", [&] { controller->AfterCharacterUpdate(deltaTime); });
}

}  // namespace vg::motor
