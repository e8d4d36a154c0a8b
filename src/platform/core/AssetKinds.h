#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/core/Ref.h"

namespace vg {

class Object;

// One asset-table entry handed to its kind's loader.
struct AssetSource {
  std::string_view path;        // the entry's "path"
  const nlohmann::json& entry;  // the whole entry, "path" and "kind" included
};

// Makes the run-time asset of one entry, or returns a null Ref and sets error to what is wrong with the
// entry ("length must be a number"); the table adds the file and the entry. The asset may be made with
// Object::New: the table takes it out of the scene.
using AssetLoader = std::function<Ref<Object>(const AssetSource& source, std::string& error)>;

// The loaders of the asset table's kinds, by kind name ("AudioClip", "Material", ...). Each platform
// subsystem registers the kinds it owns; the core's own (TextAsset, Prefab) are always there.
class AssetKinds {
 public:
  static AssetKinds& Instance();
  // Registering a kind again replaces its loader.
  void Register(std::string kind, AssetLoader loader);
  const AssetLoader* Find(std::string_view kind) const;

 private:
  AssetKinds();
  std::unordered_map<std::string, AssetLoader> m_loaders;
};

// Checks an entry has only the given keys besides "path" and "kind".
bool AssetEntryHasOnly(const nlohmann::json& entry, std::initializer_list<std::string_view> keys,
                       std::string& error);
// Checks a JSON object of a content file has only the given keys ("unknown key 'x'" else).
bool JsonHasOnly(const nlohmann::json& object, std::initializer_list<std::string_view> keys,
                 std::string& error);

}  // namespace vg
