#pragma once

#include "platform/core/Color.h"
#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Light;

// The per-scene lighting. For now its presence, its main light, its dark state, the ambient colour the
// scene wants and the routine of the player's light.
//
// Other parts of the game name some members differently; these are the same members:
//   sceneLight    mainLight
//   darkness      darkState
class SceneLightingManager : public MonoBehaviour, public Singleton<SceneLightingManager> {
 public:
  static void Reflect(ClassBuilder<SceneLightingManager>& c);
  void Awake() override;

  Ref<Light> sceneLight;  // the scene's main (sun) light
  bool darkness = false;  // the scene is in its dark, lights-out state
  // The ambient light the scene wants; whoever changes it applies it to the render settings.
  Color ambientColor = Color::black();

  // The change of the scene's light for the player's light, on or off; the player's equipment stops it
  // by name and starts it again. For now it only runs its second of blending: the light it changes
  // comes with the scene lighting.
  Coroutine RedLightTransition(bool on);
  static constexpr char kRedLightTransition[] = "RedLightTransition";
};

}  // namespace vg
