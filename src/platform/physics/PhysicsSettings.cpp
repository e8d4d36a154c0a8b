#include "platform/physics/PhysicsSettings.h"

#include <algorithm>

namespace vg {

PhysicsSettings& PhysicsSettings::Get() {
  static PhysicsSettings settings;
  return settings;
}

void PhysicsSettings::Reset() { Get() = PhysicsSettings{}; }

bool PhysicsSettings::PairIgnored(int idA, int idB) const {
  if (ignoredPairs.empty()) return false;
  return std::binary_search(ignoredPairs.begin(), ignoredPairs.end(), PairKey(idA, idB));
}

void PhysicsSettings::SetPairIgnored(int idA, int idB, bool ignore) {
  const uint64_t key = PairKey(idA, idB);
  auto at = std::lower_bound(ignoredPairs.begin(), ignoredPairs.end(), key);
  const bool present = at != ignoredPairs.end() && *at == key;
  if (ignore && !present) {
    ignoredPairs.insert(at, key);
  } else if (!ignore && present) {
    ignoredPairs.erase(at);
  } else {
    return;
  }
  ++filterVersion;
}

void PhysicsSettings::ForgetCollider(int id) {
  const auto before = ignoredPairs.size();
  std::erase_if(ignoredPairs, [id](uint64_t key) {
    return static_cast<int>(key >> 32) == id || static_cast<int>(key & 0xffffffffu) == id;
  });
  if (ignoredPairs.size() != before) ++filterVersion;
}

}  // namespace vg
