#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;
class Material;
class Transform;

// A pooled pickup that its resetter places in the level: it bobs up 0.75 in a second and settles back
// in two, rests eight seconds, blinks faster and faster and goes back into its holder, switched off and
// clear. The player's touch leaves a fresh effect where it was and returns it at once. Its first child
// carries the visible renderer.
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
  // Started by name, by whoever placed and switched it on; ends by starting BlinkOut.
  Coroutine Bob();
  Coroutine BlinkOut();

  // The name Bob is started by.
  static constexpr char kPickupStartName[] = "Bob";
  static constexpr float kRestSeconds = 8.0f;
  // The blinking: half-blinks alternate from white to transparent and back; the first kSlowHalfBlinks
  // take a quarter second each, the others a sixteenth.
  static constexpr int kHalfBlinks = 29;
  static constexpr int kSlowHalfBlinks = 8;

 private:
  // The material of the first child's renderer.
  Ref<Material> VisibleMaterial() const;
  // Back under the holder, switched off.
  void ReturnToHolder();
};

}  // namespace vg
