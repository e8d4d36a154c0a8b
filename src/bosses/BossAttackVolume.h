#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Marks a boss's attack trigger: with the enemy tag it hurts the player in the attack modes of boss
// kinds 0 and 3.
class BossAttackVolume : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<BossAttackVolume>& c);
};

}  // namespace vg
