#include "platform/core/RandomStream.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vg {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

}  // namespace

void RandomStream::InitState(int seed) {
  constexpr uint32_t kMultiplier = 1812433253u;
  m_state.x = static_cast<uint32_t>(seed);
  m_state.y = m_state.x * kMultiplier + 1u;
  m_state.z = m_state.y * kMultiplier + 1u;
  m_state.w = m_state.z * kMultiplier + 1u;
}

uint32_t RandomStream::NextUInt() {
  const uint32_t t = m_state.x ^ (m_state.x << 11);
  m_state.x = m_state.y;
  m_state.y = m_state.z;
  m_state.z = m_state.w;
  m_state.w = m_state.w ^ (m_state.w >> 19) ^ t ^ (t >> 8);
  return m_state.w;
}

float RandomStream::value() { return static_cast<float>(NextUInt() & 0x007FFFFFu) / 8388607.0f; }

float RandomStream::Range(float a, float b) { return a + (b - a) * value(); }

int RandomStream::Range(int lo, int hi) {
  // Unsigned arithmetic: the span of any two ints fits in 32 bits and the result wraps back into range.
  const auto ulo = static_cast<uint32_t>(lo), uhi = static_cast<uint32_t>(hi);
  if (lo < hi) return static_cast<int>(ulo + NextUInt() % (uhi - ulo));
  if (lo > hi) return static_cast<int>(ulo - NextUInt() % (ulo - uhi));
  return lo;
}

Vector2 RandomStream::insideUnitCircle() {
  const double angle = kTwoPi * value();
  const double radius = std::sqrt(static_cast<double>(value()));
  return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

Vector3 RandomStream::onUnitSphere() {
  const double z = 2.0 * value() - 1.0;
  const double angle = kTwoPi * value();
  const double r = std::sqrt(std::max(0.0, 1.0 - z * z));
  return {static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)),
          static_cast<float>(z)};
}

Vector3 RandomStream::insideUnitSphere() {
  const Vector3 direction = onUnitSphere();
  return direction * static_cast<float>(std::cbrt(static_cast<double>(value())));
}

Quaternion RandomStream::rotation() {
  // Shoemake's uniform quaternion from three uniforms.
  const double u1 = value(), u2 = value(), u3 = value();
  const double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
  return {static_cast<float>(a * std::sin(kTwoPi * u2)), static_cast<float>(a * std::cos(kTwoPi * u2)),
          static_cast<float>(b * std::sin(kTwoPi * u3)), static_cast<float>(b * std::cos(kTwoPi * u3))};
}

}  // namespace vg
