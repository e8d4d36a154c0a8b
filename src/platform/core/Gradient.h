#pragma once

#include <vector>

#include "platform/core/Color.h"

namespace vg {

struct GradientColorKey {
  Color color{};
  float time = 0.0f;

  constexpr GradientColorKey() = default;
  constexpr GradientColorKey(Color color_, float time_) : color(color_), time(time_) {}
  friend constexpr bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;

  constexpr GradientAlphaKey() = default;
  constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
  friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode {
  // Linear between neighbouring keys.
  Blend,
  // Steps: a key's value holds from the previous key up to and including its own time.
  Fixed,
};

// Colour and alpha keys on [0, 1], evaluated independently. Outside the keys the nearest end key holds.
// A new gradient is opaque white.
class Gradient {
 public:
  Gradient();

  const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }
  // Keys are sorted by time (stable). With no colour keys the colour is white; with no alpha keys alpha is 1.
  void SetColorKeys(std::vector<GradientColorKey> keys);
  void SetAlphaKeys(std::vector<GradientAlphaKey> keys);
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  GradientMode mode() const { return m_mode; }
  void SetMode(GradientMode mode) { m_mode = mode; }

  Color Evaluate(float time) const;

  friend bool operator==(const Gradient&, const Gradient&) = default;

 private:
  std::vector<GradientColorKey> m_colorKeys;
  std::vector<GradientAlphaKey> m_alphaKeys;
  GradientMode m_mode = GradientMode::Blend;
};

}  // namespace vg
