#include "platform/core/BuildList.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Quoted.h"
#include "platform/core/TextFile.h"

namespace vg {
namespace {

using nlohmann::json;

// A relative path without "..", so a build list names only files below its own folder.
bool StaysInside(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  return std::none_of(relative.begin(), relative.end(),
                      [](const std::filesystem::path& part) { return part == ".."; });
}

std::string UnknownKey(const json& object, std::initializer_list<std::string_view> known) {
  for (const auto& item : object.items()) {
    if (std::find(known.begin(), known.end(), item.key()) == known.end()) return item.key();
  }
  return {};
}

// One entry of "scenes"; empty on success, else what is wrong.
std::string ReadEntry(const json& item, const std::filesystem::path& folder, BuildListEntry& entry) {
  if (!item.is_object()) return "not an object";
  if (std::string key = UnknownKey(item, {"buildIndex", "name", "file"}); !key.empty()) {
    return fmt::format("unknown key {}", Quoted(key));
  }
  const auto index = item.find("buildIndex");
  if (index == item.end() || !index->is_number_integer()) return "needs a whole-number \"buildIndex\"";
  const auto value = index->get<long long>();
  if (value < 0 || value > BuildList::kMaxBuildIndex) {
    return fmt::format("buildIndex {} is outside 0-{}", value, BuildList::kMaxBuildIndex);
  }
  entry.buildIndex = static_cast<int>(value);
  const auto name = item.find("name");
  if (name == item.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
    return "needs a \"name\" text";
  }
  entry.name = name->get<std::string>();
  const auto file = item.find("file");
  if (file == item.end() || !file->is_string() || file->get_ref<const std::string&>().empty()) {
    return "needs a \"file\" text";
  }
  const std::filesystem::path relative(file->get<std::string>());
  if (!StaysInside(relative)) {
    return fmt::format("file {} must be a relative path inside the content folder",
                       Quoted(relative.string()));
  }
  entry.file = folder / relative;
  return {};
}

}  // namespace

std::optional<BuildList> BuildList::ReadFile(const std::filesystem::path& file, std::string& error) {
  const std::optional<std::string> text = ReadFileBoundedNamed(file, FileLimits::kBuildList, error);
  if (!text) return std::nullopt;
  return Parse(*text, file.string(), file.parent_path(), error);
}

std::optional<BuildList> BuildList::Parse(std::string_view text, std::string_view fileName,
                                          const std::filesystem::path& folder, std::string& error) {
  auto fail = [&](std::string what) {
    error = fmt::format("{}: {}", fileName, what);
    return std::nullopt;
  };
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number too large to hold
    const std::string what = e.what();
    const std::size_t start = what.find("] ");
    return fail(
        fmt::format("not valid JSON ({})", start == std::string::npos ? what : what.substr(start + 2)));
  }
  if (!root.is_object()) return fail("must be an object with \"startScene\" and \"scenes\"");
  if (std::string key = UnknownKey(root, {"startScene", "scenes"}); !key.empty()) {
    return fail(fmt::format("unknown key {}", Quoted(key)));
  }
  const auto scenes = root.find("scenes");
  if (scenes == root.end() || !scenes->is_array() || scenes->empty()) {
    return fail("needs a \"scenes\" list with at least one scene");
  }
  BuildList list;
  for (std::size_t i = 0; i < scenes->size(); ++i) {
    BuildListEntry entry;
    if (std::string what = ReadEntry((*scenes)[i], folder, entry); !what.empty()) {
      return fail(fmt::format("scene {}: {}", i + 1, what));
    }
    for (const BuildListEntry& other : list.m_scenes) {
      if (other.buildIndex == entry.buildIndex) {
        return fail(fmt::format("scene {}: buildIndex {} is listed twice", i + 1, entry.buildIndex));
      }
      if (other.name == entry.name) {
        return fail(fmt::format("scene {}: the name {} is listed twice", i + 1, Quoted(entry.name)));
      }
    }
    list.m_scenes.push_back(std::move(entry));
  }
  std::sort(list.m_scenes.begin(), list.m_scenes.end(),
            [](const BuildListEntry& a, const BuildListEntry& b) { return a.buildIndex < b.buildIndex; });
  const auto start = root.find("startScene");
  if (start == root.end() || !start->is_string()) return fail("needs a \"startScene\" naming a scene");
  const std::string& startName = start->get_ref<const std::string&>();
  const auto named = std::find_if(list.m_scenes.begin(), list.m_scenes.end(),
                                  [&](const BuildListEntry& e) { return e.name == startName; });
  if (named == list.m_scenes.end()) {
    return fail(fmt::format("startScene {} is not one of the scenes", Quoted(startName)));
  }
  list.m_startScene = named->buildIndex;
  return list;
}

const BuildListEntry* BuildList::Find(int buildIndex) const {
  const auto found = std::find_if(m_scenes.begin(), m_scenes.end(), [buildIndex](const BuildListEntry& e) {
    return e.buildIndex == buildIndex;
  });
  return found == m_scenes.end() ? nullptr : &*found;
}

}  // namespace vg
