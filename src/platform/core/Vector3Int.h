#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Mathf.h"
#include "platform/core/Vector3.h"

namespace vg {

// Integer cell coordinates (tile cells). Arithmetic wraps on overflow (never undefined); equality is exact.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr operator Vector3() const {  // NOLINT(google-explicit-constructor)
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  static constexpr Vector3Int zero() { return {0, 0, 0}; }
  static constexpr Vector3Int one() { return {1, 1, 1}; }
  static constexpr Vector3Int up() { return {0, 1, 0}; }
  static constexpr Vector3Int down() { return {0, -1, 0}; }
  static constexpr Vector3Int left() { return {-1, 0, 0}; }
  static constexpr Vector3Int right() { return {1, 0, 0}; }
  static constexpr Vector3Int forward() { return {0, 0, 1}; }
  static constexpr Vector3Int back() { return {0, 0, -1}; }

  int& operator[](int i) {
    return detail::ComponentAt<Vector3Int, int>(*this, i, {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z},
                                                "Vector3Int");
  }
  int operator[](int i) const { return const_cast<Vector3Int&>(*this)[i]; }

  constexpr int sqrMagnitude() const {
    return Mathf::AddWrap(Mathf::AddWrap(Mathf::MulWrap(x, x), Mathf::MulWrap(y, y)), Mathf::MulWrap(z, z));
  }
  float magnitude() const {
    const double dx = x, dy = y, dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  void Set(int newX, int newY, int newZ) { x = newX, y = newY, z = newZ; }

  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {Mathf::AddWrap(a.x, b.x), Mathf::AddWrap(a.y, b.y), Mathf::AddWrap(a.z, b.z)};
  }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {Mathf::SubWrap(a.x, b.x), Mathf::SubWrap(a.y, b.y), Mathf::SubWrap(a.z, b.z)};
  }
  friend constexpr Vector3Int operator-(Vector3Int a) { return zero() - a; }
  friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) {
    return {Mathf::MulWrap(a.x, b.x), Mathf::MulWrap(a.y, b.y), Mathf::MulWrap(a.z, b.z)};
  }
  friend constexpr Vector3Int operator*(Vector3Int a, int d) { return a * Vector3Int{d, d, d}; }
  friend constexpr Vector3Int operator*(int d, Vector3Int a) { return a * Vector3Int{d, d, d}; }
  // Truncating; a zero divisor throws std::domain_error.
  friend Vector3Int operator/(Vector3Int a, int d) {
    return {Mathf::DivChecked(a.x, d), Mathf::DivChecked(a.y, d), Mathf::DivChecked(a.z, d)};
  }
  constexpr Vector3Int& operator+=(Vector3Int b) { return *this = *this + b; }
  constexpr Vector3Int& operator-=(Vector3Int b) { return *this = *this - b; }
  constexpr Vector3Int& operator*=(int d) { return *this = *this * d; }
  Vector3Int& operator/=(int d) { return *this = *this / d; }
  friend constexpr bool operator==(Vector3Int a, Vector3Int b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
  friend constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

  static float Distance(Vector3Int a, Vector3Int b) {
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y,
                 dz = static_cast<double>(a.z) - b.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return a * b; }
  void Clamp(Vector3Int min, Vector3Int max) { *this = Max(min, Min(max, *this)); }
  static Vector3Int FloorToInt(Vector3 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(Vector3 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
  static Vector3Int RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }
};

}  // namespace vg
