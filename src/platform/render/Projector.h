#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace vg {

template <class T>
class ClassBuilder;

// Casts its material onto what lies in its frustum. Its material is a plain slot: reading it makes no
// copy.
class Projector final : public Behaviour {
 public:
  static void Reflect(ClassBuilder<Projector>& c);

  Ref<Material> material() const { return m_material; }
  void SetMaterial(const Ref<Material>& material) { m_material = material; }
  float nearClipPlane() const { return m_near; }
  void SetNearClipPlane(float distance) { m_near = distance; }
  float farClipPlane() const { return m_far; }
  void SetFarClipPlane(float distance) { m_far = distance; }
  float fieldOfView() const { return m_fieldOfView; }
  void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
  float aspectRatio() const { return m_aspectRatio; }
  void SetAspectRatio(float ratio) { m_aspectRatio = ratio; }
  bool orthographic() const { return m_orthographic; }
  void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
  float orthographicSize() const { return m_orthographicSize; }
  void SetOrthographicSize(float size) { m_orthographicSize = size; }
  int ignoreLayers() const { return m_ignoreLayers; }
  void SetIgnoreLayers(int mask) { m_ignoreLayers = mask; }

 private:
  Ref<Material> m_material;
  float m_near = 0.1f;
  float m_far = 100.0f;
  float m_fieldOfView = 60.0f;
  float m_aspectRatio = 1.0f;
  bool m_orthographic = false;
  float m_orthographicSize = 10.0f;
  int m_ignoreLayers = 0;
};

}  // namespace vg
