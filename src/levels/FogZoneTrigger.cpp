#include "levels/FogZoneTrigger.h"

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "services/AudioManager.h"
#include "services/GameTags.h"

namespace vg {

void FogZoneTrigger::Reflect(ClassBuilder<FogZoneTrigger>& c) {
  c.Field("toSkybox", &FogZoneTrigger::toSkybox);
  c.Field("toBlack", &FogZoneTrigger::toBlack);
  c.Field("fogEndDistance", &FogZoneTrigger::fogEndDistance);
  c.Field("fogColor", &FogZoneTrigger::fogColor);
}

void FogZoneTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(kPlayerTag)) return;
  RenderSettings::SetFogEndDistance(fogEndDistance);
  RenderSettings::SetFogColor(fogColor);
  std::string_view background = "unchanged";
  if (toSkybox) {
    AudioManager::instance->StartAmbience(kSkyboxAmbience);
    Camera::main()->SetClearFlags(CameraClearFlags::Skybox);
    RenderSettings::SetSkybox(Resources::Load<Material>(kSkyboxResource));
    background = "sky";
  }
  if (toBlack) {
    AudioManager::instance->StartAmbience(kBlackAmbience);
    Ref<Camera> camera = Camera::main();
    camera->SetBackgroundColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    RenderSettings::SetSkybox({});
    background = "black";
  }
  RunTrace::Note("fog", fmt::format("{}: fog ends at {}, background {}", gameObject().name(), fogEndDistance,
                                    background));
}

}  // namespace vg
