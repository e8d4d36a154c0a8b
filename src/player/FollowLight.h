#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Light;
class Transform;

// A slowly sinking object with a light that ends a scripted sequence of the endings. For now its fields:
// the light it carries is what the player's reward hands back to it; the descent comes later.
class FollowLight : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<FollowLight>& c);

  Ref<Transform> cachedTransform;
  Ref<Light> childLight;  // the first light of the object or its children, detached while it sinks
  float targetHeight = 0.0f;
  bool armed = true;         // the ending has not run yet
  Ref<AudioClip> startClip;  // setting
};

}  // namespace vg
