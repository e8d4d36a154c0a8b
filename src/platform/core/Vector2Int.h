#pragma once

#include <cmath>
#include <stdexcept>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Mathf.h"
#include "platform/core/Vector2.h"

namespace vg {

// Integer cell coordinates. Arithmetic wraps on overflow (never undefined); equality is exact.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  constexpr operator Vector2() const {  // NOLINT(google-explicit-constructor)
    return {static_cast<float>(x), static_cast<float>(y)};
  }

  static constexpr Vector2Int zero() { return {0, 0}; }
  static constexpr Vector2Int one() { return {1, 1}; }
  static constexpr Vector2Int up() { return {0, 1}; }
  static constexpr Vector2Int down() { return {0, -1}; }
  static constexpr Vector2Int left() { return {-1, 0}; }
  static constexpr Vector2Int right() { return {1, 0}; }

  int& operator[](int i) {
    return detail::ComponentAt<Vector2Int, int>(*this, i, {&Vector2Int::x, &Vector2Int::y}, "Vector2Int");
  }
  int operator[](int i) const { return const_cast<Vector2Int&>(*this)[i]; }

  constexpr int sqrMagnitude() const { return Mathf::AddWrap(Mathf::MulWrap(x, x), Mathf::MulWrap(y, y)); }
  float magnitude() const {
    const double dx = x, dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
  }
  void Set(int newX, int newY) { x = newX, y = newY; }

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {Mathf::AddWrap(a.x, b.x), Mathf::AddWrap(a.y, b.y)};
  }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {Mathf::SubWrap(a.x, b.x), Mathf::SubWrap(a.y, b.y)};
  }
  friend constexpr Vector2Int operator-(Vector2Int a) {
    return {Mathf::SubWrap(0, a.x), Mathf::SubWrap(0, a.y)};
  }
  friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) {
    return {Mathf::MulWrap(a.x, b.x), Mathf::MulWrap(a.y, b.y)};
  }
  friend constexpr Vector2Int operator*(Vector2Int a, int d) {
    return {Mathf::MulWrap(a.x, d), Mathf::MulWrap(a.y, d)};
  }
  friend constexpr Vector2Int operator*(int d, Vector2Int a) { return a * d; }
  // Truncating; a zero divisor throws std::domain_error.
  friend Vector2Int operator/(Vector2Int a, int d) {
    return {Mathf::DivChecked(a.x, d), Mathf::DivChecked(a.y, d)};
  }
  constexpr Vector2Int& operator+=(Vector2Int b) { return *this = *this + b; }
  constexpr Vector2Int& operator-=(Vector2Int b) { return *this = *this - b; }
  constexpr Vector2Int& operator*=(int d) { return *this = *this * d; }
  Vector2Int& operator/=(int d) { return *this = *this / d; }
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
  friend constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

  static float Distance(Vector2Int a, Vector2Int b) {
    const double dx = static_cast<double>(a.x) - b.x, dy = static_cast<double>(a.y) - b.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
  }
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return a * b; }
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }
};

}  // namespace vg
