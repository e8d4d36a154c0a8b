#pragma once

#include <stdexcept>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"

namespace vg {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  // Below this a vector has no direction: normalized() gives zero.
  static constexpr float kEpsilon = 0.00001f;
  // The squared distance under which two vectors compare equal.
  static constexpr float kEqualSqr = kEpsilon * kEpsilon;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(float x_, float y_) : x(x_), y(y_) {}
  // The engine converts implicitly both ways; z is dropped or zero.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}       // NOLINT(google-explicit-constructor)
  constexpr operator Vector2() const { return {x, y}; }  // NOLINT(google-explicit-constructor)

  static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
  static constexpr Vector3 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity, Mathf::Infinity}; }
  static constexpr Vector3 negativeInfinity() {
    return {Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  }

  float& operator[](int i) {
    return detail::ComponentAt<Vector3, float>(*this, i, {&Vector3::x, &Vector3::y, &Vector3::z}, "Vector3");
  }
  float operator[](int i) const { return const_cast<Vector3&>(*this)[i]; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  Vector3 normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  void Set(float newX, float newY, float newZ) { x = newX, y = newY, z = newZ; }
  void Scale(const Vector3& s) { x *= s.x, y *= s.y, z *= s.z; }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  constexpr Vector3& operator*=(float d) { return *this = *this * d; }
  constexpr Vector3& operator/=(float d) { return *this = *this / d; }

  // Approximate, as the engine: the squared distance is below 1e-10.
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < kEqualSqr;
  }
  friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Magnitude(Vector3 v) { return v.magnitude(); }
  static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
  static Vector3 Normalize(Vector3 v) {
    const float mag = v.magnitude();
    return mag > kEpsilon ? v / mag : zero();
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Returns the target itself once it is within maxDelta.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // Unsigned degrees in [0, 180]. 0 when either vector is (near) zero: a slope test against a zero
  // tangent therefore reads as flat, so callers that mean "too steep" must test the zero case first.
  static float Angle(Vector3 from, Vector3 to);
  // The sign follows the axis (right-handed cross product); 0 counts as positive.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static Vector3 ClampMagnitude(Vector3 v, float maxLength);
  static Vector3 Project(Vector3 v, Vector3 onNormal);
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
  static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 inNormal) {
    return -2.0f * Dot(inNormal, inDirection) * inNormal + inDirection;
  }
  // Turns the direction by at most maxRadiansDelta (negative turns away, up to opposite) and moves the
  // length towards the target's by at most maxMagnitudeDelta.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta);
  // Direction interpolated on the sphere, length linearly; t clamped.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed = Mathf::Infinity) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
  }
  // Makes normal unit length and tangent unit length and orthogonal to it.
  static void OrthoNormalize(Vector3& normal, Vector3& tangent);
};

}  // namespace vg
