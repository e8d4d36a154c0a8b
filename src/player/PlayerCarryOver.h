#pragma once

namespace vg {

// Whether the player's health and energy go on from the save record: in a later room of a level
// reached from the one before, not in a boss fight, a level's first room or a restart from a checkpoint
// (those start full).
class PlayerCarryOver {
 public:
  static bool FromRecord();
};

}  // namespace vg
