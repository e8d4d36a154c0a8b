#include "platform/physics/PhysicsAssetKinds.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

#include "platform/core/AssetKinds.h"
#include "platform/core/Core.h"
#include "platform/physics/PhysicMaterial.h"

namespace vg {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, PhysicMaterialCombine>, 4> kCombines = {{
    {"Average", PhysicMaterialCombine::Average},
    {"Multiply", PhysicMaterialCombine::Multiply},
    {"Minimum", PhysicMaterialCombine::Minimum},
    {"Maximum", PhysicMaterialCombine::Maximum},
}};

// A value of the entry within [low, high]; a missing key keeps the default.
bool ReadRange(const json& entry, const char* key, float low, float high, float& out, std::string& error) {
  const auto found = entry.find(key);
  if (found == entry.end()) return true;
  if (!found->is_number() || !(found->get<double>() >= low && found->get<double>() <= high)) {
    error = fmt::format("{} must be a number from {} to {}", key, low, high);
    return false;
  }
  out = found->get<float>();
  return true;
}

bool ReadCombine(const json& entry, const char* key, PhysicMaterialCombine& out, std::string& error) {
  const auto found = entry.find(key);
  if (found == entry.end()) return true;
  if (found->is_string()) {
    for (const auto& [name, mode] : kCombines) {
      if (found->get<std::string>() == name) {
        out = mode;
        return true;
      }
    }
  }
  error = fmt::format("{} must be one of Average, Multiply, Minimum, Maximum", key);
  return false;
}

}  // namespace

void RegisterPhysicsAssetKinds(AssetKinds& kinds) {
  kinds.Register("PhysicMaterial", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    if (!AssetEntryHasOnly(
            source.entry,
            {"dynamicFriction", "staticFriction", "bounciness", "frictionCombine", "bounceCombine"}, error)) {
      return {};
    }
    struct {
      float dynamicFriction = 0.6f, staticFriction = 0.6f, bounciness = 0.0f;
      PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
      PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;
    } values;
    constexpr float kMaxFriction = 1e6f;
    if (!ReadRange(source.entry, "dynamicFriction", 0.0f, kMaxFriction, values.dynamicFriction, error) ||
        !ReadRange(source.entry, "staticFriction", 0.0f, kMaxFriction, values.staticFriction, error) ||
        !ReadRange(source.entry, "bounciness", 0.0f, 1.0f, values.bounciness, error) ||
        !ReadCombine(source.entry, "frictionCombine", values.frictionCombine, error) ||
        !ReadCombine(source.entry, "bounceCombine", values.bounceCombine, error)) {
      return {};
    }
    const auto slash = source.path.rfind('/');
    Ref<PhysicMaterial> material = Object::New<PhysicMaterial>(
        std::string(slash == std::string_view::npos ? source.path : source.path.substr(slash + 1)));
    material->dynamicFriction = values.dynamicFriction;
    material->staticFriction = values.staticFriction;
    material->bounciness = values.bounciness;
    material->frictionCombine = values.frictionCombine;
    material->bounceCombine = values.bounceCombine;
    return material;
  });
}

}  // namespace vg
