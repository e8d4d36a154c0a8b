#include "platform/core/Vector3.h"

#include "platform/core/SmoothDampSpring.h"

#include <algorithm>
#include <cmath>

namespace vg {

namespace {

// Rodrigues' rotation of a unit vector about a unit axis, in double for stable directions.
Vector3 RotateAbout(Vector3 v, Vector3 axis, double radians) {
  const double c = std::cos(radians), s = std::sin(radians);
  const double vx = v.x, vy = v.y, vz = v.z, ax = axis.x, ay = axis.y, az = axis.z;
  const double dot = ax * vx + ay * vy + az * vz;
  const double cx = ay * vz - az * vy, cy = az * vx - ax * vz, cz = ax * vy - ay * vx;
  return {static_cast<float>(vx * c + cx * s + ax * dot * (1.0 - c)),
          static_cast<float>(vy * c + cy * s + ay * dot * (1.0 - c)),
          static_cast<float>(vz * c + cz * s + az * dot * (1.0 - c))};
}

// Any unit vector orthogonal to the unit vector v.
Vector3 AnyOrthogonal(Vector3 v) {
  const Vector3 other = Mathf::Abs(v.x) < 0.9f ? Vector3::right() : Vector3::up();
  return Vector3::Cross(v, other).normalized();
}

// The rotation axis from a to b (unit vectors), or an orthogonal one when they are (anti)parallel.
Vector3 TurnAxis(Vector3 a, Vector3 b) {
  const Vector3 axis = Vector3::Cross(a, b);
  const float mag = axis.magnitude();
  return mag > 1e-6f ? axis / mag : AnyOrthogonal(a);
}

}  // namespace

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 to = target - current;
  const float sqrDist = to.sqrMagnitude();
  if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + to / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  return Mathf::Acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  const float sqrMag = v.sqrMagnitude();
  if (sqrMag > maxLength * maxLength) {
    const float mag = Mathf::Sqrt(sqrMag);
    return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
  }
  return v;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqrMag = Dot(onNormal, onNormal);
  if (sqrMag < Mathf::Epsilon) return zero();
  return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
  const float sqrMag = Dot(planeNormal, planeNormal);
  if (sqrMag < Mathf::Epsilon) return v;
  return v - planeNormal * (Dot(v, planeNormal) / sqrMag);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
  const float currentMag = current.magnitude();
  const float targetMag = target.magnitude();
  if (currentMag <= kEpsilon || targetMag <= kEpsilon) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  const Vector3 from = current / currentMag;
  const Vector3 to = target / targetMag;
  const double angle = std::acos(std::clamp(static_cast<double>(Dot(from, to)), -1.0, 1.0));
  double turn = std::min(angle, static_cast<double>(maxRadiansDelta));
  turn = std::max(turn, angle - static_cast<double>(Mathf::PI));  // turning away stops at the opposite
  const Vector3 direction = turn == angle ? to : RotateAbout(from, TurnAxis(from, to), turn);
  return direction * Mathf::MoveTowards(currentMag, targetMag, maxMagnitudeDelta);
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float aMag = a.magnitude();
  const float bMag = b.magnitude();
  if (aMag <= kEpsilon || bMag <= kEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 from = a / aMag;
  const Vector3 to = b / bMag;
  const double angle = std::acos(std::clamp(static_cast<double>(Dot(from, to)), -1.0, 1.0));
  const Vector3 direction = RotateAbout(from, TurnAxis(from, to), angle * static_cast<double>(t));
  return direction * (aMag + (bMag - aMag) * t);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
  return detail::SmoothDampSpring(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  normal = Normalize(normal);
  tangent = Normalize(ProjectOnPlane(tangent, normal));
  if (tangent == zero()) tangent = normal == zero() ? right() : AnyOrthogonal(normal);
}

}  // namespace vg
