#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/animation/AnimationModule.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/TextHash.h"

namespace vg {
namespace {

// A frame passes through at most this many loops of a short clip; the events of further loops are
// dropped rather than stall the frame.
constexpr int kMaxLoopsPerStep = 64;

// Receivers of the event being sent, one list per nesting depth (an event may fire another).
std::vector<std::vector<Ref<Component>>>& ReceiverLists() {
  static std::vector<std::vector<Ref<Component>>> lists;
  return lists;
}
int g_eventDepth = 0;

Value ArgumentFor(const MethodInfo& method, const AnimationEvent& event) {
  switch (method.arg) {
    case ArgKind::Int:
      return event.intParameter;
    case ArgKind::Float:
      return event.floatParameter;
    case ArgKind::String:
      return event.stringParameter;
    default:
      return {};
  }
}

void SendEvent(GameObject& object, const AnimationEvent& event) {
  if (!object.activeInHierarchy()) return;
  auto& lists = ReceiverLists();
  if (static_cast<int>(lists.size()) <= g_eventDepth)
    lists.resize(static_cast<std::size_t>(g_eventDepth) + 1);
  std::vector<Ref<Component>>& receivers = lists[static_cast<std::size_t>(g_eventDepth)];
  receivers.clear();
  for (Component* component : object.components()) {
    if (component->classInfo() != nullptr &&
        component->classInfo()->FindMethod(event.functionName) != nullptr) {
      receivers.emplace_back(component);
    }
  }
  if (receivers.empty()) {
    Debug::LogError(
        fmt::format("AnimationEvent '{}' on '{}' has no receiver", event.functionName, object.name()),
        &object);
    return;
  }
  ++g_eventDepth;
  for (const Ref<Component>& receiver : receivers) {
    Component* component = receiver.get();
    if (component == nullptr || !object.activeInHierarchy()) continue;
    const MethodInfo& method = *component->classInfo()->FindMethod(event.functionName);
    if (method.arg != ArgKind::None && method.arg != ArgKind::Int && method.arg != ArgKind::Float &&
        method.arg != ArgKind::String) {
      Debug::LogError(fmt::format("{}.{}: an animation event passes no int, float or string to it",
                                  component->typeName(), method.name),
                      component);
      continue;
    }
    const Value arg = ArgumentFor(method, event);
    Guarded(component, method.name, [&] { method.invoke(*component, arg); });
  }
  --g_eventDepth;
}

}  // namespace

void Animator::Reflect(ClassBuilder<Animator>& c) {
  c.Field("runtimeAnimatorController", &Animator::m_controller);
  c.Field("speed", &Animator::m_speed);
}

int Animator::StringToHash(std::string_view name) { return static_cast<int>(TextHash(name)); }

void Animator::EngineAwake() { Sync(); }

void Animator::EngineEnable() {
  if (AnimationModule* module = AnimationModule::Current()) module->Add(*this);
}

void Animator::EngineDisable() {
  if (AnimationModule* module = AnimationModule::Current()) module->Remove(*this);
}

void Animator::SetRuntimeAnimatorController(const Ref<AnimatorController>& controller) {
  m_controller = controller;
  Sync();
}

const AnimatorControllerData* Animator::Sync() const {
  const AnimatorController* controller = m_controller.get();
  if (m_bound == m_controller && (controller == nullptr || m_state >= 0)) {
    return controller != nullptr ? &controller->data() : nullptr;
  }
  m_bound = m_controller;
  m_values.clear();
  m_state = -1;
  if (controller == nullptr) return nullptr;
  const AnimatorControllerData& data = controller->data();
  m_values.resize(data.parameters.size());
  for (std::size_t i = 0; i < data.parameters.size(); ++i) {
    const AnimatorControllerParameter& parameter = data.parameters[i];
    m_values[i] = AnimatorParameterValue{parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool};
  }
  int first = data.defaultState;
  if (data.selectParameter >= 0) {
    m_appliedSelection = m_values[static_cast<std::size_t>(data.selectParameter)].intValue;
    if (const int selected = data.SelectedState(m_appliedSelection); selected >= 0) first = selected;
  }
  EnterState(data, first, 0.0);
  return &data;
}

int Animator::IndexOf(std::string_view name, AnimatorControllerParameterType type) const {
  const AnimatorControllerData* data = Sync();
  if (data == nullptr) return -1;
  for (std::size_t i = 0; i < data->parameters.size(); ++i) {
    if (data->parameters[i].name == name) return data->parameters[i].type == type ? static_cast<int>(i) : -1;
  }
  return -1;
}

const AnimatorParameterValue* Animator::Find(std::string_view name,
                                             AnimatorControllerParameterType type) const {
  const int index = IndexOf(name, type);
  return index >= 0 ? &m_values[static_cast<std::size_t>(index)] : nullptr;
}

AnimatorParameterValue* Animator::Find(std::string_view name, AnimatorControllerParameterType type) {
  return const_cast<AnimatorParameterValue*>(std::as_const(*this).Find(name, type));
}

void Animator::SetInteger(std::string_view name, int value) {
  if (auto* p = Find(name, AnimatorControllerParameterType::Int)) p->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
  const auto* p = Find(name, AnimatorControllerParameterType::Int);
  return p != nullptr ? p->intValue : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  const int index = IndexOf(name, AnimatorControllerParameterType::Float);
  if (index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (m_controller->data().parameters[i].curveDriven) {
    Debug::LogWarning(
        fmt::format("Animator.SetFloat: \"{}\" of '{}' is driven by a curve", name, gameObject().name()),
        this);
    return;
  }
  m_values[i].floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
  const auto* p = Find(name, AnimatorControllerParameterType::Float);
  return p != nullptr ? p->floatValue : 0.0f;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (auto* p = Find(name, AnimatorControllerParameterType::Bool)) p->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
  const auto* p = Find(name, AnimatorControllerParameterType::Bool);
  return p != nullptr && p->boolValue;
}
void Animator::SetTrigger(std::string_view name) {
  if (auto* p = Find(name, AnimatorControllerParameterType::Trigger)) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (auto* p = Find(name, AnimatorControllerParameterType::Trigger)) p->boolValue = false;
}

int Animator::parameterCount() const {
  Sync();
  return static_cast<int>(m_values.size());
}

void Animator::EnterState(const AnimatorControllerData& data, int state, double seconds) const {
  m_state = state;
  m_time = seconds;
  // Jumping into a clip (Play at a later time) skips the events at the point it lands on.
  m_atStart = seconds == 0.0;
  ++m_stateSerial;
  ApplyCurves(data);
}

void Animator::ApplyCurves(const AnimatorControllerData& data) const {
  for (std::size_t i = 0; i < data.parameters.size(); ++i) {
    if (data.parameters[i].curveDriven) m_values[i].floatValue = data.parameters[i].defaultFloat;
  }
  if (m_state < 0) return;
  const AnimatorState& state = data.states[static_cast<std::size_t>(m_state)];
  if (state.curves.empty()) return;
  const double length = state.length;
  const double time = state.loop && length > 0.0 ? m_time - std::floor(m_time / length) * length
                                                 : std::clamp(m_time, 0.0, length);
  for (const AnimatorCurve& curve : state.curves) {
    m_values[static_cast<std::size_t>(curve.parameter)].floatValue =
        curve.curve.Evaluate(static_cast<float>(time));
  }
}

void Animator::PlayState(const AnimatorControllerData& data, int state, int layer, float normalizedTime) {
  if (layer > 0 || layer < -1) {
    Debug::LogWarning(fmt::format("Animator.Play: '{}' has no layer {}", gameObject().name(), layer), this);
    return;
  }
  if (normalizedTime == -std::numeric_limits<float>::infinity()) {
    if (state != m_state) EnterState(data, state, 0.0);
    return;
  }
  const double fraction = std::isfinite(normalizedTime) ? normalizedTime : 0.0;
  EnterState(data, state, fraction * data.states[static_cast<std::size_t>(state)].length);
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const AnimatorControllerData* data = Sync();
  const int state = data != nullptr ? data->FindState(stateName) : -1;
  if (state < 0) {
    Debug::LogWarning(fmt::format("Animator.Play: '{}' has no state \"{}\"", gameObject().name(), stateName),
                      this);
    return;
  }
  PlayState(*data, state, layer, normalizedTime);
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  const AnimatorControllerData* data = Sync();
  const int state = data != nullptr ? data->FindStateByHash(stateNameHash) : -1;
  if (state < 0) {
    Debug::LogWarning(
        fmt::format("Animator.Play: '{}' has no state of hash {}", gameObject().name(), stateNameHash), this);
    return;
  }
  PlayState(*data, state, layer, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  const AnimatorControllerData* data = Sync();
  AnimatorStateInfo info;
  if (data == nullptr || layer != 0 || m_state < 0) return info;
  const AnimatorState& state = data->states[static_cast<std::size_t>(m_state)];
  info.shortNameHash = state.nameHash;
  info.fullPathHash = state.fullPathHash;
  info.nameHash = info.fullPathHash;
  info.length = state.length;
  info.normalizedTime = state.length > 0.0f ? static_cast<float>(m_time / state.length) : 0.0f;
  info.speed = m_speed;
  info.loop = state.loop;
  return info;
}

void Animator::FireEvent(const AnimationEvent& event) { SendEvent(gameObject(), event); }

void Animator::FireEvent(std::string_view functionName, const Value& arg) {
  AnimationEvent event;
  event.functionName = std::string(functionName);
  if (const int* i = std::get_if<int>(&arg)) event.intParameter = *i;
  if (const float* f = std::get_if<float>(&arg)) event.floatParameter = *f;
  if (const std::string* s = std::get_if<std::string>(&arg)) event.stringParameter = *s;
  FireEvent(event);
}

void Animator::ApplySelection(const AnimatorControllerData& data) {
  if (data.selectParameter < 0) return;
  const int value = m_values[static_cast<std::size_t>(data.selectParameter)].intValue;
  if (value == m_appliedSelection) return;
  m_appliedSelection = value;
  const int selected = data.SelectedState(value);
  if (selected >= 0 && selected != m_state) EnterState(data, selected, 0.0);
}

void Animator::Advance(float deltaTime) {
  const AnimatorControllerData* data = Sync();
  if (data == nullptr) return;
  ApplySelection(*data);
  if (m_state < 0 || !(deltaTime > 0.0f)) return;
  const double from = m_time;
  const double to = m_time + deltaTime;
  const bool inclusive = m_atStart;
  m_time = to;
  m_atStart = false;
  ApplyCurves(*data);
  FireCrossed(data->states[static_cast<std::size_t>(m_state)], from, to, inclusive);
}

void Animator::FireCrossed(const AnimatorState& state, double from, double to, bool inclusive) {
  if (state.events.empty()) return;
  const Ref<Animator> self(this);
  const uint32_t serial = m_stateSerial;
  // Stops when an event changed the state or destroyed the animator.
  const auto fire = [&](const AnimationEvent& event, double at) {
    if (!(inclusive ? at >= from : at > from) || at > to) return true;
    SendEvent(gameObject(), event);
    return self && serial == m_stateSerial;
  };
  const double length = state.length;
  if (!state.loop || !(length > 0.0)) {
    for (const AnimationEvent& event : state.events) {
      if (!fire(event, event.time)) return;
    }
    return;
  }
  // Passes are counted in double: the times may lie far beyond what an integer holds.
  const double firstLoop = std::floor(from / length);
  const double loops = std::min(std::floor(to / length) - firstLoop, static_cast<double>(kMaxLoopsPerStep));
  if (!(loops >= 0.0)) return;
  for (int i = 0; i <= static_cast<int>(loops); ++i) {
    for (const AnimationEvent& event : state.events) {
      if (!fire(event, (firstLoop + i) * length + event.time)) return;
    }
  }
}

}  // namespace vg
