#pragma once

#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Collider;
class GameObject;

// A short-lived trigger box: each time it is switched on it stretches over a second from a small cube
// into a bar 4 long reaching back along its local z. Touching the player, layer 8 or 17 or any layer-12
// object but the pass-through one, it leaves its impact effect (on the player when it touched the
// player, else where it is) and switches itself off, which shrinks it for the next use. A layer-17
// touch costs the player 40 energy. While the boss holds the player, touching the player does nothing.
class ColliderGrowSequence : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<ColliderGrowSequence>& c);
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<GameObject> impactPrefab;  // setting
  Ref<AudioClip> impactClip;     // setting: an impact on anything but the player

  Coroutine Grow();

  // The layer-12 object the box passes through.
  static constexpr std::string_view kPassThroughName = "GrowPassThrough";
  static constexpr float kEnergyCost = 40.0f;
};

}  // namespace vg
