#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/AssetKinds.h"
#include "platform/core/AssetTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quoted.h"
#include "platform/core/TextFile.h"

namespace vg {
namespace {

using nlohmann::json;

// Reads one file; the first fault becomes the error ("file: where: what") and stops the read.
class ControllerReader {
 public:
  ControllerReader(std::string_view fileName, std::string& error) : m_fileName(fileName), m_error(error) {}

  bool Fail(std::string_view where, std::string_view what) {
    m_error = where.empty() ? fmt::format("{}: {}", m_fileName, what)
                            : fmt::format("{}: {}: {}", m_fileName, where, what);
    return false;
  }

  bool OnlyKeys(const json& object, std::string_view where, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, unused] : object.items()) {
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
        return Fail(where, fmt::format("unknown key {}", Quoted(key)));
      }
    }
    return true;
  }

  bool Name(const json& object, std::string_view where, std::string& out) {
    const auto name = object.find("name");
    if (name == object.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
      return Fail(where, "needs a non-empty \"name\" string");
    }
    out = name->get<std::string>();
    return true;
  }

  bool Finite(const json& value, std::string_view where, float& out) {
    if (!value.is_number() || !std::isfinite(value.get<double>()) ||
        std::fabs(value.get<double>()) > 3.0e38) {
      return Fail(where, "must be a finite number");
    }
    out = value.get<float>();
    return true;
  }

  bool Int(const json& value, std::string_view where, int& out) {
    const bool inRange = value.is_number_unsigned() ? value.get<uint64_t>() <= INT32_MAX
                         : value.is_number_integer()
                             ? value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX
                             : false;
    if (!inRange) return Fail(where, "must be a 32-bit integer");
    out = static_cast<int>(value.get<int64_t>());
    return true;
  }

  bool Parameter(const json& spec, std::string_view where, AnimatorControllerParameter& out) {
    if (!spec.is_object()) return Fail(where, "must be an object");
    if (!OnlyKeys(spec, where, {"name", "type", "default"}) || !Name(spec, where, out.name)) return false;
    const std::string at = fmt::format("{} ({})", where, Quoted(out.name));
    const auto type = spec.find("type");
    const std::string typeName = type != spec.end() && type->is_string() ? type->get<std::string>() : "";
    if (typeName == "int") {
      out.type = AnimatorControllerParameterType::Int;
    } else if (typeName == "float") {
      out.type = AnimatorControllerParameterType::Float;
    } else if (typeName == "bool") {
      out.type = AnimatorControllerParameterType::Bool;
    } else if (typeName == "trigger") {
      out.type = AnimatorControllerParameterType::Trigger;
    } else {
      return Fail(at, "\"type\" must be \"int\", \"float\", \"bool\" or \"trigger\"");
    }
    const auto value = spec.find("default");
    if (value == spec.end()) return true;
    const std::string field = at + ".default";
    switch (out.type) {
      case AnimatorControllerParameterType::Int:
        return Int(*value, field, out.defaultInt);
      case AnimatorControllerParameterType::Float:
        return Finite(*value, field, out.defaultFloat);
      case AnimatorControllerParameterType::Bool:
      case AnimatorControllerParameterType::Trigger:
        if (!value->is_boolean()) return Fail(field, "must be true or false");
        out.defaultBool = value->get<bool>();
        return true;
    }
    return true;
  }

  bool Event(const json& spec, std::string_view where, float length, AnimationEvent& out) {
    if (!spec.is_object()) return Fail(where, "must be an object");
    if (!OnlyKeys(spec, where, {"time", "function", "int", "float", "string"})) return false;
    const auto time = spec.find("time");
    if (time == spec.end()) return Fail(where, "needs a \"time\"");
    if (!Finite(*time, fmt::format("{}.time", where), out.time)) return false;
    if (out.time < 0.0f || out.time > length) {
      return Fail(fmt::format("{}.time", where),
                  fmt::format("must lie from 0 to the state's length {}", length));
    }
    const auto function = spec.find("function");
    if (function == spec.end() || !function->is_string() || function->get_ref<const std::string&>().empty()) {
      return Fail(where, "needs a non-empty \"function\" string");
    }
    out.functionName = function->get<std::string>();
    if (const auto arg = spec.find("int"); arg != spec.end()) {
      if (!Int(*arg, fmt::format("{}.int", where), out.intParameter)) return false;
    }
    if (const auto arg = spec.find("float"); arg != spec.end()) {
      if (!Finite(*arg, fmt::format("{}.float", where), out.floatParameter)) return false;
    }
    if (const auto arg = spec.find("string"); arg != spec.end()) {
      if (!arg->is_string()) return Fail(fmt::format("{}.string", where), "must be a string");
      out.stringParameter = arg->get<std::string>();
    }
    return true;
  }

  bool Curve(const json& spec, std::string_view where, float length,
             const std::vector<AnimatorControllerParameter>& parameters, AnimatorCurve& out) {
    if (!spec.is_object()) return Fail(where, "must be an object");
    if (!OnlyKeys(spec, where, {"parameter", "keys"})) return false;
    const auto parameter = spec.find("parameter");
    if (parameter == spec.end() || !parameter->is_string())
      return Fail(where, "needs a \"parameter\" string");
    const std::string& name = parameter->get_ref<const std::string&>();
    const auto found = std::find_if(parameters.begin(), parameters.end(),
                                    [&](const AnimatorControllerParameter& p) { return p.name == name; });
    if (found == parameters.end() || found->type != AnimatorControllerParameterType::Float) {
      return Fail(fmt::format("{}.parameter", where),
                  fmt::format("{} is not a float parameter of this controller", Quoted(name)));
    }
    out.parameter = static_cast<int>(found - parameters.begin());
    const auto keys = spec.find("keys");
    if (keys == spec.end() || !keys->is_array() || keys->empty()) {
      return Fail(where, "needs a non-empty \"keys\" array");
    }
    std::vector<Keyframe> read(keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
      const json& key = (*keys)[i];
      const std::string at = fmt::format("{}.keys[{}]", where, i);
      if (!key.is_array() || key.size() != 2) return Fail(at, "must be a [time, value] pair");
      if (!Finite(key[0], at, read[i].time) || !Finite(key[1], at, read[i].value)) return false;
      if (read[i].time < 0.0f || read[i].time > length) {
        return Fail(at, fmt::format("the time must lie from 0 to the state's length {}", length));
      }
      if (i > 0 && !(read[i].time > read[i - 1].time)) return Fail(at, "the times must rise");
    }
    // Straight lines: each key's tangents are the slopes of its two segments.
    for (std::size_t i = 0; i + 1 < read.size(); ++i) {
      const float slope = (read[i + 1].value - read[i].value) / (read[i + 1].time - read[i].time);
      if (!std::isfinite(slope)) return Fail(fmt::format("{}.keys[{}]", where, i + 1), "is too steep");
      read[i].outTangent = slope;
      read[i + 1].inTangent = slope;
    }
    out.curve.SetKeys(std::move(read));
    return true;
  }

  bool Curves(const json& curves, const std::string& where,
              const std::vector<AnimatorControllerParameter>& parameters, AnimatorState& out) {
    if (!curves.is_array()) return Fail(where, "must be an array");
    out.curves.resize(curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
      const std::string at = fmt::format("{}[{}]", where, i);
      if (!Curve(curves[i], at, out.length, parameters, out.curves[i])) return false;
      for (std::size_t j = 0; j < i; ++j) {
        if (out.curves[j].parameter == out.curves[i].parameter) {
          return Fail(
              at, fmt::format("drives {} twice",
                              Quoted(parameters[static_cast<std::size_t>(out.curves[i].parameter)].name)));
        }
      }
    }
    return true;
  }

  bool State(const json& spec, std::string_view where,
             const std::vector<AnimatorControllerParameter>& parameters, AnimatorState& out) {
    if (!spec.is_object()) return Fail(where, "must be an object");
    if (!OnlyKeys(spec, where, {"name", "length", "loop", "events", "curves"}) ||
        !Name(spec, where, out.name))
      return false;
    const std::string at = fmt::format("{} ({})", where, Quoted(out.name));
    out.nameHash = Animator::StringToHash(out.name);
    const auto length = spec.find("length");
    if (length == spec.end()) return Fail(at, "needs a \"length\"");
    if (!Finite(*length, at + ".length", out.length)) return false;
    if (!(out.length >= kMinimumLength)) {
      return Fail(at + ".length", fmt::format("must be at least {} seconds", kMinimumLength));
    }
    if (const auto loop = spec.find("loop"); loop != spec.end()) {
      if (!loop->is_boolean()) return Fail(at + ".loop", "must be true or false");
      out.loop = loop->get<bool>();
    }
    if (const auto curves = spec.find("curves"); curves != spec.end()) {
      if (!Curves(*curves, at + ".curves", parameters, out)) return false;
    }
    const auto events = spec.find("events");
    if (events == spec.end()) return true;
    if (!events->is_array()) return Fail(at + ".events", "must be an array");
    out.events.resize(events->size());
    for (std::size_t i = 0; i < events->size(); ++i) {
      if (!Event((*events)[i], fmt::format("{}.events[{}]", at, i), out.length, out.events[i])) return false;
    }
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return true;
  }

  bool Selection(const json& spec, AnimatorControllerData& data) {
    if (!spec.is_object()) return Fail("select", "must be an object");
    if (!OnlyKeys(spec, "select", {"parameter", "states"})) return false;
    const auto parameter = spec.find("parameter");
    if (parameter == spec.end() || !parameter->is_string())
      return Fail("select", "needs a \"parameter\" string");
    for (std::size_t i = 0; i < data.parameters.size(); ++i) {
      if (data.parameters[i].name == parameter->get_ref<const std::string&>())
        data.selectParameter = static_cast<int>(i);
    }
    if (data.selectParameter < 0 || data.parameters[static_cast<std::size_t>(data.selectParameter)].type !=
                                        AnimatorControllerParameterType::Int) {
      return Fail("select.parameter", fmt::format("{} is not an int parameter of this controller",
                                                  Quoted(parameter->get<std::string>())));
    }
    const auto states = spec.find("states");
    if (states == spec.end() || !states->is_array()) return Fail("select", "needs a \"states\" array");
    std::unordered_set<int> values;
    for (std::size_t i = 0; i < states->size(); ++i) {
      const json& entry = (*states)[i];
      const std::string where = fmt::format("select.states[{}]", i);
      if (!entry.is_object()) return Fail(where, "must be an object");
      if (!OnlyKeys(entry, where, {"value", "state"})) return false;
      AnimatorStateSelection selection;
      const auto value = entry.find("value");
      if (value == entry.end()) return Fail(where, "needs a \"value\"");
      if (!Int(*value, where + ".value", selection.value)) return false;
      if (!values.insert(selection.value).second) {
        return Fail(where + ".value", fmt::format("{} selects a state twice", selection.value));
      }
      const auto state = entry.find("state");
      if (state == entry.end() || !state->is_string()) return Fail(where, "needs a \"state\" string");
      selection.state = data.FindState(state->get_ref<const std::string&>());
      if (selection.state < 0) {
        return Fail(where + ".state", fmt::format("there is no state {}", Quoted(state->get<std::string>())));
      }
      data.selections.push_back(selection);
    }
    return true;
  }

  bool NewName(std::unordered_set<std::string>& names, const std::string& name, std::string_view where) {
    return names.insert(name).second || Fail(where, fmt::format("the name {} is used twice", Quoted(name)));
  }

  bool Controller(const json& root, AnimatorControllerData& data) {
    std::unordered_set<std::string> parameterNames, stateNames;
    std::unordered_map<int, std::string> stateHashes;
    if (!root.is_object()) return Fail("", "the file must be a JSON object");
    if (!OnlyKeys(root, "", {"parameters", "states", "defaultState", "select"})) return false;
    if (const auto parameters = root.find("parameters"); parameters != root.end()) {
      if (!parameters->is_array()) return Fail("parameters", "must be an array");
      data.parameters.resize(parameters->size());
      for (std::size_t i = 0; i < parameters->size(); ++i) {
        const std::string where = fmt::format("parameters[{}]", i);
        if (!Parameter((*parameters)[i], where, data.parameters[i])) return false;
        if (!NewName(parameterNames, data.parameters[i].name, where)) return false;
      }
    }
    const auto states = root.find("states");
    if (states == root.end() || !states->is_array() || states->empty()) {
      return Fail("states", "needs a non-empty array of states");
    }
    data.states.resize(states->size());
    for (std::size_t i = 0; i < states->size(); ++i) {
      const std::string where = fmt::format("states[{}]", i);
      const AnimatorState& state = data.states[i];
      if (!State((*states)[i], where, data.parameters, data.states[i]) ||
          !NewName(stateNames, state.name, where))
        return false;
      // States are also found by their hash.
      if (const auto [other, added] = stateHashes.emplace(state.nameHash, state.name); !added) {
        return Fail(where, fmt::format("the name {} has the same hash as {}", Quoted(state.name),
                                       Quoted(other->second)));
      }
    }
    if (const auto first = root.find("defaultState"); first != root.end()) {
      if (!first->is_string()) return Fail("defaultState", "must be a state name");
      data.defaultState = data.FindState(first->get_ref<const std::string&>());
      if (data.defaultState < 0) {
        return Fail("defaultState", fmt::format("there is no state {}", Quoted(first->get<std::string>())));
      }
    }
    if (const auto select = root.find("select"); select != root.end()) return Selection(*select, data);
    return true;
  }

  // Shorter clips would let one frame run through millions of loops.
  static constexpr float kMinimumLength = 0.001f;

 private:
  std::string_view m_fileName;
  std::string& m_error;
};

}  // namespace

AnimatorController::AnimatorController(AnimatorControllerData data) : m_data(std::move(data)) {
  std::vector<AnimatorControllerParameter>& parameters = m_data.parameters;
  for (AnimatorControllerParameter& parameter : parameters) parameter.curveDriven = false;
  for (AnimatorState& state : m_data.states) {
    state.nameHash = Animator::StringToHash(state.name);
    state.fullPathHash = Animator::StringToHash("Base Layer." + state.name);
    // Data made in code is held to what a file may say: curves drive float parameters.
    std::erase_if(state.curves, [&](const AnimatorCurve& curve) {
      return curve.parameter < 0 || static_cast<std::size_t>(curve.parameter) >= parameters.size() ||
             parameters[static_cast<std::size_t>(curve.parameter)].type !=
                 AnimatorControllerParameterType::Float;
    });
    for (const AnimatorCurve& curve : state.curves) {
      parameters[static_cast<std::size_t>(curve.parameter)].curveDriven = true;
    }
  }
}

int AnimatorControllerData::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorControllerData::FindStateByHash(int nameHash) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].nameHash == nameHash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorControllerData::SelectedState(int value) const {
  for (const AnimatorStateSelection& selection : selections) {
    if (selection.value == value) return selection.state;
  }
  return -1;
}

std::optional<AnimatorControllerData> AnimatorController::Parse(std::string_view text,
                                                                std::string_view fileName,
                                                                std::string& error) {
  ControllerReader reader(fileName, error);
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    reader.Fail("", "malformed JSON");
    return std::nullopt;
  }
  AnimatorControllerData data;
  if (!reader.Controller(root, data)) return std::nullopt;
  error.clear();
  return data;
}

std::optional<AnimatorControllerData> AnimatorController::ReadFile(const std::string& path,
                                                                   std::string& error) {
  std::string problem;
  const std::optional<std::filesystem::path> file = AssetTable::ResolvePath(path, problem);
  if (!file) {
    error = problem;
    return std::nullopt;
  }
  std::string why;
  const std::optional<std::string> text = ReadFileBounded(*file, FileLimits::kAnimatorController, why);
  if (!text) {
    error = fmt::format("{}: {}", PathForMessage(path), why);
    return std::nullopt;
  }
  return Parse(*text, path, error);
}

void RegisterAnimationAssetKinds(AssetKinds& kinds) {
  kinds.Register("AnimatorController", [](const AssetSource& source, std::string& error) -> Ref<Object> {
    if (!AssetEntryHasOnly(source.entry, {"file"}, error)) return {};
    const auto file = source.entry.find("file");
    if (file != source.entry.end() && !file->is_string()) {
      error = "file must be a string";
      return {};
    }
    std::optional<AnimatorControllerData> data = AnimatorController::ReadFile(
        file != source.entry.end() ? file->get<std::string>() : std::string(source.path), error);
    if (!data) return {};
    return Object::New<AnimatorController>(std::move(*data));
  });
}

}  // namespace vg
