#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Vector3.h"

namespace vg {

enum class ReflectionProbeMode { Baked = 0, Realtime = 1, Custom = 2 };
enum class ReflectionProbeRefreshMode { OnAwake = 0, EveryFrame = 1, ViaScripting = 2 };

// A reflection capture point. Headless nothing is captured; renders are counted for tests.
class ReflectionProbe : public Behaviour {
 public:
  static void Reflect(ClassBuilder<ReflectionProbe>& c);

  ReflectionProbeMode mode() const { return m_mode; }
  void SetMode(ReflectionProbeMode mode) { m_mode = mode; }
  ReflectionProbeRefreshMode refreshMode() const { return m_refreshMode; }
  void SetRefreshMode(ReflectionProbeRefreshMode mode) { m_refreshMode = mode; }
  const Vector3& size() const { return m_size; }
  void SetSize(const Vector3& size) { m_size = size; }
  const Vector3& center() const { return m_center; }
  void SetCenter(const Vector3& center) { m_center = center; }
  float intensity() const { return m_intensity; }
  void SetIntensity(float intensity) { m_intensity = intensity; }
  int resolution() const { return m_resolution; }
  void SetResolution(int resolution) { m_resolution = resolution; }

  // Starts a capture and returns its id (1, 2, ...). A disabled probe or inactive object captures
  // nothing and returns 0.
  int RenderProbe();
  int renderCount() const { return m_renderCount; }

 private:
  ReflectionProbeMode m_mode = ReflectionProbeMode::Baked;
  ReflectionProbeRefreshMode m_refreshMode = ReflectionProbeRefreshMode::OnAwake;
  Vector3 m_size{10.0f, 10.0f, 10.0f};
  Vector3 m_center{};
  float m_intensity = 1.0f;
  int m_resolution = 128;
  int m_renderCount = 0;
};

}  // namespace vg
