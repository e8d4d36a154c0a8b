#include "StartRoutineAfter.h"

#include <cmath>
#include <optional>
#include <type_traits>

#include <fmt/format.h>

#include "platform/core/Core.h"
#include "platform/core/NumberText.h"
#include "platform/core/Quoted.h"

namespace vg::app {

namespace {

// Infinities and NaN are no argument a stand-in passes on.
template <class Number>
std::optional<Number> ParseArgumentNumber(const std::string& text) {
  const std::optional<Number> value = ParseNumber<Number>(text);
  if constexpr (std::is_floating_point_v<Number>) {
    if (value && !std::isfinite(*value)) return std::nullopt;
  }
  return value;
}

// The argument as the call carries it, or nothing with the reason.
std::optional<Value> ParseArgument(const std::string& type, const std::string& text, std::string& error) {
  if (type.empty()) return Value{};
  if (type == "string") return Value{text};
  if (type == "int") {
    if (const auto value = ParseArgumentNumber<int>(text)) return Value{*value};
  } else if (type == "float") {
    if (const auto value = ParseArgumentNumber<float>(text)) return Value{*value};
  } else if (type == "bool") {
    if (text == "true" || text == "false") return Value{text == "true"};
  } else if (type == "object" || type == "transform") {
    // A receiver that takes a transform accepts no object, and one that takes an object no transform.
    if (const Ref<GameObject> object = GameObject::Find(text)) {
      return type == "object" ? Value{Ref<Object>(object)}
                              : Value{Ref<Object>(Ref<Transform>(&object->transform()))};
    }
    error = fmt::format("no object named {} to pass", Quoted(text));
    return std::nullopt;
  } else {
    error = fmt::format("unknown argument type {} (none, int, float, bool, string, object or transform)",
                        Quoted(type));
    return std::nullopt;
  }
  error = fmt::format("{} does not read as {}", Quoted(text), type);
  return std::nullopt;
}

}  // namespace

void StartRoutineAfter::Reflect(ClassBuilder<StartRoutineAfter>& c) {
  c.Field("seconds", &StartRoutineAfter::seconds);
  c.Field("target", &StartRoutineAfter::target);
  c.Field("component", &StartRoutineAfter::component);
  c.Field("routine", &StartRoutineAfter::routine);
  c.Field("message", &StartRoutineAfter::message);
  c.Field("argumentType", &StartRoutineAfter::argumentType);
  c.Field("argument", &StartRoutineAfter::argument);
  c.Method(kFire, &StartRoutineAfter::Fire);
}

void StartRoutineAfter::Start() {
  if (routine.empty() == message.empty()) {
    Debug::LogError("StartRoutineAfter: set either a routine or a message", this);
    return;
  }
  Invoke(kFire, seconds);
}

void StartRoutineAfter::Fire() {
  const Ref<GameObject> object = GameObject::Find(target);
  if (!object) {
    Debug::LogError(fmt::format("StartRoutineAfter: no active object named {}", Quoted(target)), this);
    return;
  }
  std::string error;
  const std::optional<Value> arg = ParseArgument(argumentType, argument, error);
  if (!arg) {
    Debug::LogError(fmt::format("StartRoutineAfter: {}", error), this);
    return;
  }
  if (!message.empty()) {
    object->SendMessage(message, *arg);
    return;
  }
  const Ref<MonoBehaviour> behaviour = object->GetComponent(component).As<MonoBehaviour>();
  if (!behaviour) {
    Debug::LogError(fmt::format("StartRoutineAfter: {} has no component {}", Quoted(target), Quoted(component)),
                    this);
    return;
  }
  // The engine only whispers about a routine it cannot find; a stand-in that starts nothing must say so.
  const ClassInfo* info = behaviour->classInfo();
  if (info == nullptr || info->FindCoroutine(routine) == nullptr) {
    Debug::LogError(
        fmt::format("StartRoutineAfter: {} has no routine {}", Quoted(component), Quoted(routine)), this);
    return;
  }
  behaviour->StartCoroutine(routine, *arg);
}

}  // namespace vg::app
