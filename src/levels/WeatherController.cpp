#include "levels/WeatherController.h"

#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

namespace vg {

void WeatherController::Reflect(ClassBuilder<WeatherController>& c) {
  c.Field("slidingObject", &WeatherController::slidingObject);
  c.Field("slideDirection", &WeatherController::slideDirection);
  c.Field("sliding", &WeatherController::sliding);
  c.Field("blockerA", &WeatherController::blockerA);
  c.Field("switchObject", &WeatherController::switchObject);
  c.Field("blockerB", &WeatherController::blockerB);
  c.Coroutine(kLightsOffSequence, &WeatherController::LightsOffSequence);
  c.Coroutine(kFadeSunLight, &WeatherController::FadeSunLight);
  RegisterInstance(c);
}

void WeatherController::Awake() { BecomeInstance(); }

void WeatherController::StartSlide() {
  constexpr float kSlideMiddle = 400.0f;
  if (!slidingObject) {
    Debug::LogError("WeatherController: no sliding object to slide");
    return;
  }
  slideDirection = slidingObject->position().x < kSlideMiddle ? Vector3(1.0f, 0.0f, 0.0f)
                                                              : Vector3(-1.0f, 0.0f, 0.0f);
  sliding = true;
}

// The episode comes with the scene lighting.
Coroutine WeatherController::LightsOffSequence() { co_return; }
Coroutine WeatherController::FadeSunLight(bool /*toDark*/) { co_return; }

}  // namespace vg
