#pragma once

#include <cstdint>
#include <stdexcept>

#include "platform/core/Color.h"
#include "platform/core/ComponentIndex.h"
#include "platform/core/Mathf.h"

namespace vg {

// 8-bit RGBA, as texture pixels store it.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Clamps each channel to [0, 1] and rounds v * 255 to the nearest byte (halves to even). NaN gives 0.
  Color32(Color c)  // NOLINT(google-explicit-constructor)
      : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  constexpr operator Color() const {  // NOLINT(google-explicit-constructor)
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  uint8_t& operator[](int i) {
    return detail::ComponentAt<Color32, uint8_t>(
        *this, i, {&Color32::r, &Color32::g, &Color32::b, &Color32::a}, "Color32");
  }
  uint8_t operator[](int i) const { return const_cast<Color32&>(*this)[i]; }

  friend constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

  // Per channel, truncated to a byte; t clamped.
  static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
    return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
  }

 private:
  static uint8_t ToByte(float v) {
    // Clamp01 lets NaN through; ToInt turns it into INT_MIN, whose low byte is 0.
    return static_cast<uint8_t>(Mathf::ToInt(Mathf::Round(Mathf::Clamp01(v) * 255.0f)) & 0xFF);
  }
  static uint8_t Mix(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(Mathf::ToInt(from + (to - from) * t) & 0xFF);
  }
};

}  // namespace vg
