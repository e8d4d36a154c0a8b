#include "levels/SceneLightingManager.h"

#include "levels/hub/LevelRoom.h"
#include "platform/core/Core.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "services/GameFlowManager.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"

namespace vg {

namespace {

constexpr int kTopQuality = 4;  // the options menu's highest graphics-quality level

}  // namespace

void SceneLightingManager::Reflect(ClassBuilder<SceneLightingManager>& c) {
  c.Field("sceneLight", &SceneLightingManager::sceneLight);
  c.Field("baseIntensity", &SceneLightingManager::baseIntensity);
  c.Field("baseLightColor", &SceneLightingManager::baseLightColor);
  c.Field("darkness", &SceneLightingManager::darkness);
  c.Field("extraFlag", &SceneLightingManager::extraFlag);
  c.Field("followParticles", &SceneLightingManager::followParticles);
  c.Field("daylight", &SceneLightingManager::daylight);
  c.Field("transitionFarClip", &SceneLightingManager::transitionFarClip);
  c.Field("savedClearMode", &SceneLightingManager::savedClearMode);
  c.Field("savedBackground", &SceneLightingManager::savedBackground);
  c.Field("ambientColor", &SceneLightingManager::ambientColor);
  c.Field("weatherParticles", &SceneLightingManager::weatherParticles);
  c.Coroutine(kFadeLight, &SceneLightingManager::FadeLight);
  c.Coroutine(kRedLightTransition, &SceneLightingManager::RedLightTransition);
  c.Coroutine(kRestoreLight, &SceneLightingManager::RestoreLight);
  RegisterInstance(c);
}

void SceneLightingManager::Awake() { BecomeInstance(); }

void SceneLightingManager::Start() { ApplySceneLighting(); }

void SceneLightingManager::SetShadowCasting(bool on) {
  const ShadowCastingMode mode = on ? ShadowCastingMode::TwoSided : ShadowCastingMode::Off;
  for (const Ref<LevelRoom>& room : GameFlowManager::instance->rooms) {
    for (const Ref<Renderer>& renderer : room->root->GetComponentsInChildren<Renderer>()) {
      if (renderer->gameObject().activeInHierarchy()) renderer->SetShadowCastingMode(mode);
    }
  }
}

bool SceneLightingManager::TopQualitySaved() {
  return SaveManager::HasPref(PreferenceKeys::kQuality) &&
         SaveManager::GetPrefInt(PreferenceKeys::kQuality) == kTopQuality;
}

void SceneLightingManager::ApplyQualityToWeather() {
  if (!weatherParticles || !SaveManager::HasPref(PreferenceKeys::kQuality)) return;
  if (TopQualitySaved()) {
    weatherParticles->Play();
  } else {
    weatherParticles->Stop();
  }
}

}  // namespace vg
