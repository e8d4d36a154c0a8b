#include "platform/render/Material.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/Mathf.h"

namespace vg {

Material::Material(const Ref<Shader>& shader) {
  if (shader) {
    m_shader = shader->name();
  } else {
    Debug::LogWarning("new Material: the shader is none; the material has no shader");
  }
}

Material::Material(const Material& source)
    : Object(),
      m_shader(source.m_shader),
      m_floats(source.m_floats),
      m_colors(source.m_colors),
      m_vectors(source.m_vectors),
      m_textures(source.m_textures),
      m_textureTransforms(source.m_textureTransforms),
      m_keywords(source.m_keywords),
      m_renderQueue(source.m_renderQueue) {
  SetName(source.name());
  SetHideFlags(source.hideFlags());
}

void Material::SetShader(const Ref<Shader>& shader) {
  if (!shader) {
    Debug::LogWarning(fmt::format("Material '{}': a shader of none is ignored", name()), this);
    return;
  }
  m_shader = shader->name();
}

float Material::GetFloat(std::string_view name) const { return LookupNamed(m_floats, name, 0.0f); }
int Material::GetInt(std::string_view name) const { return Mathf::ToInt(GetFloat(name)); }
Color Material::GetColor(std::string_view name) const { return LookupNamed(m_colors, name, Color()); }
Vector4 Material::GetVector(std::string_view name) const { return LookupNamed(m_vectors, name, Vector4()); }
Ref<Texture> Material::GetTexture(std::string_view name) const {
  return LookupNamed(m_textures, name, Ref<Texture>());
}

void Material::SetFloat(int id, float value) {
  if (const std::string* name = Shader::PropertyName(id, "Material", this)) SetFloat(*name, value);
}
void Material::SetColor(int id, const Color& value) {
  if (const std::string* name = Shader::PropertyName(id, "Material", this)) SetColor(*name, value);
}
void Material::SetVector(int id, const Vector4& value) {
  if (const std::string* name = Shader::PropertyName(id, "Material", this)) SetVector(*name, value);
}
void Material::SetTexture(int id, const Ref<Texture>& value) {
  if (const std::string* name = Shader::PropertyName(id, "Material", this)) SetTexture(*name, value);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  return LookupNamed(m_textureTransforms, name, TextureTransform{}).offset;
}
void Material::SetTextureOffset(std::string_view name, const Vector2& offset) {
  TransformOf(name).offset = offset;
}
Vector2 Material::GetTextureScale(std::string_view name) const {
  return LookupNamed(m_textureTransforms, name, TextureTransform{}).scale;
}
void Material::SetTextureScale(std::string_view name, const Vector2& scale) {
  TransformOf(name).scale = scale;
}

Material::TextureTransform& Material::TransformOf(std::string_view name) {
  const auto found = m_textureTransforms.find(name);
  return found != m_textureTransforms.end()
             ? found->second
             : m_textureTransforms.emplace(std::string(name), TextureTransform{}).first->second;
}

bool Material::HasProperty(std::string_view name) const {
  if (const Ref<Shader> shader = shaderObject()) return shader->HasProperty(name);
  return m_floats.count(name) || m_colors.count(name) || m_vectors.count(name) || m_textures.count(name);
}

int Material::renderQueue() const {
  if (m_renderQueue >= 0) return m_renderQueue;
  const Ref<Shader> shader = shaderObject();
  return shader ? shader->renderQueue() : Shader::kDefaultQueue;
}

void Material::SetRenderQueue(int queue) { m_renderQueue = queue < 0 ? -1 : std::min(queue, 5000); }

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) m_keywords.emplace_back(keyword);
}
void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(m_keywords, [&](const std::string& k) { return k == keyword; });
}
bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(m_keywords.begin(), m_keywords.end(), keyword) != m_keywords.end();
}

void Material::CopyPropertiesFromMaterial(const Material& source) {
  m_floats = source.m_floats;
  m_colors = source.m_colors;
  m_vectors = source.m_vectors;
  m_textures = source.m_textures;
  m_textureTransforms = source.m_textureTransforms;
  m_keywords = source.m_keywords;
  m_renderQueue = source.m_renderQueue;
}

}  // namespace vg
