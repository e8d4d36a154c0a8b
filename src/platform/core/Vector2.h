#pragma once

#include <stdexcept>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Mathf.h"
#include "platform/core/SmoothDampSpring.h"

namespace vg {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  // Below this a vector has no direction: normalized() gives zero.
  static constexpr float kEpsilon = 0.00001f;
  // The squared distance under which two vectors compare equal.
  static constexpr float kEqualSqr = kEpsilon * kEpsilon;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 one() { return {1.0f, 1.0f}; }
  static constexpr Vector2 up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 right() { return {1.0f, 0.0f}; }
  static constexpr Vector2 positiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
  static constexpr Vector2 negativeInfinity() { return {Mathf::NegativeInfinity, Mathf::NegativeInfinity}; }

  float& operator[](int i) {
    return detail::ComponentAt<Vector2, float>(*this, i, {&Vector2::x, &Vector2::y}, "Vector2");
  }
  float operator[](int i) const { return const_cast<Vector2&>(*this)[i]; }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    const float mag = magnitude();
    return mag > kEpsilon ? Vector2{x / mag, y / mag} : zero();
  }
  void Normalize() { *this = normalized(); }
  void Set(float newX, float newY) { x = newX, y = newY; }
  void Scale(const Vector2& s) { x *= s.x, y *= s.y; }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  // Componentwise, as the engine's Vector2 operators.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  constexpr Vector2& operator*=(float d) { return *this = *this * d; }
  constexpr Vector2& operator/=(float d) { return *this = *this / d; }

  // Approximate, as the engine: the squared distance is below 1e-10.
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < kEqualSqr;
  }
  friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Returns the target itself once it is within maxDelta.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + to / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
  }
  // Unsigned degrees in [0, 180]; 0 when either vector is (near) zero.
  static float Angle(Vector2 from, Vector2 to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return Mathf::Acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
      const float mag = Mathf::Sqrt(sqrMag);
      return {v.x / mag * maxLength, v.y / mag * maxLength};
    }
    return v;
  }
  static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
  }
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed = Mathf::Infinity) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
  }
};

inline Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                                   float smoothTime, float maxSpeed, float deltaTime) {
  return detail::SmoothDampSpring(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace vg
