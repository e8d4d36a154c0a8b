#include "platform/core/AssetTable.h"

#include <fmt/format.h>

#include "platform/core/Object.h"

namespace vg {
namespace {
std::filesystem::path& ContentDirectory() {
  static std::filesystem::path directory = "content";
  return directory;
}
}  // namespace

bool AssetTable::LoadFile(const std::filesystem::path& assetsJson, std::string& error) {
  ContentDirectory() = assetsJson.parent_path();
  error.clear();
  return true;
}
bool AssetTable::Parse(std::string_view, std::string_view, const std::filesystem::path& contentDirectory,
                       std::string& error) {
  ContentDirectory() = contentDirectory;
  error.clear();
  return true;
}
const std::filesystem::path& AssetTable::contentDirectory() { return ContentDirectory(); }
void AssetTable::SetContentDirectory(std::filesystem::path directory) {
  ContentDirectory() = std::move(directory);
}
std::optional<std::filesystem::path> AssetTable::ResolvePath(std::string_view path, std::string&) {
  return ContentDirectory() / path;
}
Ref<Object> AssetTable::Find(std::string_view path, std::string& error) {
  error = fmt::format("there is no asset '{}'", path);
  return {};
}
std::string AssetTable::PathOf(const Object*) { return {}; }
int AssetTable::UnloadUnused() { return 0; }
void AssetTable::Clear() {}

}  // namespace vg
