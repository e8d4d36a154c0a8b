#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// Puts its object's animator in one state of the player's state integer before the first frame: a
// figure that shows a pose of the player's.
class AnimatorIntSetter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<AnimatorIntSetter>& c);
  void Start() override;

  int state = 3;  // setting
};

}  // namespace vg
