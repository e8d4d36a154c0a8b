#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;

// A lift: the player who touches it is held at its x; landing on it sets it going, and leaving it stops
// its loop sound.
class LiftPlatform : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LiftPlatform>& c);

  bool active = false;      // set when the player lands on it
  Ref<AudioClip> loopClip;  // setting: stopped when the player leaves it
};

}  // namespace vg
