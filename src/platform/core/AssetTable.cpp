#include "platform/core/AssetTable.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/AssetKinds.h"
#include "platform/core/Engine.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Object.h"
#include "platform/core/Quoted.h"
#include "platform/core/Registry.h"
#include "platform/core/TextFile.h"

namespace vg {
namespace {

using nlohmann::json;

struct Entry {
  std::string path;
  std::string kind;
  json spec;
  Ref<Object> asset;
  bool handedOut = false;
};

struct Table {
  std::string fileName;
  std::vector<Entry> entries;
  std::unordered_map<std::string, std::size_t> byPath;
};

struct State {
  std::filesystem::path contentDirectory = "content";
  Table table;
  std::vector<std::string> loading;  // paths being loaded, to catch an asset that needs itself
};

State& S() {
  static State state;
  static const bool reset = [] {
    Registry::Instance().AddStaticReset("AssetTable", [] {
      S().table = Table{};
      S().loading.clear();
      S().contentDirectory = "content";
    });
    return true;
  }();
  (void)reset;
  return state;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Loads one entry's asset now; the error names the file and the entry.
Ref<Object> LoadEntry(Entry& entry, std::string_view fileName, std::string& error) {
  State& state = S();
  if (std::find(state.loading.begin(), state.loading.end(), entry.path) != state.loading.end()) {
    error = fmt::format("{}: asset {} ({}): it refers to itself", fileName, Quoted(entry.path),
                        PlainOrQuoted(entry.kind));
    return {};
  }
  const AssetLoader* loader = AssetKinds::Instance().Find(entry.kind);
  if (loader == nullptr) {
    error = fmt::format("{}: asset {}: no loader is registered for the kind {}", fileName, Quoted(entry.path),
                        Quoted(entry.kind));
    return {};
  }
  state.loading.push_back(entry.path);
  std::string problem;
  Ref<Object> asset;
  try {
    asset = (*loader)(AssetSource{entry.path, entry.spec}, problem);
  } catch (const std::exception& e) {
    problem = e.what();
  }
  state.loading.pop_back();
  if (!asset) {
    error = fmt::format("{}: asset {} ({}): {}", fileName, Quoted(entry.path), PlainOrQuoted(entry.kind),
                        problem.empty() ? "the loader made nothing" : problem);
    return {};
  }
  Engine::current().KeepAsset(*asset);  // table assets are part of no scene
  if (asset->name().empty()) {
    const auto slash = entry.path.rfind('/');
    asset->SetName(slash == std::string::npos ? entry.path : entry.path.substr(slash + 1));
  }
  entry.asset = asset;
  return asset;
}

// Loading may add entries (prefabs a prefab refers to), so the entry is taken by index again afterwards.
Ref<Object> LoadAt(std::size_t index, std::string_view fileName, std::string& error) {
  Entry entry = S().table.entries[index];
  Ref<Object> asset = LoadEntry(entry, fileName, error);
  S().table.entries[index].asset = asset;
  return asset;
}

void DestroyAssets(Table& table) {
  for (Entry& entry : table.entries) {
    if (Object* asset = entry.asset.get()) Lifecycle::Destroy(*asset, true);
  }
}

bool ReadTable(std::string_view text, std::string_view fileName, Table& table, std::string& error) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number too large to hold
    const std::string_view what = e.what();
    const auto tail = what.find("] ");
    error = fmt::format("{}: malformed JSON: {}", fileName,
                        tail == std::string_view::npos ? what : what.substr(tail + 2));
    return false;
  }
  if (!root.is_object() || root.size() != 1 || !root.contains("assets") || !root["assets"].is_array()) {
    error =
        fmt::format("{}: the file must be a JSON object with an \"assets\" array and nothing else", fileName);
    return false;
  }
  table.fileName = std::string(fileName);
  for (std::size_t i = 0; i < root["assets"].size(); ++i) {
    json& spec = root["assets"][i];
    const auto path = spec.is_object() ? spec.find("path") : spec.end();
    if (!spec.is_object() || path == spec.end() || !path->is_string()) {
      error = fmt::format("{}: assets[{}]: needs a \"path\" string", fileName, i);
      return false;
    }
    const std::string name = path->get<std::string>();
    std::string problem;
    if (!AssetTable::ResolvePath(name, problem)) {
      error = fmt::format("{}: asset {}: {}", fileName, Quoted(name), problem);
      return false;
    }
    const auto kind = spec.find("kind");
    if (kind == spec.end() || !kind->is_string()) {
      error = fmt::format("{}: asset {}: needs a \"kind\" string", fileName, Quoted(name));
      return false;
    }
    if (!table.byPath.emplace(name, table.entries.size()).second) {
      error = fmt::format("{}: asset {}: the path is declared twice", fileName, Quoted(name));
      return false;
    }
    table.entries.push_back(Entry{name, kind->get<std::string>(), std::move(spec), {}, false});
  }
  return true;
}

}  // namespace

bool AssetTable::LoadFile(const std::filesystem::path& assetsJson, std::string& error) {
  const std::optional<std::string> text = ReadFileBoundedNamed(assetsJson, FileLimits::kAssetTable, error);
  if (!text) return false;
  return Parse(*text, assetsJson.string(), assetsJson.parent_path(), error);
}

bool AssetTable::Parse(std::string_view text, std::string_view fileName,
                       const std::filesystem::path& contentDirectory, std::string& error) {
  State& state = S();
  const std::filesystem::path oldDirectory = state.contentDirectory;
  state.contentDirectory = contentDirectory;
  Table table;
  if (!ReadTable(text, fileName, table, error)) {
    state.contentDirectory = oldDirectory;
    return false;
  }
  // Entries may refer to later ones (a material to its texture): load with the new table in place, and
  // put the old one back if any entry fails.
  std::swap(state.table, table);
  for (std::size_t i = 0; i < state.table.entries.size(); ++i) {
    if (state.table.entries[i].asset) continue;
    if (!LoadAt(i, fileName, error)) {
      DestroyAssets(state.table);
      std::swap(state.table, table);
      state.contentDirectory = oldDirectory;
      return false;
    }
  }
  DestroyAssets(table);
  error.clear();
  return true;
}

const std::filesystem::path& AssetTable::contentDirectory() { return S().contentDirectory; }

void AssetTable::SetContentDirectory(std::filesystem::path directory) {
  S().contentDirectory = std::move(directory);
}

std::optional<std::filesystem::path> AssetTable::ResolvePath(std::string_view path, std::string& error) {
  if (path.empty()) {
    error = "an asset path cannot be empty";
    return std::nullopt;
  }
  if (path.find('\0') != std::string_view::npos) {
    error = "an asset path cannot contain a NUL character";
    return std::nullopt;
  }
  const std::filesystem::path relative(path);
  if (relative.is_absolute() || relative.has_root_path()) {
    error = fmt::format("the asset path {} must be relative to the content directory", Quoted(path));
    return std::nullopt;
  }
  for (const auto& part : relative) {
    if (part == "..") {
      error = fmt::format("the asset path {} leads out of the content directory", Quoted(path));
      return std::nullopt;
    }
  }
  return S().contentDirectory / relative;
}

Ref<Object> AssetTable::Find(std::string_view path, std::string& error) {
  State& state = S();
  Table& table = state.table;
  const std::string key(path);
  auto found = table.byPath.find(key);
  if (found == table.byPath.end()) {
    // A prefab file needs no entry of its own.
    if (!EndsWith(path, ".prefab")) {
      error = fmt::format("there is no asset {}", Quoted(path));
      return {};
    }
    if (!ResolvePath(path, error)) return {};
    found = table.byPath.emplace(key, table.entries.size()).first;
    table.entries.push_back(Entry{key, "Prefab", json{{"path", key}, {"kind", "Prefab"}}, {}, false});
  }
  const std::size_t index = found->second;
  if (!table.entries[index].asset) {
    const std::string fileName = table.fileName.empty() ? std::string("the asset table") : table.fileName;
    if (!LoadAt(index, fileName, error)) return {};
  }
  Entry& entry = table.entries[index];
  entry.handedOut = true;
  return entry.asset;
}

std::string AssetTable::PathOf(const Object* asset) {
  if (asset == nullptr) return {};
  for (const Entry& entry : S().table.entries) {
    if (entry.asset == asset) return entry.path;
  }
  return {};
}

int AssetTable::UnloadUnused() {
  int freed = 0;
  for (Entry& entry : S().table.entries) {
    Object* asset = entry.asset.get();
    if (asset == nullptr || entry.handedOut) continue;
    Lifecycle::Destroy(*asset, true);
    entry.asset.Reset();
    ++freed;
  }
  return freed;
}

void AssetTable::Clear() {
  State& state = S();
  if (Engine::currentOrNull() != nullptr) DestroyAssets(state.table);
  state.table = Table{};
}

}  // namespace vg
