#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Plays its object's audio source at each "PlaySound" animation event: a clip's events show in the
// trace as sounds.
class PlaySoundOnEvent : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<PlaySoundOnEvent>& c);
  void PlaySound();
};

}  // namespace vg::app
