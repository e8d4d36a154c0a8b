#include "platform/render/RenderSettings.h"

#include "platform/render/Material.h"

namespace vg {
namespace {

struct RenderSettingsState {
  bool fog = false;
  FogMode fogMode = FogMode::ExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
  Ref<Material> skybox;
};

RenderSettingsState& State() {
  static RenderSettingsState state;
  return state;
}

}  // namespace

bool RenderSettings::fog() { return State().fog; }
void RenderSettings::SetFog(bool fog) { State().fog = fog; }
FogMode RenderSettings::fogMode() { return State().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) { State().fogMode = mode; }
Color RenderSettings::fogColor() { return State().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { State().fogColor = color; }
float RenderSettings::fogDensity() { return State().fogDensity; }
void RenderSettings::SetFogDensity(float density) { State().fogDensity = density; }
float RenderSettings::fogStartDistance() { return State().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float distance) { State().fogStartDistance = distance; }
float RenderSettings::fogEndDistance() { return State().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float distance) { State().fogEndDistance = distance; }
AmbientMode RenderSettings::ambientMode() { return State().ambientMode; }
void RenderSettings::SetAmbientMode(AmbientMode mode) { State().ambientMode = mode; }
Color RenderSettings::ambientLight() { return State().ambientLight; }
void RenderSettings::SetAmbientLight(const Color& color) { State().ambientLight = color; }
Ref<Material> RenderSettings::skybox() { return State().skybox; }
void RenderSettings::SetSkybox(const Ref<Material>& material) { State().skybox = material; }

void RenderSettings::ResetState() { State() = RenderSettingsState{}; }

}  // namespace vg
