#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Object.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector4.h"
#include "platform/render/NamedValues.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"

namespace vg {

// A shader by name with its property values, render queue and keywords.
class Material final : public Object {
 public:
  static constexpr const char* kColorProperty = "_Color";
  static constexpr const char* kMainTextureProperty = "_MainTex";

  explicit Material(std::string shader = "Standard") : m_shader(std::move(shader)) {}
  // A shader that is none leaves the material without a shader (a warning says so).
  explicit Material(const Ref<Shader>& shader);
  // A copy of another material: shader, values, queue, keywords and name.
  explicit Material(const Material& source);

  // The shader's name; shaderObject() is the shader itself, none when the name is not a known shader.
  const std::string& shader() const { return m_shader; }
  Ref<Shader> shaderObject() const { return Shader::Find(m_shader); }
  void SetShader(const Ref<Shader>& shader);

  // An unset property reads as 0, clear black, zero or none. Ids are Shader::PropertyToID's.
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const { return GetFloat(Shader::IdToName(id)); }
  void SetFloat(std::string_view name, float value) { StoreNamed(m_floats, name, value); }
  void SetFloat(int id, float value);
  int GetInt(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  Color GetColor(std::string_view name) const;
  Color GetColor(int id) const { return GetColor(Shader::IdToName(id)); }
  void SetColor(std::string_view name, const Color& value) { StoreNamed(m_colors, name, value); }
  void SetColor(int id, const Color& value);
  Vector4 GetVector(std::string_view name) const;
  Vector4 GetVector(int id) const { return GetVector(Shader::IdToName(id)); }
  void SetVector(std::string_view name, const Vector4& value) { StoreNamed(m_vectors, name, value); }
  void SetVector(int id, const Vector4& value);
  Ref<Texture> GetTexture(std::string_view name) const;
  Ref<Texture> GetTexture(int id) const { return GetTexture(Shader::IdToName(id)); }
  void SetTexture(std::string_view name, const Ref<Texture>& value) { StoreNamed(m_textures, name, value); }
  void SetTexture(int id, const Ref<Texture>& value);
  // Offset and scale of a texture property; unset they are (0, 0) and (1, 1).
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, const Vector2& offset);
  Vector2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, const Vector2& scale);

  // With a known shader, the shader's property list decides; with none, any value set counts.
  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const { return HasProperty(Shader::IdToName(id)); }

  // The main colour and texture, offset and scale.
  Color color() const { return GetColor(kColorProperty); }
  void SetColor(const Color& value) { SetColor(kColorProperty, value); }
  Ref<Texture> mainTexture() const { return GetTexture(kMainTextureProperty); }
  void SetMainTexture(const Ref<Texture>& value) { SetTexture(kMainTextureProperty, value); }
  Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTextureProperty); }
  void SetMainTextureOffset(const Vector2& offset) { SetTextureOffset(kMainTextureProperty, offset); }
  Vector2 mainTextureScale() const { return GetTextureScale(kMainTextureProperty); }
  void SetMainTextureScale(const Vector2& scale) { SetTextureScale(kMainTextureProperty, scale); }

  // The material's own queue, or the shader's (2000 without a known shader) while it has none.
  int renderQueue() const;
  // -1 goes back to the shader's queue; other values are clamped to [0, 5000].
  void SetRenderQueue(int queue);
  // The material's own queue, -1 when it uses the shader's.
  int rawRenderQueue() const { return m_renderQueue; }

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& shaderKeywords() const { return m_keywords; }

  // Takes every value, the queue and the keywords of `source`; the shader stays.
  void CopyPropertiesFromMaterial(const Material& source);

 protected:
  Object* CloneAsset() const override { return new Material(*this); }

 private:
  struct TextureTransform {
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
  };
  TextureTransform& TransformOf(std::string_view name);
  std::string m_shader;
  NamedValues<float> m_floats;
  NamedValues<Color> m_colors;
  NamedValues<Vector4> m_vectors;
  NamedValues<Ref<Texture>> m_textures;
  NamedValues<TextureTransform> m_textureTransforms;
  std::vector<std::string> m_keywords;
  int m_renderQueue = -1;
};

}  // namespace vg
