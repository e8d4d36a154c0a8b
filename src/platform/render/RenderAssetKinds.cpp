#include "platform/render/RenderAssetKinds.h"

#include <fmt/format.h>

#include "platform/core/AssetKinds.h"
#include "platform/core/AssetTable.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quoted.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace vg {
namespace {

using nlohmann::json;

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
    error = fmt::format(": unknown property kind {}", Quoted(value.begin().key()));
    return false;
  }
  return true;
}

bool ReadSize(const json& entry, const char* key, int& out, std::string& error) {
  const auto found = entry.find(key);
  if (found == entry.end()) return true;
  if (!found->is_number_integer() || found->get<long long>() < 0 ||
      found->get<long long>() > Texture2D::kMaxSize) {
    error = fmt::format("{} must be an integer from 0 to {}", key, Texture2D::kMaxSize);
    return false;
  }
  out = found->get<int>();
  return true;
}

// A list of points of `size` numbers each ([[x, y, z], ...]), at most kMaxMeshVertices.
constexpr std::size_t kMaxMeshVertices = 1u << 20;

template <class V, int size>
bool ReadPoints(const json& entry, const char* key, std::vector<V>& out, std::string& error) {
  const auto found = entry.find(key);
  if (found == entry.end()) return true;
  if (!found->is_array() || found->size() > kMaxMeshVertices) {
    error = fmt::format("{} must be a list of at most {} points", key, kMaxMeshVertices);
    return false;
  }
  out.reserve(found->size());
  for (std::size_t i = 0; i < found->size(); ++i) {
    float f[size];
    if (!FieldCodec::ReadFloats((*found)[i], size, f, error)) {
      error = fmt::format("{}[{}]{}", key, i, error);
      return false;
    }
    if constexpr (size == 3) {
      out.emplace_back(f[0], f[1], f[2]);
    } else {
      out.emplace_back(f[0], f[1]);
    }
  }
  return true;
}

Ref<Object> LoadMesh(const AssetSource& source, std::string& error) {
  if (!AssetEntryHasOnly(source.entry, {"vertices", "triangles", "normals", "uv"}, error)) return {};
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  if (!ReadPoints<Vector3, 3>(source.entry, "vertices", vertices, error) ||
      !ReadPoints<Vector3, 3>(source.entry, "normals", normals, error) ||
      !ReadPoints<Vector2, 2>(source.entry, "uv", uv, error)) {
    return {};
  }
  if (!normals.empty() && normals.size() != vertices.size()) {
    error = "normals must hold one entry per vertex";
    return {};
  }
  if (!uv.empty() && uv.size() != vertices.size()) {
    error = "uv must hold one entry per vertex";
    return {};
  }
  std::vector<int> triangles;
  if (const auto found = source.entry.find("triangles"); found != source.entry.end()) {
    if (!found->is_array() || found->size() % 3 != 0 || found->size() > 3 * kMaxMeshVertices) {
      error = "triangles must be a list of vertex indices, three per triangle";
      return {};
    }
    triangles.reserve(found->size());
    for (const json& index : *found) {
      if (!index.is_number_integer() || index.get<long long>() < 0 ||
          index.get<long long>() >= static_cast<long long>(vertices.size())) {
        error = fmt::format("triangles must index the {} vertices", vertices.size());
        return {};
      }
      triangles.push_back(index.get<int>());
    }
  }
  Ref<Mesh> mesh = Object::New<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  if (normals.empty()) {
    mesh->RecalculateNormals();
  } else {
    mesh->SetNormals(normals);
  }
  if (!uv.empty()) mesh->SetUV(uv);
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace

void RegisterRenderAssetKinds(AssetKinds& kinds) {
  kinds.Register("Mesh", LoadMesh);
  kinds.Register("Material", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    if (!AssetEntryHasOnly(source.entry, {"shader", "renderQueue", "properties"}, error)) return {};
    const auto shader = source.entry.find("shader");
    if (shader != source.entry.end() && !shader->is_string()) {
      error = "shader must be a string";
      return {};
    }
    Ref<Material> material = Object::New<Material>(shader != source.entry.end() ? shader->get<std::string>()
                                                                                : std::string("Standard"));
    if (const auto queue = source.entry.find("renderQueue"); queue != source.entry.end()) {
      if (!queue->is_number_integer() || queue->get<long long>() < -1 || queue->get<long long>() > 5000) {
        error = "renderQueue must be an integer from -1 to 5000";
        return {};
      }
      material->SetRenderQueue(queue->get<int>());
    }
    if (const auto properties = source.entry.find("properties"); properties != source.entry.end()) {
      if (!properties->is_object()) {
        error = "properties must be a JSON object";
        return {};
      }
      for (const auto& [name, value] : properties->items()) {
        if (!ReadProperty(*material, name, value, error)) {
          error = fmt::format("properties.{}{}", PlainOrQuoted(name), error);
          return {};
        }
      }
    }
    return material;
  });
  kinds.Register("Texture2D", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    if (!AssetEntryHasOnly(source.entry, {"width", "height", "format", "readable"}, error)) return {};
    int width = 0, height = 0;
    if (!ReadSize(source.entry, "width", width, error) || !ReadSize(source.entry, "height", height, error)) {
      return {};
    }
    TextureFormat format = TextureFormat::RGBA32;
    if (const auto name = source.entry.find("format"); name != source.entry.end()) {
      if (!name->is_string() || !FormatFromName(name->get<std::string>(), format)) {
        error = "format must be one of Alpha8, R8, RGB24, RGBA32, ARGB32, RGBAHalf, RGBAFloat";
        return {};
      }
    }
    bool readable = true;
    if (const auto flag = source.entry.find("readable"); flag != source.entry.end()) {
      if (!flag->is_boolean()) {
        error = "readable must be true or false";
        return {};
      }
      readable = flag->get<bool>();
    }
    Ref<Texture2D> texture = Object::New<Texture2D>(width, height, format, true);
    texture->SetIsReadable(readable);
    return texture;
  });
}

}  // namespace vg
