#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;

// A platform the side-view player can ride: landing on its top starts it, and leaving it stops its
// loop sound.
class MovingPlatform : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<MovingPlatform>& c);

  bool started = false;     // set when the player lands on it
  Ref<AudioClip> loopClip;  // setting: stopped when the player leaves it
};

}  // namespace vg
