#include "platform/render/Shader.h"

#include <map>
#include <memory>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/render/NamedValues.h"
#include "platform/render/Texture.h"

namespace vg {
namespace {

struct Declaration {
  std::vector<ShaderProperty> properties;
  int renderQueue = Shader::kDefaultQueue;
  Ref<Shader> shader;  // made on first Find of this engine
};

using P = ShaderPropertyType;

std::map<std::string, Declaration, std::less<>> BuiltIns() {
  std::map<std::string, Declaration, std::less<>> table;
  const auto add = [&](std::string name, std::vector<ShaderProperty> properties, int queue) {
    table[std::move(name)] = Declaration{std::move(properties), queue, {}};
  };
  add("Standard",
      {{"_Color", P::Color},
       {"_MainTex", P::Texture},
       {"_Cutoff", P::Range},
       {"_Glossiness", P::Range},
       {"_Metallic", P::Range},
       {"_BumpMap", P::Texture},
       {"_EmissionColor", P::Color}},
      2000);
  add("Unlit/Color", {{"_Color", P::Color}}, 2000);
  add("Unlit/Texture", {{"_MainTex", P::Texture}}, 2000);
  add("Unlit/Transparent", {{"_MainTex", P::Texture}}, 3000);
  add("Sprites/Default", {{"_MainTex", P::Texture}, {"_Color", P::Color}}, 3000);
  add("Particles/Standard Unlit", {{"_MainTex", P::Texture}, {"_Color", P::Color}}, 3000);
  add("Skybox/Procedural", {{"_SkyTint", P::Color}, {"_GroundColor", P::Color}, {"_Exposure", P::Range}},
      1000);
  return table;
}

struct ShaderState {
  std::map<std::string, Declaration, std::less<>> table = BuiltIns();
  NamedValues<float> floats;
  NamedValues<Vector4> vectors;
  NamedValues<Color> colors;
  NamedValues<Ref<Texture>> textures;
  int maximumLOD = -1;
};

ShaderState& State() { return StaticState<ShaderState>("Shader"); }

// Never reset: ids are handed out once per process.
struct PropertyIds {
  std::map<std::string, int, std::less<>> byName;
  std::vector<std::string> names;
};
PropertyIds& Ids() {
  static PropertyIds ids;
  return ids;
}

}  // namespace

Shader::Shader(std::string name, std::vector<ShaderProperty> properties, int renderQueue)
    : m_properties(std::move(properties)), m_renderQueue(renderQueue) {
  SetName(std::move(name));
}

Ref<Shader> Shader::Find(std::string_view name) {
  auto& table = State().table;
  const auto found = table.find(name);
  if (found == table.end()) return {};
  Declaration& d = found->second;
  if (!d.shader) {
    d.shader = Object::New<Shader>(found->first, d.properties, d.renderQueue);
    Object::DontDestroyOnLoad(d.shader);
  }
  return d.shader;
}

Ref<Shader> Shader::Declare(std::string name, std::vector<ShaderProperty> properties, int renderQueue) {
  Declaration& d = State().table[name];
  d.properties = std::move(properties);
  d.renderQueue = renderQueue;
  if (d.shader) {
    d.shader->m_properties = d.properties;
    d.shader->m_renderQueue = renderQueue;
  }
  return Find(name);
}

int Shader::FindPropertyIndex(std::string_view name) const {
  for (std::size_t i = 0; i < m_properties.size(); ++i) {
    if (m_properties[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int Shader::PropertyToID(std::string_view name) {
  PropertyIds& ids = Ids();
  // Known names are looked up without making a string: callers may ask every frame.
  if (const auto found = ids.byName.find(name); found != ids.byName.end()) return found->second;
  const int id = static_cast<int>(ids.names.size());
  ids.byName.emplace(std::string(name), id);
  ids.names.emplace_back(name);
  return id;
}

const std::string& Shader::IdToName(int id) {
  static const std::string none;
  const PropertyIds& ids = Ids();
  return id >= 0 && static_cast<std::size_t>(id) < ids.names.size() ? ids.names[static_cast<std::size_t>(id)]
                                                                    : none;
}

const std::string* Shader::PropertyName(int id, std::string_view what, const Object* owner) {
  const PropertyIds& ids = Ids();
  if (id >= 0 && static_cast<std::size_t>(id) < ids.names.size())
    return &ids.names[static_cast<std::size_t>(id)];
  if (owner != nullptr) {
    Debug::LogWarning(fmt::format("{} '{}': property id {} is unknown; ignored", what, owner->name(), id),
                      owner);
  } else {
    Debug::LogWarning(fmt::format("{}: property id {} is unknown; ignored", what, id));
  }
  return nullptr;
}

void Shader::SetGlobalFloat(int id, float value) {
  if (const std::string* name = PropertyName(id)) SetGlobalFloat(*name, value);
}
void Shader::SetGlobalVector(int id, const Vector4& value) {
  if (const std::string* name = PropertyName(id)) SetGlobalVector(*name, value);
}
void Shader::SetGlobalColor(int id, const Color& value) {
  if (const std::string* name = PropertyName(id)) SetGlobalColor(*name, value);
}
void Shader::SetGlobalTexture(int id, const Ref<Texture>& value) {
  if (const std::string* name = PropertyName(id)) SetGlobalTexture(*name, value);
}

void Shader::SetGlobalFloat(std::string_view name, float value) { StoreNamed(State().floats, name, value); }
float Shader::GetGlobalFloat(std::string_view name) { return LookupNamed(State().floats, name, 0.0f); }
void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
  StoreNamed(State().vectors, name, value);
}
Vector4 Shader::GetGlobalVector(std::string_view name) {
  return LookupNamed(State().vectors, name, Vector4());
}
void Shader::SetGlobalColor(std::string_view name, const Color& value) {
  StoreNamed(State().colors, name, value);
}
Color Shader::GetGlobalColor(std::string_view name) { return LookupNamed(State().colors, name, Color()); }
void Shader::SetGlobalTexture(std::string_view name, const Ref<Texture>& value) {
  StoreNamed(State().textures, name, value);
}
Ref<Texture> Shader::GetGlobalTexture(std::string_view name) {
  return LookupNamed(State().textures, name, Ref<Texture>());
}
int Shader::globalMaximumLOD() { return State().maximumLOD; }
void Shader::SetGlobalMaximumLOD(int lod) { State().maximumLOD = lod; }

}  // namespace vg
