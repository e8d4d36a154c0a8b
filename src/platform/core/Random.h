#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/RandomStream.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace vg {

// The one engine-wide generator: xorshift128, seeding and draw counts as documented on RandomStream.
// Not thread-safe by design: main thread only. Worker threads own a RandomStream instead. Until a
// scene seeds it, it starts as InitState(0), so runs are reproducible.
class Random {
 public:
  using State = RandomStream::State;

  static void InitState(int seed) { stream().InitState(seed); }
  static State state() { return stream().state(); }
  static void SetState(const State& state) { stream().SetState(state); }

  static float value() { return stream().value(); }
  static float Range(float a, float b) { return stream().Range(a, b); }
  static int Range(int lo, int hi) { return stream().Range(lo, hi); }
  static Vector2 insideUnitCircle() { return stream().insideUnitCircle(); }
  static Vector3 insideUnitSphere() { return stream().insideUnitSphere(); }
  static Vector3 onUnitSphere() { return stream().onUnitSphere(); }
  static Quaternion rotation() { return stream().rotation(); }

 private:
  static RandomStream& stream();
};

}  // namespace vg
