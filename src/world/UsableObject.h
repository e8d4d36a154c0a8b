#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Something the player can use. Its prompt zone reads the two blocks and marks the player near; what
// sets the blocks and what the object does with the near flag is up to the object's own scripts.
class UsableObject : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<UsableObject>& c);

  bool blockedA = false;  // while either block is set the object offers no prompt
  bool blockedB = false;
  bool playerNear = false;  // run-time: the player stands in the object's prompt zone

  bool Blocked() const { return blockedA || blockedB; }
};

}  // namespace vg
