#include "platform/render/Material.h"

#include <fmt/format.h>

#include "platform/core/AssetKinds.h"
#include "platform/core/AssetTable.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"

namespace vg {
namespace {

using nlohmann::json;

template <class Map, class V>
V Lookup(const Map& map, std::string_view name, V fallback) {
  const auto found = map.find(name);
  return found == map.end() ? fallback : found->second;
}

bool ReadProperty(Material& material, const std::string& name, const json& value, std::string& error) {
  float f[4];
  if (FieldCodec::IsFloat(value)) {
    if (!FieldCodec::ReadFloats(json::array({value}), 1, f, error)) return false;
    material.SetFloat(name, f[0]);
    return true;
  }
  if (!value.is_object() || value.size() != 1) {
    error =
        ": expected a number, {\"color\": [r, g, b, a]}, {\"vector\": [x, y, z, w]} or {\"texture\": "
        "\"path\"}";
    return false;
  }
  if (const auto color = value.find("color"); color != value.end()) {
    if (!FieldCodec::ReadFloats(*color, 4, f, error)) return false;
    material.SetColor(name, Color(f[0], f[1], f[2], f[3]));
  } else if (const auto vector = value.find("vector"); vector != value.end()) {
    if (!FieldCodec::ReadFloats(*vector, 4, f, error)) return false;
    material.SetVector(name, Vector4(f[0], f[1], f[2], f[3]));
  } else if (const auto texture = value.find("texture"); texture != value.end()) {
    if (!texture->is_string()) {
      error = ": a texture is given by its asset path";
      return false;
    }
    Ref<Texture2D> found = AssetTable::Find(texture->get<std::string>(), error).As<Texture2D>();
    if (!found) {
      error = fmt::format(": {}", error.empty() ? "the asset is not a Texture2D" : error);
      return false;
    }
    material.SetTexture(name, found);
  } else {
    error = fmt::format(": unknown property kind '{}'", value.begin().key());
    return false;
  }
  return true;
}

bool ReadSize(const json& entry, const char* key, int& out, std::string& error) {
  const auto found = entry.find(key);
  if (found == entry.end()) return true;
  if (!found->is_number_integer() || found->get<long long>() < 0 || found->get<long long>() > 65536) {
    error = fmt::format("{} must be an integer from 0 to 65536", key);
    return false;
  }
  out = found->get<int>();
  return true;
}

}  // namespace

Material::Material(const Material& other)
    : Object(),
      m_shader(other.m_shader),
      m_floats(other.m_floats),
      m_colors(other.m_colors),
      m_vectors(other.m_vectors),
      m_textures(other.m_textures) {}

float Material::GetFloat(std::string_view name) const { return Lookup(m_floats, name, 0.0f); }
Color Material::GetColor(std::string_view name) const { return Lookup(m_colors, name, Color()); }
Vector4 Material::GetVector(std::string_view name) const { return Lookup(m_vectors, name, Vector4()); }
Ref<Texture> Material::GetTexture(std::string_view name) const {
  return Lookup(m_textures, name, Ref<Texture>());
}
bool Material::HasProperty(std::string_view name) const {
  return m_floats.count(name) || m_colors.count(name) || m_vectors.count(name) || m_textures.count(name);
}

void RegisterRenderAssetKinds(AssetKinds& kinds) {
  kinds.Register("Material", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    if (!AssetEntryHasOnly(source.entry, {"shader", "properties"}, error)) return {};
    const auto shader = source.entry.find("shader");
    if (shader != source.entry.end() && !shader->is_string()) {
      error = "shader must be a string";
      return {};
    }
    Ref<Material> material = Object::New<Material>(shader != source.entry.end() ? shader->get<std::string>()
                                                                                : std::string("Standard"));
    if (const auto properties = source.entry.find("properties"); properties != source.entry.end()) {
      if (!properties->is_object()) {
        error = "properties must be a JSON object";
        return {};
      }
      for (const auto& [name, value] : properties->items()) {
        if (!ReadProperty(*material, name, value, error)) {
          error = fmt::format("properties.{}{}", name, error);
          return {};
        }
      }
    }
    return material;
  });
  kinds.Register("Texture2D", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    if (!AssetEntryHasOnly(source.entry, {"width", "height"}, error)) return {};
    int width = 0, height = 0;
    if (!ReadSize(source.entry, "width", width, error) || !ReadSize(source.entry, "height", height, error)) {
      return {};
    }
    return Object::New<Texture2D>(width, height);
  });
}

}  // namespace vg
