#pragma once

#include <stdexcept>

#include "platform/core/ComponentIndex.h"
#include "platform/core/Mathf.h"
#include "platform/core/Vector4.h"

namespace vg {

// Linear RGBA in floats. Channels are not clamped: tints scaled above 1 stay above 1.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  // The sum of squared channel differences under which two colours compare equal.
  static constexpr float kEqualSqr = 9.9999994e-11f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // The engine converts implicitly both ways: r, g, b, a are x, y, z, w.
  constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}  // NOLINT(google-explicit-constructor)
  constexpr operator Vector4() const { return {r, g, b, a}; }     // NOLINT(google-explicit-constructor)

  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  // Not pure yellow: the engine's constant.
  static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  float& operator[](int i) {
    return detail::ComponentAt<Color, float>(*this, i, {&Color::r, &Color::g, &Color::b, &Color::a}, "Color");
  }
  float operator[](int i) const { return const_cast<Color&>(*this)[i]; }

  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator/(Color x, Color y) { return {x.r / y.r, x.g / y.g, x.b / y.b, x.a / y.a}; }
  friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
  friend constexpr Color operator*(float d, Color x) { return x * d; }
  friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
  constexpr Color& operator+=(Color y) { return *this = *this + y; }
  constexpr Color& operator-=(Color y) { return *this = *this - y; }
  constexpr Color& operator*=(Color y) { return *this = *this * y; }
  constexpr Color& operator*=(float d) { return *this = *this * d; }
  constexpr Color& operator/=(float d) { return *this = *this / d; }

  friend constexpr bool operator==(Color x, Color y) {
    const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    return dr * dr + dg * dg + db * db + da * da < kEqualSqr;
  }
  friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

  static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
};

}  // namespace vg
