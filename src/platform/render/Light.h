#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Color.h"

namespace vg {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light's settings. It lights nothing headless; code reads back what it wrote.
class Light : public Behaviour {
 public:
  static void Reflect(ClassBuilder<Light>& c);

  LightType type() const { return m_type; }
  void SetType(LightType type) { m_type = type; }
  float intensity() const { return m_intensity; }
  // Negative (or NaN) intensities clamp to 0, as a light cannot darken.
  void SetIntensity(float intensity);
  const Color& color() const { return m_color; }
  void SetColor(const Color& color) { m_color = color; }
  float range() const { return m_range; }
  // Negative ranges clamp to 0.
  void SetRange(float range);
  float spotAngle() const { return m_spotAngle; }
  void SetSpotAngle(float angle) { m_spotAngle = angle; }
  LightShadows shadows() const { return m_shadows; }
  void SetShadows(LightShadows shadows) { m_shadows = shadows; }
  float shadowStrength() const { return m_shadowStrength; }
  void SetShadowStrength(float strength) { m_shadowStrength = strength; }

 private:
  LightType m_type = LightType::Point;
  float m_intensity = 1.0f;
  Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
  float m_range = 10.0f;
  float m_spotAngle = 30.0f;
  LightShadows m_shadows = LightShadows::None;
  float m_shadowStrength = 1.0f;
};

}  // namespace vg
