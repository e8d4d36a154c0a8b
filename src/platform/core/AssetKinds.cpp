#include "platform/core/AssetKinds.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/AssetTable.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quoted.h"
#include "platform/core/SceneDocument.h"
#include "platform/core/TextAsset.h"
#include "platform/core/TextFile.h"

namespace vg {
namespace {

using nlohmann::json;

// The entry's "file", or its path when it names none.
std::optional<std::filesystem::path> EntryFile(const AssetSource& source, std::string& error) {
  const auto file = source.entry.find("file");
  if (file != source.entry.end() && !file->is_string()) {
    error = "file must be a string";
    return std::nullopt;
  }
  return AssetTable::ResolvePath(
      file != source.entry.end() ? file->get_ref<const std::string&>() : std::string(source.path), error);
}

Ref<Object> LoadText(const AssetSource& source, std::string& error) {
  if (!AssetEntryHasOnly(source.entry, {"file"}, error)) return {};
  const auto file = EntryFile(source, error);
  if (!file) return {};
  std::optional<std::string> text = ReadFileBoundedNamed(*file, FileLimits::kTextAsset, error);
  if (!text) return {};
  Ref<TextAsset> asset = Object::New<TextAsset>(std::move(*text));
  asset->SetName(file->stem().string());
  return asset;
}

Ref<Object> LoadPrefab(const AssetSource& source, std::string& error) {
  if (!AssetEntryHasOnly(source.entry, {"file"}, error)) return {};
  const auto file = EntryFile(source, error);
  if (!file) return {};
  std::optional<SceneDocument> document = SceneDocument::ReadFile(*file, error);
  if (!document) return {};
  if (document->rootCount() != 1) {
    error = fmt::format("{}: a prefab has one root object, not {}", file->string(), document->rootCount());
    return {};
  }
  Engine& engine = Engine::current();
  engine.BeginPrefabAssets();
  engine.SuppressWake();
  std::vector<Ref<GameObject>> roots = document->Instantiate();
  engine.ResumeWake();
  engine.EndPrefabAssets();
  return roots.front();
}

bool HasOnly(const json& object, std::initializer_list<std::string_view> keys,
             std::initializer_list<std::string_view> alsoAllowed, std::string& error) {
  if (!object.is_object()) {
    error = "must be a JSON object";
    return false;
  }
  const auto listed = [](std::string_view key, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), key) != names.end();
  };
  for (const auto& [key, unused] : object.items()) {
    if (!listed(key, keys) && !listed(key, alsoAllowed)) {
      error = fmt::format("unknown key {}", Quoted(key));
      return false;
    }
  }
  return true;
}

}  // namespace

bool AssetEntryHasOnly(const json& entry, std::initializer_list<std::string_view> keys, std::string& error) {
  return HasOnly(entry, keys, {"path", "kind"}, error);
}

bool JsonHasOnly(const json& object, std::initializer_list<std::string_view> keys, std::string& error) {
  return HasOnly(object, keys, {}, error);
}

AssetKinds::AssetKinds() {
  m_loaders.emplace("TextAsset", &LoadText);
  m_loaders.emplace("Prefab", &LoadPrefab);
}

AssetKinds& AssetKinds::Instance() {
  static AssetKinds kinds;
  return kinds;
}

void AssetKinds::Register(std::string kind, AssetLoader loader) {
  m_loaders[std::move(kind)] = std::move(loader);
}

const AssetLoader* AssetKinds::Find(std::string_view kind) const {
  const auto found = m_loaders.find(std::string(kind));
  return found == m_loaders.end() ? nullptr : &found->second;
}

}  // namespace vg
