#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"

namespace vg {

enum class WindZoneMode { Directional = 0, Spherical = 1 };

// Wind for vegetation: a directional zone blows along its transform's forward, a spherical one outward
// within its radius. Shaders read the values; headless they are settings.
class WindZone : public Behaviour {
 public:
  static void Reflect(ClassBuilder<WindZone>& c);

  WindZoneMode mode() const { return m_mode; }
  void SetMode(WindZoneMode mode) { m_mode = mode; }
  float radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius; }
  float windMain() const { return m_windMain; }
  void SetWindMain(float value) { m_windMain = value; }
  float windTurbulence() const { return m_windTurbulence; }
  void SetWindTurbulence(float value) { m_windTurbulence = value; }
  float windPulseMagnitude() const { return m_windPulseMagnitude; }
  void SetWindPulseMagnitude(float value) { m_windPulseMagnitude = value; }
  float windPulseFrequency() const { return m_windPulseFrequency; }
  void SetWindPulseFrequency(float value) { m_windPulseFrequency = value; }

 private:
  WindZoneMode m_mode = WindZoneMode::Directional;
  float m_radius = 20.0f;
  float m_windMain = 1.0f;
  float m_windTurbulence = 1.0f;
  float m_windPulseMagnitude = 0.5f;
  float m_windPulseFrequency = 0.01f;
};

}  // namespace vg
