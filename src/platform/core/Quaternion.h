#pragma once

#include <stdexcept>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Vector3.h"

namespace vg {

// A rotation as a unit quaternion. Pure value maths, safe on any thread. Euler angles are degrees, applied
// Z (roll) first, then X (pitch), then Y (yaw): Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) *
// AngleAxis(z, forward).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  // Two rotations compare equal when their dot product is above 1 - 1e-6.
  static constexpr float kEpsilon = 0.000001f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Quaternion identity() { return Identity(); }

  float& operator[](int i) {
    return detail::ComponentAt<Quaternion, float>(
        *this, i, {&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w}, "Quaternion");
  }
  float operator[](int i) const { return const_cast<Quaternion&>(*this)[i]; }
  void Set(float newX, float newY, float newZ, float newW) { x = newX, y = newY, z = newZ, w = newW; }

  // Hamilton product: a * b applies b first, then a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Rotates the vector; a quaternion that drifted off unit length rotates as its normalised self.
  friend Vector3 operator*(Quaternion q, Vector3 v);
  constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
  friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
  friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // The inverse rotation: the conjugate, exact for unit quaternions (the only kind the engine keeps).
  static Quaternion Inverse(Quaternion q);
  // Degrees in [0, 180] between the two orientations (q and -q are the same orientation).
  static float Angle(Quaternion a, Quaternion b);

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Reads back in [0, 360) in the same Z, X, Y order. Computed in double and rounded once, so axis yaws
  // are exact: Euler(0, -90, 0) reads (0, 270, 0).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

  // Degrees about the axis (normalised here); a zero axis gives the identity.
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // Degrees in [0, 360] and a unit axis; the identity gives 0 about (1, 0, 0).
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // Forward along +z of the result, up as near `upwards` as possible. A zero forward gives the identity.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
  void SetLookRotation(Vector3 view, Vector3 up = Vector3::up()) { *this = LookRotation(view, up); }
  // The shortest rotation carrying one direction onto the other; zero vectors give the identity.
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
  void SetFromToRotation(Vector3 fromDirection, Vector3 toDirection) {
    *this = FromToRotation(fromDirection, toDirection);
  }
  // Turns from towards to by at most maxDegreesDelta.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  // All four take the shortest path and return unit quaternions; the plain ones clamp t to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);

  // A (near) zero quaternion normalises to the identity.
  static Quaternion Normalize(Quaternion q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
};

}  // namespace vg
