#include "platform/render/Light.h"

namespace vg {

void Light::Reflect(ClassBuilder<Light>& c) {
  c.Field("type", &Light::m_type);
  c.Field("intensity", &Light::m_intensity);
  c.Field("color", &Light::m_color);
  c.Field("range", &Light::m_range);
  c.Field("spotAngle", &Light::m_spotAngle);
  c.Field("shadows", &Light::m_shadows);
  c.Field("shadowStrength", &Light::m_shadowStrength);
}

void Light::SetIntensity(float intensity) { m_intensity = intensity > 0.0f ? intensity : 0.0f; }

void Light::SetRange(float range) { m_range = range > 0.0f ? range : 0.0f; }

}  // namespace vg
