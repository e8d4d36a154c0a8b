#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// An enemy's projectile launcher. For now what its homing projectiles ask of it: whether an expired
// projectile is held back (switched off at once) or ends with its impact fade; the launching comes with
// the enemies.
class EnemyAddOn : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<EnemyAddOn>& c);

  bool hold = false;  // setting: an expiring projectile goes off at once instead of fading
};

}  // namespace vg
