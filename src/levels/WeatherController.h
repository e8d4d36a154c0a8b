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

// A scene's lights-out episode: the switch that darkens the scene two seconds after the player uses it,
// and the sliding object whose arrival at its right end lights the scene again. It changes the scene
// lighting's shared state (dark flag, wanted ambient colour, weather particles, the sun's intensity);
// its fog switch only turns the fog off and on, keeping what the scene set.
//
// Other parts of the game name some members differently; these are the same members:
//   moved transform    slidingObject
//   moving flag        sliding
class WeatherController : public MonoBehaviour, public Singleton<WeatherController> {
 public:
  static void Reflect(ClassBuilder<WeatherController>& c);
  void Awake() override;
  void Start() override;
  void Update() override;

  Ref<Transform> slidingObject;              // setting
  Vector3 slideDirection = Vector3::zero();  // +x or -x while sliding
  bool sliding = false;
  Ref<Collider> blockerA;        // setting: off at start once the switch has been used
  Ref<GameObject> switchObject;  // setting: hidden as the lights come back and at start once used
  Ref<Collider> blockerB;        // setting: as blockerA

  // The slide's ends and middle, in world x; it moves 2 units a second.
  static constexpr float kLeftEnd = 357.5f;
  static constexpr float kRightEnd = 470.5f;
  static constexpr float kSlideMiddle = 400.0f;
  static constexpr float kSlideSpeed = 2.0f;
  // The sun's intensity as the lights come back.
  static constexpr float kLitSunIntensity = 1.8f;

  // Toward the right end from left of x 400, else toward the left end.
  void StartSlide();

  // The switch's sequence, which the player starts by name when it touches the switch: the switch
  // animates and sounds, and two seconds later the lights go out.
  Coroutine LightsOffSequence();
  static constexpr char kLightsOffSequence[] = "LightsOffSequence";
  // Dark: ambient black, weather particles and fog off, the dark flag set and the sun faded out. Also
  // reachable as a message by name.
  void LightsOut();
  static constexpr char kLightsOut[] = "LightsOut";
  // Lit again: the switch hidden, ambient grey, the weather back at the top quality, fog on, the dark
  // flag cleared and the sun faded in.
  void LightsOn();
  // The sun's fade over one second toward 0 or back to 1.8. Each frame eases from the intensity the
  // light has then, so the easing compounds. Toward dark the light is left alone while the player's
  // item 3 is in use.
  Coroutine FadeSunLight(bool toDark);
  static constexpr char kFadeSunLight[] = "FadeSunLight";

 private:
  // Moves the slide on and stops it at the end it is heading for.
  void Slide();
};

}  // namespace vg
