#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;

// A zone that moves the follow camera to a new distance and base offset while the player is inside it.
class CameraTransitionZone : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CameraTransitionZone>& c);

  float distance = 7.0f;    // setting
  float baseOffset = 2.0f;  // setting
};

}  // namespace vg
