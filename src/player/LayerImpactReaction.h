#pragma once

#include <string_view>

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioClip;
class Boss;
class Collider;
class GameObject;

// A boss-arena object that ends at its first touch of the level, the player or the player's protective
// object, telling the boss; touching the trap springs it.
class LayerImpactReaction : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LayerImpactReaction>& c);
  void OnTriggerEnter(Collider& other) override;

  // The trap's object name, which is also the side animators' state it plays.
  static constexpr std::string_view kTrapName = "Trap";
  static constexpr float kShieldEnergyCost = 500.0f;

  Ref<GameObject> effectPrefab;  // setting: left at each counted touch
  Ref<AudioClip> impactClip;     // setting

 private:
  // The trap caught the player: the boss's sound and side animator, the player frozen, and a waiting
  // boss begins. Without a boss only the freeze is left.
  static void SpringTrap(Boss* boss, float trapX);
};

}  // namespace vg
