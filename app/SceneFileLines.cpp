#include "SceneFileLines.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace vg::app {
namespace {

using Json = nlohmann::ordered_json;

// One line of the bundled files' layout: `{"id": 1, "name": "Stage", "transform": {...}}`.
std::string HouseStyle(const Json& value) {
  if (value.is_object()) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, item] : value.items()) {
      out += fmt::format("{}{}: {}", first ? "" : ", ", Json(key).dump(), HouseStyle(item));
      first = false;
    }
    return out + "}";
  }
  if (value.is_array()) {
    std::string out = "[";
    for (std::size_t i = 0; i < value.size(); ++i) out += (i == 0 ? "" : ", ") + HouseStyle(value[i]);
    return out + "]";
  }
  // Floats as the shortest text that reads back to the same float, as the scene files hold them.
  if (value.is_number_float()) return fmt::format("{}", static_cast<float>(value.get<double>()));
  return value.dump();
}

// The file split into its object lines when it has the bundled layout (one object per line).
std::optional<std::vector<std::string>> ObjectLines(const std::string& text, const Json& objects) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.size() != objects.size() + 2 || lines.front() != "{\"objects\": [" || lines.back() != "]}") {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    std::string line = lines[i + 1];
    if (!line.empty() && line.back() == ',') line.pop_back();
    const Json parsed = Json::parse(line, nullptr, false);
    if (parsed.is_discarded() || parsed != objects[i]) return std::nullopt;
  }
  return lines;
}

}  // namespace

std::string RewrittenSceneFile(const std::string& text, const Json& before, const Json& after,
                               const std::vector<bool>& changed) {
  const Json& objects = before["objects"];
  std::vector<std::string> lines;
  if (std::optional<std::vector<std::string>> kept = ObjectLines(text, objects)) {
    lines = std::move(*kept);
  } else {
    lines.assign(objects.size() + 2, std::string());
    lines.front() = "{\"objects\": [";
    lines.back() = "]}";
    std::fill(std::next(lines.begin()), std::prev(lines.end()), std::string());
    for (std::size_t i = 0; i < objects.size(); ++i) {
      lines[i + 1] = "  " + HouseStyle(after["objects"][i]) + (i + 1 < objects.size() ? "," : "");
    }
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (!changed[i]) continue;
    lines[i + 1] = "  " + HouseStyle(after["objects"][i]) + (i + 1 < objects.size() ? "," : "");
  }
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

}  // namespace vg::app
