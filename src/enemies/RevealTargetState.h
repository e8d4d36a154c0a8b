#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// On an object a reveal brings out: set once the creature guarding it has faded away.
class RevealTargetState : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<RevealTargetState>& c);

  bool ready = false;
};

}  // namespace vg
