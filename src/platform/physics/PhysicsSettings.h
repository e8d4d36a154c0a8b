#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vector3.h"

namespace vg {

// The engine-wide physics settings: they outlive scene loads and go back to the defaults when a new
// engine starts.
struct PhysicsSettings {
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  uint32_t ignoredLayers[32] = {};     // bit b of row a: layers a and b do not touch
  std::vector<uint64_t> ignoredPairs;  // sorted collider instance-id pairs, lower id first
  uint32_t filterVersion = 0;          // moves on with every change of the two above

  static PhysicsSettings& Get();
  static void Reset();

  bool LayersIgnored(int a, int b) const {
    return a >= 0 && a < 32 && b >= 0 && b < 32 && (ignoredLayers[a] & (1u << static_cast<unsigned>(b))) != 0;
  }
  static uint64_t PairKey(int idA, int idB) {
    const auto lo = static_cast<uint32_t>(idA < idB ? idA : idB);
    const auto hi = static_cast<uint32_t>(idA < idB ? idB : idA);
    return (static_cast<uint64_t>(lo) << 32) | hi;
  }
  bool PairIgnored(int idA, int idB) const;
  void SetPairIgnored(int idA, int idB, bool ignore);
  // A destroyed collider's pairs go.
  void ForgetCollider(int id);
};

}  // namespace vg
