#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;

// A prop that answers the player's attack with a sound (the attack on a hurting prop hurts the player).
class ReactiveProp : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ReactiveProp>& c);

  Ref<AudioClip> clip;  // setting
};

}  // namespace vg
