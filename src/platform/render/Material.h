#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Vector4.h"
#include "platform/render/Texture2D.h"

namespace vg {

class AssetKinds;

// A shader name and its named properties.
class Material final : public Object {
 public:
  explicit Material(std::string shader = "Standard") : m_shader(std::move(shader)) {}
  const std::string& shader() const { return m_shader; }

  // An unset property reads as 0, clear black, zero or none.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { m_floats[std::string(name)] = value; }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value) { m_colors[std::string(name)] = value; }
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, const Vector4& value) { m_vectors[std::string(name)] = value; }
  Ref<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, const Ref<Texture>& value) {
    m_textures[std::string(name)] = value;
  }
  bool HasProperty(std::string_view name) const;

 protected:
  Object* CloneAsset() const override { return new Material(*this); }

 private:
  Material(const Material& other);
  std::string m_shader;
  std::map<std::string, float, std::less<>> m_floats;
  std::map<std::string, Color, std::less<>> m_colors;
  std::map<std::string, Vector4, std::less<>> m_vectors;
  std::map<std::string, Ref<Texture>, std::less<>> m_textures;
};

// The asset table's "Material" entries ({"shader", "properties": {name: number | {"color": [r, g, b, a]}
// | {"vector": [x, y, z, w]} | {"texture": "path"}}}) and "Texture2D" entries ({"width", "height"}).
void RegisterRenderAssetKinds(AssetKinds& kinds);

}  // namespace vg
