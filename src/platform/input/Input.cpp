#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/input/InputManager.h"

namespace vg::input {
namespace {

InputState& S() { return InputState::Get(); }

bool Valid(KeyCode key) {
  const int value = static_cast<int>(key);
  return value > 0 && value < kKeyCodeLimit;
}

std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

// Asked every frame, so the check for an earlier warning allocates nothing.
void WarnOnce(std::string_view what, std::string_view name) {
  auto& warned = S().warnedNames;
  const auto same = [&](const std::string& entry) {
    return entry.size() == what.size() + 1 + name.size() && entry.starts_with(what) &&
           entry[what.size()] == ':' && std::string_view(entry).substr(what.size() + 1) == name;
  };
  if (std::find_if(warned.begin(), warned.end(), same) != warned.end()) return;
  warned.push_back(fmt::format("{}:{}", what, name));
  Debug::LogError(fmt::format("Input: unknown {} '{}'", what, name));
}

std::optional<KeyCode> Named(std::string_view keyName) {
  const std::optional<KeyCode> key = KeyCodeFromName(keyName);
  if (!key) WarnOnce("key name", keyName);
  return key;
}

float KeyAxis(KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) {
  const bool neg = Input::GetKey(negative) || Input::GetKey(altNegative);
  const bool pos = Input::GetKey(positive) || Input::GetKey(altPositive);
  return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
}

constexpr KeyCode MouseKey(int button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

InputState& InputState::Get() {
  static InputState state;
  return state;
}

void InputState::Reset() {
  keys.reset();
  previousKeys.reset();
  mousePosition = previousMousePosition = Vector3::zero();
  scroll = 0.0f;
  ResetAxes();
  joystickNames.clear();
  warnedNames.clear();
}

void InputState::ResetAxes() {
  axes.clear();
  Axis horizontal{.name = "Horizontal", .source = AxisSource::Keys};
  horizontal.negative = KeyCode::LeftArrow, horizontal.positive = KeyCode::RightArrow;
  horizontal.altNegative = KeyCode::A, horizontal.altPositive = KeyCode::D;
  Axis vertical{.name = "Vertical", .source = AxisSource::Keys};
  vertical.negative = KeyCode::DownArrow, vertical.positive = KeyCode::UpArrow;
  vertical.altNegative = KeyCode::S, vertical.altPositive = KeyCode::W;
  axes.push_back(std::move(horizontal));
  axes.push_back(std::move(vertical));
  for (const char* name : {"Mouse X", "Mouse Y", "Mouse ScrollWheel"}) axes.push_back(Axis{.name = name});
}

InputState::Axis& InputState::AxisNamed(std::string_view name) {
  for (Axis& axis : axes) {
    if (axis.name == name) return axis;
  }
  axes.push_back(Axis{std::string(name), 0.0f, false});
  return axes.back();
}

const InputState::Axis* InputState::FindAxis(std::string_view name) const {
  for (const Axis& axis : axes) {
    if (axis.name == name) return &axis;
  }
  return nullptr;
}

bool Input::GetKey(KeyCode key) { return Valid(key) && S().keys.test(Index(key)); }
bool Input::GetKeyDown(KeyCode key) {
  return Valid(key) && S().keys.test(Index(key)) && !S().previousKeys.test(Index(key));
}
bool Input::GetKeyUp(KeyCode key) {
  return Valid(key) && !S().keys.test(Index(key)) && S().previousKeys.test(Index(key));
}

bool Input::GetKey(std::string_view keyName) {
  const auto key = Named(keyName);
  return key && GetKey(*key);
}
bool Input::GetKeyDown(std::string_view keyName) {
  const auto key = Named(keyName);
  return key && GetKeyDown(*key);
}
bool Input::GetKeyUp(std::string_view keyName) {
  const auto key = Named(keyName);
  return key && GetKeyUp(*key);
}

bool Input::anyKey() { return S().keys.any(); }
bool Input::anyKeyDown() { return (S().keys & ~S().previousKeys).any(); }

bool Input::GetMouseButton(int button) { return button >= 0 && button < 7 && GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) {
  return button >= 0 && button < 7 && GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < 7 && GetKeyUp(MouseKey(button)); }
Vector3 Input::mousePosition() { return S().mousePosition; }

float Input::GetAxis(std::string_view axisName) { return GetAxisRaw(axisName); }

float Input::GetAxisRaw(std::string_view axisName) {
  const InputState::Axis* axis = S().FindAxis(axisName);
  if (axis == nullptr) {
    WarnOnce("axis", axisName);
    return 0.0f;
  }
  if (axis->set) return axis->value;
  const InputState& state = S();
  switch (axis->source) {
    case InputState::AxisSource::Set:
      break;
    case InputState::AxisSource::Keys:
      return KeyAxis(axis->negative, axis->altNegative, axis->positive, axis->altPositive);
    case InputState::AxisSource::Mouse: {
      const Vector3 move = state.mousePosition - state.previousMousePosition;
      const float raw = axis->mouseAxis == 0 ? move.x : axis->mouseAxis == 1 ? move.y : state.scroll;
      return raw * axis->sensitivity;
    }
    case InputState::AxisSource::Controller: {
      const InputDevicePtr& device = InputManager::activeDevice();
      const float raw = device ? device->Value(axis->control) - device->Value(axis->negativeControl) : 0.0f;
      const float size = std::abs(raw);
      if (size <= axis->deadZone) return 0.0f;
      const float outside = axis->deadZone < 1.0f ? (size - axis->deadZone) / (1.0f - axis->deadZone) : 0.0f;
      return std::copysign(outside, raw) * axis->sensitivity;
    }
  }
  return axis->value;
}

const std::vector<std::string>& Input::GetJoystickNames() { return S().joystickNames; }

}  // namespace vg::input
