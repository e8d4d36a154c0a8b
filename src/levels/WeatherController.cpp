#include "levels/WeatherController.h"

#include "levels/SceneLightingManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerEquipment.h"
#include "services/AudioManager.h"
#include "services/SaveManager.h"
#include "services/SoundSet.h"

namespace vg {

namespace {

constexpr int kSwitchPulledState = 4;
constexpr float kDarkAfterSeconds = 2.0f;
constexpr float kFadeSeconds = 1.0f;
// The player's own light: with it in use the sun is not faded out.
constexpr int kOwnLightItem = 3;

const Vector3 kRight{1.0f, 0.0f, 0.0f};
const Vector3 kLeft{-1.0f, 0.0f, 0.0f};

}  // namespace

void WeatherController::Reflect(ClassBuilder<WeatherController>& c) {
  c.Field("slidingObject", &WeatherController::slidingObject);
  c.Field("slideDirection", &WeatherController::slideDirection);
  c.Field("sliding", &WeatherController::sliding);
  c.Field("blockerA", &WeatherController::blockerA);
  c.Field("switchObject", &WeatherController::switchObject);
  c.Field("blockerB", &WeatherController::blockerB);
  c.Coroutine(kLightsOffSequence, &WeatherController::LightsOffSequence);
  c.Method(kLightsOut, &WeatherController::LightsOut);
  c.Coroutine(kFadeSunLight, &WeatherController::FadeSunLight);
  RegisterInstance(c);
}

void WeatherController::Awake() { BecomeInstance(); }

// A switch used in an earlier visit stays used.
void WeatherController::Start() {
  if (!SaveManager::current.weatherTriggered) return;
  if (blockerA) blockerA->SetEnabled(false);
  if (switchObject) switchObject->SetActive(false);
  if (blockerB) blockerB->SetEnabled(false);
}

void WeatherController::Update() {
  if (sliding) Slide();
}

void WeatherController::StartSlide() {
  if (!slidingObject) {
    Debug::LogError("WeatherController: no sliding object to slide");
    return;
  }
  slideDirection = slidingObject->position().x < kSlideMiddle ? kRight : kLeft;
  sliding = true;
  RunTrace::Note("weather",
                 slideDirection == kRight ? "the slide sets off right" : "the slide sets off left");
}

// Only an arrival at the right end while dark brings the light back.
void WeatherController::Slide() {
  Transform& moved = *slidingObject;
  moved.SetPosition(moved.position() + slideDirection * Time::deltaTime() * kSlideSpeed);
  const Vector3 at = moved.position();
  if (slideDirection == kRight && at.x > kRightEnd) {
    moved.SetPosition(Vector3(kRightEnd, at.y, at.z));
    RunTrace::Note("weather", "the slide reaches its right end");
    if (SceneLightingManager::instance->darkness) LightsOn();
    sliding = false;
  } else if (slideDirection == kLeft && at.x < kLeftEnd) {
    moved.SetPosition(Vector3(kLeftEnd, at.y, at.z));
    RunTrace::Note("weather", "the slide reaches its left end");
    sliding = false;
  }
}

Coroutine WeatherController::LightsOffSequence() {
  const Ref<GameObject> pulled = switchObject;
  pulled->GetComponent<Animator>()->SetInteger(PlayerAnimation::kStateParameter, kSwitchPulledState);
  AudioManager::instance->PlaySfx(FirstClip(pulled->GetComponent<SoundSet>()->clip03));
  RunTrace::Note("weather", "the lights-out switch is pulled");
  co_await WaitForSeconds{kDarkAfterSeconds};
  LightsOut();
}

void WeatherController::LightsOut() {
  SceneLightingManager& lighting = *SceneLightingManager::instance;
  lighting.ambientColor = Color::black();
  if (lighting.weatherParticles) lighting.weatherParticles->Stop();
  RenderSettings::SetFog(false);
  lighting.darkness = true;
  RunTrace::Note("weather", "lights out");
  StartCoroutine(kFadeSunLight, Value(true));
}

void WeatherController::LightsOn() {
  switchObject->SetActive(false);
  SceneLightingManager& lighting = *SceneLightingManager::instance;
  lighting.ambientColor = SceneLightingManager::kAmbientGrey;
  if (lighting.weatherParticles && SceneLightingManager::TopQualitySaved()) lighting.weatherParticles->Play();
  RenderSettings::SetFog(true);
  lighting.darkness = false;
  RunTrace::Note("weather", "the lights come back");
  StartCoroutine(kFadeSunLight, Value(false));
}

Coroutine WeatherController::FadeSunLight(bool toDark) {
  const Ref<SceneLightingManager> lighting = SceneLightingManager::instance;
  RenderSettings::SetAmbientLight(lighting->ambientColor);
  const float target = toDark ? 0.0f : kLitSunIntensity;
  // Read on every step: the player may take its light up or put it away during the fade.
  const auto writes = [toDark] { return !toDark || !PlayerEquipment::instance->InUse(kOwnLightItem); };
  for (float elapsed = 0.0f; elapsed < kFadeSeconds;) {
    if (writes()) {
      Light& sun = *lighting->sceneLight;
      sun.SetIntensity(Mathf::SmoothStep(sun.intensity(), target, elapsed / kFadeSeconds));
    }
    elapsed += Time::deltaTime();
    co_await NextFrame{};
  }
  if (writes()) lighting->sceneLight->SetIntensity(target);
}

}  // namespace vg
