#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// On the game flow's object: which of the player and the delivered item reached the goal zone first.
class GoalZoneState : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<GoalZoneState>& c);

  bool playerFirst = false;
  bool itemFirst = false;
};

}  // namespace vg
