#pragma once

#include <cstdint>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace vg {

// A seedable xorshift128 generator (Marsaglia), as a plain value: each instance is independent, so code
// off the main thread owns one instead of touching the engine's shared Random.
//
// State x, y, z, w (uint32). Seeding, all arithmetic modulo 2^32:
//   x = seed, y = x * 1812433253 + 1, z = y * 1812433253 + 1, w = z * 1812433253 + 1.
// One draw:
//   t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8); result w.
//
// Draws per call (the order of calls is part of the game's behaviour):
//   NextUInt, value, Range(float, float): 1.
//   Range(int, int): 1, or none when lo == hi.
//   insideUnitCircle: 2 (angle, then radius). onUnitSphere: 2 (z, then angle).
//   insideUnitSphere: 3 (onUnitSphere's two, then radius). rotation: 3.
class RandomStream {
 public:
  struct State {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t z = 0;
    uint32_t w = 0;
    friend constexpr bool operator==(const State&, const State&) = default;
  };

  explicit RandomStream(int seed = 0) { InitState(seed); }

  void InitState(int seed);
  State state() const { return m_state; }
  void SetState(const State& state) { m_state = state; }

  uint32_t NextUInt();
  // [0, 1], both ends included: 23 random bits over 2^23 - 1.
  float value();
  // Both ends included, either order: a + (b - a) * value.
  float Range(float a, float b);
  // lo <= r < hi; for lo > hi, lo >= r > hi (counting down); lo when equal.
  int Range(int lo, int hi);
  Vector2 insideUnitCircle();
  Vector3 onUnitSphere();
  Vector3 insideUnitSphere();
  // Uniform over all orientations.
  Quaternion rotation();

 private:
  State m_state{};
};

}  // namespace vg
