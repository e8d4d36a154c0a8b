#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Transform;

// The boss arena's gates: the colliders under `root` named as one of the two groups. The fight closes
// group A and opens group B; a cleared stage does the reverse. Colliders of other names are not gates.
class ArenaGateSet : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ArenaGateSet>& c);

  // The arena object is found by this name.
  static constexpr std::string_view kArenaObjectName = "BossArena";
  static constexpr std::string_view kGateGroupA = "ArenaGateA";
  static constexpr std::string_view kGateGroupB = "ArenaGateB";

  Ref<Transform> root;

  // Every gate of the group, active or not, is switched.
  void SetGroupEnabled(std::string_view group, bool enabled) const;
  // Group A closed and group B open for the fight; the reverse for a cleared stage.
  void SetFightGates(bool fight) const;
};

}  // namespace vg
