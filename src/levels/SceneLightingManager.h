#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The per-scene lighting. For now its presence, its dark state and the routine of the player's light.
class SceneLightingManager : public MonoBehaviour, public Singleton<SceneLightingManager> {
 public:
  static void Reflect(ClassBuilder<SceneLightingManager>& c);
  void Awake() override;

  bool darkness = false;  // the scene is in its dark, lights-out state

  // The change of the scene's light for the player's light, on or off; the player's equipment stops it
  // by name and starts it again. For now it only runs its second of blending: the light it changes
  // comes with the scene lighting.
  Coroutine RedLightTransition(bool on);
  static constexpr char kRedLightTransition[] = "RedLightTransition";
};

}  // namespace vg
