#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace vg {

class Material;

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
enum class AmbientMode { Skybox = 0, Trilight = 1, Flat = 3, Custom = 4 };

// The scene-wide fog, ambient light and sky. Global: the last write stands; every new Engine starts from
// the defaults.
class RenderSettings {
 public:
  static bool fog();
  static void SetFog(bool fog);
  static FogMode fogMode();
  static void SetFogMode(FogMode mode);
  static Color fogColor();
  static void SetFogColor(const Color& color);
  static float fogDensity();
  static void SetFogDensity(float density);
  // Linear fog distances; any value is taken, negative starts included.
  static float fogStartDistance();
  static void SetFogStartDistance(float distance);
  static float fogEndDistance();
  static void SetFogEndDistance(float distance);
  static AmbientMode ambientMode();
  static void SetAmbientMode(AmbientMode mode);
  static Color ambientLight();
  static void SetAmbientLight(const Color& color);
  static Ref<Material> skybox();
  static void SetSkybox(const Ref<Material>& material);

  static void ResetState();
};

}  // namespace vg
