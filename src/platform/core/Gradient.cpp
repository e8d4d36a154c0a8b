#include "platform/core/Gradient.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vg {

namespace {

template <class Key>
void SortByTime(std::vector<Key>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Evaluates sorted, non-empty keys; `get` reads a key's value and `mix` blends two values.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Get get, Mix mix) {
  if (time <= keys.front().time || std::isnan(time)) return get(keys.front());
  if (time >= keys.back().time) return get(keys.back());
  // The first key at or after `time`.
  std::size_t i = 1;
  while (i + 1 < keys.size() && keys[i].time < time) ++i;
  const Key& next = keys[i];
  if (mode == GradientMode::Fixed) return get(next);
  const Key& prev = keys[i - 1];
  const float span = next.time - prev.time;
  const float t = span > 0.0f ? (time - prev.time) / span : 1.0f;
  return mix(get(prev), get(next), t);
}

}  // namespace

Gradient::Gradient()
    : m_colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, m_alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
  SortByTime(keys);
  m_colorKeys = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
  SortByTime(keys);
  m_alphaKeys = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  SetColorKeys(std::move(colorKeys));
  SetAlphaKeys(std::move(alphaKeys));
}

Color Gradient::Evaluate(float time) const {
  Color result = Color::white();
  if (!m_colorKeys.empty()) {
    result = Sample<GradientColorKey, Color>(
        m_colorKeys, time, m_mode, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); });
  }
  result.a = 1.0f;
  if (!m_alphaKeys.empty()) {
    result.a = Sample<GradientAlphaKey, float>(
        m_alphaKeys, time, m_mode, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); });
  }
  return result;
}

}  // namespace vg
