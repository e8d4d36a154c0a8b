#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// A spring pad: the side-view player landing on it is launched with this force, and its animator plays
// the bounce state.
class BounceSpring : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<BounceSpring>& c);

  float launchForce = 20.0f;  // setting: the jump force passed to the player
  // The state the spring's animator plays from its start when the player lands on it.
  static constexpr char kBounceState[] = "Bounce";
};

}  // namespace vg
