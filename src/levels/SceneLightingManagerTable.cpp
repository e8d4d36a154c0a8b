// The scene lighting's start: each scene's camera, fog, ambient light and main light, with scene 8's day
// or night and scene 10's lights on or out.
#include <fmt/format.h>

#include "levels/SceneLightingManager.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "player/PlayerActionLogic.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

// The scenes with a row of their own that have no name of their own.
constexpr int kSecondStage = GameScenes::kSideStages[1];
constexpr int kSecondHubStageEnding = GameScenes::kFirstEnding + 1;
constexpr int kThirdHubStageEnding = GameScenes::kFirstEnding + 3;
constexpr int kFourthHubStageEnding = GameScenes::kFirstEnding + 4;

constexpr Color kFogBlue{0.34509805f, 0.63529414f, 0.8392157f, 1.0f};
constexpr Color kFogGreen{0.2901961f, 0.5529412f, 0.3254902f, 1.0f};
constexpr Color kDayAmbient{0.7882353f, 0.5568628f, 0.8901961f, 1.0f};
constexpr float kFogEnd = 150.0f;
constexpr float kFogDensity = 0.01f;

constexpr float kNightIntensity = 0.25f;
constexpr Vector3 kNightEuler{36.0f, -168.0f, 176.0f};
constexpr float kDayIntensity = 1.8f;
constexpr Vector3 kDayEuler{38.0f, 19.0f, 0.0f};

// The scene was entered at its first spawn point, not at a later room or a checkpoint.
bool EnteredAtStart() { return PersistentSession::instance && PersistentSession::instance->entryType == 0; }

void SetClearFlags(CameraClearFlags flags) {
  if (const Ref<Camera> camera = Camera::main()) camera->SetClearFlags(flags);
}

void SetGreenExponentialFog() {
  RenderSettings::SetFogColor(kFogGreen);
  RenderSettings::SetFogMode(FogMode::Exponential);
  RenderSettings::SetFogDensity(kFogDensity);
}

}  // namespace

void SceneLightingManager::ApplySceneLighting() {
  if (sceneLight) {
    baseIntensity = sceneLight->intensity();
    baseLightColor = sceneLight->color();
  }
  const int scene = SceneManager::GetActiveScene().buildIndex;
  switch (scene) {
    case GameScenes::kOpening:
      SetClearFlags(CameraClearFlags::Skybox);
      transitionFarClip = 59;
      break;
    case GameScenes::kFirstStage:
      SetClearFlags(CameraClearFlags::Skybox);
      RenderSettings::SetFogEndDistance(kFogEnd);
      transitionFarClip = 59;
      break;
    case kSecondStage:
    case kSecondHubStageEnding:
      RenderSettings::SetFogColor(kFogBlue);
      RenderSettings::SetFogEndDistance(kFogEnd);
      break;
    case GameScenes::kSecondBossArena:
      if (sceneLight) sceneLight->SetEnabled(false);
      break;
    case GameScenes::kIceStage:
      LightScene8();
      transitionFarClip = 49;
      break;
    case GameScenes::kThirdBossArena:
    case GameScenes::kFinale:
    case GameScenes::kLastBossArena:
    case kThirdHubStageEnding:
      transitionFarClip = 49;
      break;
    case GameScenes::kFifthSideStage:
      LightScene10();
      transitionFarClip = 149;
      break;
    case GameScenes::kFourthBossArena:
      SetGreenExponentialFog();
      RenderSettings::SetFog(true);
      RenderSettings::SetAmbientLight(kAmbientGrey);  // the wanted colour stays as it is
      break;
    case GameScenes::kSwitchStage:
      transitionFarClip = 399;
      break;
    case GameScenes::kFirstEnding:
      transitionFarClip = 59;
      break;
    case kFourthHubStageEnding:
      transitionFarClip = 149;
      ApplyQualityToWeather();
      break;
    default:
      break;
  }
  if (const Ref<Camera> camera = Camera::main()) {
    if (camera->clearFlags() == CameraClearFlags::SolidColor) savedBackground = camera->backgroundColor();
  }
  RunTrace::Note("lighting", fmt::format("scene {}'s lighting applied{}", scene, darkness ? ", dark" : ""));
}

// The player's particles go with it; day or night, which entering at the start always makes day.
void SceneLightingManager::LightScene8() {
  RenderSettings::SetFog(true);
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  Transform& player = PlayerActionLogic::instance->transform();
  followParticles->transform().SetPosition(player.position());
  followParticles->transform().SetParent(Ref<Transform>(&player));
  if (EnteredAtStart()) SaveManager::current.worldVariantA = 1;

  const bool night = SaveManager::current.worldVariantA == 0 && GameFlowManager::instance->currentRoom > 0;
  daylight = !night;
  if (night) {
    followParticles->Stop();
  } else {
    followParticles->Play();
  }
  sceneLight->SetIntensity(night ? kNightIntensity : kDayIntensity);
  sceneLight->transform().SetRotation(Quaternion::Euler(night ? kNightEuler : kDayEuler));
  RenderSettings::SetAmbientLight(night ? Color::black() : kDayAmbient);
  SetShadowCasting(!night);
  baseIntensity = sceneLight->intensity();
  followParticles->main().SetPrewarm(false);
}

// Lights out or on by the record, which entering at the start always makes on. Dark keeps the recorded
// intensity as the one the lights come back to.
void SceneLightingManager::LightScene10() {
  SetGreenExponentialFog();
  if (EnteredAtStart()) SaveManager::current.worldVariantB = 0;
  if (SaveManager::current.worldVariantB != 0) {
    RenderSettings::SetFog(false);
    ambientColor = Color::black();
    if (weatherParticles) weatherParticles->Stop();
    darkness = true;
    if (sceneLight) sceneLight->SetIntensity(0.0f);
  } else {
    RenderSettings::SetFog(true);
    ambientColor = kAmbientGrey;
    darkness = false;
    ApplyQualityToWeather();
  }
  RenderSettings::SetAmbientLight(ambientColor);
}

}  // namespace vg
