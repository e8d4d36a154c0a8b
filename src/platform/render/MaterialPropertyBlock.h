#pragma once

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/render/PropertyValues.h"
#include "platform/render/Shader.h"

namespace vg {

// Per-draw values that override a material's without changing it. Made with Object::New; a draw keeps a
// reference to it. Values set by property id land under the id's name (Shader::PropertyToID).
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

  // An id PropertyToID never gave sets nothing and warns.
  void SetFloat(int id, float value) {
    if (const std::string* name = NameOf(id)) SetFloat(*name, value);
  }
  void SetInt(int id, int value) {
    if (const std::string* name = NameOf(id)) SetInt(*name, value);
  }
  void SetVector(int id, const Vector4& value) {
    if (const std::string* name = NameOf(id)) SetVector(*name, value);
  }
  void SetColor(int id, const Color& value) {
    if (const std::string* name = NameOf(id)) SetColor(*name, value);
  }
  void SetMatrix(int id, const Matrix4x4& value) {
    if (const std::string* name = NameOf(id)) SetMatrix(*name, value);
  }
  void SetFloatArray(int id, std::span<const float> values) {
    if (const std::string* name = NameOf(id)) SetFloatArray(*name, values);
  }
  void SetBuffer(int id, const Ref<ComputeBuffer>& buffer) {
    if (const std::string* name = NameOf(id)) SetBuffer(*name, buffer);
  }
  void SetTexture(int id, const Ref<Texture>& texture) {
    if (const std::string* name = NameOf(id)) SetTexture(*name, texture);
  }

  const PropertyValues& values() const { return m_values; }
  bool isEmpty() const { return m_values.empty(); }
  void Clear() { m_values.Clear(); }

 private:
  const std::string* NameOf(int id) const { return Shader::PropertyName(id, "MaterialPropertyBlock", this); }

  PropertyValues m_values;
};

}  // namespace vg
