#pragma once

#include <stdexcept>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace vg {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  static constexpr float kEpsilon = 0.00001f;
  static constexpr float kEqualSqr = kEpsilon * kEpsilon;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vector4(float x_, float y_) : x(x_), y(y_) {}
  // The engine converts implicitly both ways; missing components are zero.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT(google-explicit-constructor)
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}          // NOLINT(google-explicit-constructor)
  constexpr operator Vector3() const { return {x, y, z}; }  // NOLINT(google-explicit-constructor)
  constexpr operator Vector2() const { return {x, y}; }     // NOLINT(google-explicit-constructor)

  static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  float& operator[](int i) {
    return detail::ComponentAt<Vector4, float>(*this, i, {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w},
                                               "Vector4");
  }
  float operator[](int i) const { return const_cast<Vector4&>(*this)[i]; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  Vector4 normalized() const {
    const float mag = magnitude();
    return mag > kEpsilon ? *this / mag : zero();
  }
  void Normalize() { *this = normalized(); }
  void Set(float newX, float newY, float newZ, float newW) { x = newX, y = newY, z = newZ, w = newW; }
  void Scale(const Vector4& s) { x *= s.x, y *= s.y, z *= s.z, w *= s.w; }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
  constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
  constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
  constexpr Vector4& operator*=(float d) { return *this = *this * d; }
  constexpr Vector4& operator/=(float d) { return *this = *this / d; }

  // Approximate, as the engine: the squared distance is below 1e-10.
  friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < kEqualSqr; }
  friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + to / Mathf::Sqrt(sqrDist) * maxDistanceDelta;
  }
  static Vector4 Project(Vector4 a, Vector4 b) {
    const float sqrMag = Dot(b, b);
    return sqrMag < Mathf::Epsilon ? zero() : b * (Dot(a, b) / sqrMag);
  }
};

}  // namespace vg
