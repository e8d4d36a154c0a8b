#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// The kind-0 enemy that its animation events wake to lunge. For now the flag the player's attack reads
// (its waking and lunges come with the enemies). The attack knows `awake` as busy.
class ContactEnemyC : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ContactEnemyC>& c);

  bool awake = false;  // the component is in charge of the enemy; the attack does no harm meanwhile
};

}  // namespace vg
