#include "platform/input/InputAxesFile.h"

#include <optional>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/AssetKinds.h"
#include "platform/core/Quoted.h"
#include "platform/core/TextFile.h"
#include "platform/input/Input.h"

namespace vg::input {
namespace {

using nlohmann::json;
using Axis = InputState::Axis;
using Source = InputState::AxisSource;

// `object[key]` as a name that `fromName` knows, into `slot`; an absent key leaves `slot` as it is.
template <class T, class FromName>
bool ReadByName(const json& object, const char* key, FromName fromName, T& slot) {
  const auto found = object.find(key);
  if (found == object.end()) return true;
  const std::optional<T> value = found->is_string() ? fromName(found->get<std::string>()) : std::nullopt;
  if (value) slot = *value;
  return value.has_value();
}

bool ReadKeys(const json& keys, Axis& axis, std::string& error) {
  if (!keys.is_object() ||
      !JsonHasOnly(keys, {"negative", "positive", "altNegative", "altPositive"}, error)) {
    if (error.empty()) error = "keys must be an object of negative, positive, altNegative, altPositive";
    return false;
  }
  const std::pair<const char*, KeyCode*> slots[] = {{"negative", &axis.negative},
                                                    {"positive", &axis.positive},
                                                    {"altNegative", &axis.altNegative},
                                                    {"altPositive", &axis.altPositive}};
  for (const auto& [key, slot] : slots) {
    if (!ReadByName(keys, key, KeyCodeFromName, *slot)) {
      error = fmt::format("keys.{} must be a key name", key);
      return false;
    }
  }
  return true;
}

bool ReadNumber(const json& entry, const char* key, float low, float& out, std::string& error) {
  const auto found = entry.find(key);
  if (found == entry.end()) return true;
  if (!found->is_number() || !(found->get<double>() >= low && found->get<double>() <= 1e6)) {
    error = fmt::format("{} must be a number from {} to 1000000", key, low);
    return false;
  }
  out = found->get<float>();
  return true;
}

bool ReadAxis(const json& entry, Axis& axis, std::string& error) {
  if (!entry.is_object()) {
    error = "must be an object";
    return false;
  }
  if (!JsonHasOnly(entry,
                   {"name", "keys", "mouse", "controller", "controllerNegative", "sensitivity", "deadZone"},
                   error))
    return false;
  const auto name = entry.find("name");
  if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
    error = "name must be a non-empty string";
    return false;
  }
  axis.name = name->get<std::string>();
  int sources = 0;
  if (const auto keys = entry.find("keys"); keys != entry.end()) {
    ++sources;
    axis.source = Source::Keys;
    if (!ReadKeys(*keys, axis, error)) return false;
  }
  if (const auto mouse = entry.find("mouse"); mouse != entry.end()) {
    ++sources;
    axis.source = Source::Mouse;
    const std::string which = mouse->is_string() ? mouse->get<std::string>() : std::string();
    axis.mouseAxis = which == "x" ? 0 : which == "y" ? 1 : which == "wheel" ? 2 : -1;
    if (axis.mouseAxis < 0) {
      error = "mouse must be \"x\", \"y\" or \"wheel\"";
      return false;
    }
  }
  const std::pair<const char*, InputControlType*> controls[] = {
      {"controller", &axis.control}, {"controllerNegative", &axis.negativeControl}};
  for (const auto& [key, slot] : controls) {
    if (!ReadByName(entry, key, ControlFromName, *slot)) {
      error = fmt::format("{} must be a control name (LeftStickRight, RightStickUp, ...)", key);
      return false;
    }
  }
  if (axis.control != InputControlType::None) {
    ++sources;
    axis.source = Source::Controller;
  } else if (axis.negativeControl != InputControlType::None) {
    error = "controllerNegative needs controller";
    return false;
  }
  if (sources > 1) {
    error = "an axis has one source: keys, mouse or controller";
    return false;
  }
  if (!ReadNumber(entry, "sensitivity", 0.0f, axis.sensitivity, error) ||
      !ReadNumber(entry, "deadZone", 0.0f, axis.deadZone, error)) {
    return false;
  }
  if (axis.deadZone >= 1.0f) {
    error = "deadZone must be below 1";
    return false;
  }
  return true;
}

}  // namespace

bool InputAxesFile::Load(const std::filesystem::path& file, std::string& error) {
  if (!std::filesystem::exists(file)) return true;  // the built-in axes
  const std::optional<std::string> text = ReadFileBoundedNamed(file, FileLimits::kInputAxes, error);
  if (!text) return false;
  return Parse(*text, file.string(), error);
}

bool InputAxesFile::Parse(std::string_view text, std::string_view fileName, std::string& error) {
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = fmt::format("{}: not a JSON object", fileName);
    return false;
  }
  const auto list = root.find("axes");
  if (root.size() != 1 || list == root.end() || !list->is_array()) {
    error = fmt::format("{}: expected {{\"axes\": [...]}}", fileName);
    return false;
  }
  std::vector<Axis> axes;
  for (std::size_t i = 0; i < list->size(); ++i) {
    Axis axis;
    std::string what;
    if (!ReadAxis((*list)[i], axis, what)) {
      error = fmt::format("{}: axes[{}]: {}", fileName, i, what);
      return false;
    }
    for (const Axis& earlier : axes) {
      if (earlier.name == axis.name) {
        error = fmt::format("{}: axes[{}]: the axis {} is named twice", fileName, i, Quoted(axis.name));
        return false;
      }
    }
    axes.push_back(std::move(axis));
  }
  InputState::Get().axes = std::move(axes);
  return true;
}

}  // namespace vg::input
