#include "platform/input/InputModule.h"

#include <utility>

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputManager.h"
#include "platform/input/PlayerActionSet.h"

namespace vg::input {

InputModule::InputModule() {
  InputState::Get().Reset();
  InputManager::Reset();
}

void InputModule::SampleInput(Engine&) {
  InputState& state = InputState::Get();
  m_scripted.Apply(Time::realtimeAsDouble());
  // The mouse axes read the move since the last frame's sample.
  state.previousMousePosition = std::exchange(m_sampledMouse, state.mousePosition);
  InputManager::Update(Time::frameCount());
  PlayerActionSet::UpdateAll(Time::frameCount());
}

void RegisterInput(Registry& registry) {
  registry.AddStaticReset("Input", [] {
    InputState::Get().Reset();
    InputManager::Reset();
  });
}

}  // namespace vg::input
