#include "platform/core/LayerNamesFile.h"

#include <array>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/AssetKinds.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Quoted.h"
#include "platform/core/TextFile.h"

namespace vg {
namespace {

constexpr bool BuiltIn(int layer) {
  return layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5;
}

}  // namespace

bool LayerNamesFile::Load(const std::filesystem::path& file, std::string& error) {
  if (!std::filesystem::exists(file)) return true;  // the built-in names only
  const std::optional<std::string> text = ReadFileBoundedNamed(file, FileLimits::kLayerNames, error);
  if (!text) return false;
  return Parse(*text, file.string(), error);
}

bool LayerNamesFile::Parse(std::string_view text, std::string_view fileName, std::string& error) {
  using nlohmann::json;
  const json root = json::parse(text, nullptr, false);
  const auto list = root.is_object() ? root.find("layers") : root.end();
  if (!root.is_object() || root.size() != 1 || list == root.end() || !list->is_array()) {
    error = fmt::format("{}: expected {{\"layers\": [{{\"layer\": 8, \"name\": \"...\"}}, ...]}}", fileName);
    return false;
  }
  std::array<std::string, 32> names{};
  for (int layer = 0; layer < 32; ++layer) {
    if (BuiltIn(layer)) names[static_cast<std::size_t>(layer)] = LayerMask::LayerToName(layer);
  }
  std::array<bool, 32> named{};
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    const auto fail = [&](const std::string& what) {
      error = fmt::format("{}: layers[{}]: {}", fileName, i, what);
      return false;
    };
    if (!entry.is_object()) return fail("must be an object");
    if (std::string what; !JsonHasOnly(entry, {"layer", "name"}, what)) return fail(what);
    const auto layer = entry.find("layer");
    const auto name = entry.find("name");
    if (layer == entry.end() || !layer->is_number_integer() || layer->get<long long>() < 0 ||
        layer->get<long long>() > 31) {
      return fail("layer must be an integer from 0 to 31");
    }
    const int index = layer->get<int>();
    if (BuiltIn(index)) return fail(fmt::format("layer {} is built in and keeps its name", index));
    if (named[static_cast<std::size_t>(index)]) return fail(fmt::format("layer {} is named twice", index));
    if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
      return fail("name must be a non-empty string");
    }
    for (const std::string& other : names) {
      if (other == name->get<std::string>()) return fail(fmt::format("the name {} is taken", Quoted(other)));
    }
    named[static_cast<std::size_t>(index)] = true;
    names[static_cast<std::size_t>(index)] = name->get<std::string>();
  }
  LayerMask::ResetLayerNames();
  for (int layer = 0; layer < 32; ++layer) {
    if (!BuiltIn(layer)) LayerMask::SetLayerName(layer, names[static_cast<std::size_t>(layer)]);
  }
  return true;
}

}  // namespace vg
