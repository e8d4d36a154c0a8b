#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Light;
class Transform;

// A slowly sinking object with a light that ends a scripted sequence of the endings. The dialogue flow
// starts it (Init); while the player has control it sinks 1.7 units, its light following, and then ends
// the sequence once: the end camera on, the stage's sequence behaviour off, the object above the
// player, the player shown and the stage's closing routine started. Before Init it does nothing.
class FollowLight : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<FollowLight>& c);
  void Update() override;

  Ref<Transform> cachedTransform;  // Init
  Ref<Light> childLight;           // Init: the first light of the object or its children, detached
  float targetHeight = 0.0f;       // Init: where the descent ends
  bool armed = true;               // the ending has not run yet
  Ref<AudioClip> startClip;        // setting

  void Init();
  bool IsAboveTarget() const;

  // The camera the ending switches on goes by this tag.
  static constexpr char kEndCameraTag[] = "EndCamera";
  static constexpr float kDescent = 1.7f;
  static constexpr float kSinkSpeed = 0.25f;  // units per second
  static constexpr float kEndLightRange = 5.0f;
  static constexpr float kEndLightIntensity = 10.0f;
};

}  // namespace vg
