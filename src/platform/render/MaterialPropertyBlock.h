#pragma once

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/render/PropertyValues.h"

namespace vg {

// Per-draw values that override a material's without changing it. Made with Object::New; a draw keeps a
// reference to it.
class MaterialPropertyBlock final : public Object {
 public:
  MaterialPropertyBlock() = default;

  void SetFloat(std::string_view name, float value) { m_values.SetFloat(name, value); }
  void SetInt(std::string_view name, int value) { m_values.SetInt(name, value); }
  void SetVector(std::string_view name, const Vector4& value) { m_values.SetVector(name, value); }
  void SetColor(std::string_view name, const Color& value) {
    m_values.SetVector(name, Vector4(value.r, value.g, value.b, value.a));
  }
  void SetMatrix(std::string_view name, const Matrix4x4& value) { m_values.SetMatrix(name, value); }
  void SetFloatArray(std::string_view name, std::span<const float> values) {
    m_values.SetFloats(name, values);
  }
  void SetBuffer(std::string_view name, const Ref<ComputeBuffer>& buffer) {
    m_values.SetBuffer(name, buffer);
  }
  void SetTexture(std::string_view name, const Ref<Texture>& texture) { m_values.SetTexture(name, texture); }

  const PropertyValues& values() const { return m_values; }
  bool isEmpty() const { return m_values.empty(); }
  void Clear() { m_values.Clear(); }

 private:
  PropertyValues m_values;
};

}  // namespace vg
