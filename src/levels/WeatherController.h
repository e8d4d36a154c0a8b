#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;
class GameObject;
class Transform;

// A scene's lights-out episode: the switch that darkens the scene and the sliding object that lights it
// again at its right end. For now the slide's start and the names the player starts its routines by;
// the episode itself comes with the scene lighting.
//
// Other parts of the game name some members differently; these are the same members:
//   moved transform    slidingObject
//   moving flag        sliding
class WeatherController : public MonoBehaviour, public Singleton<WeatherController> {
 public:
  static void Reflect(ClassBuilder<WeatherController>& c);
  void Awake() override;

  Ref<Transform> slidingObject;           // setting
  Vector3 slideDirection = Vector3::zero();  // +x or -x while sliding
  bool sliding = false;
  Ref<Collider> blockerA;       // setting: off at start once the switch has been used
  Ref<GameObject> switchObject;  // setting
  Ref<Collider> blockerB;       // setting: as blockerA

  // Toward the right end from left of x 400, else toward the left end.
  void StartSlide();

  // The switch's sequence, which the player starts by name when it touches the switch.
  Coroutine LightsOffSequence();
  static constexpr char kLightsOffSequence[] = "LightsOffSequence";
  // The sun light's fade to dark or back.
  Coroutine FadeSunLight(bool toDark);
  static constexpr char kFadeSunLight[] = "FadeSunLight";
};

}  // namespace vg
