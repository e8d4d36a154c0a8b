#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class Transform;

// A pooled pickup that its resetter places in the level. For now what the player's touch does with it:
// a fresh effect where it was, and the pickup back in its holder; its bobbing and blinking come later.
class HazardSequence : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<HazardSequence>& c);
  void Start() override;

  Ref<Transform> cachedTransform;  // taken at start
  Ref<Transform> holder;           // setting: where the pickup goes back to
  Ref<GameObject> spawnPrefab;     // setting: left where the pickup is touched

  // The player took it: its routines stop, the prefab is left in its place, and it goes back to its
  // holder, switched off.
  void Restart();
};

}  // namespace vg
