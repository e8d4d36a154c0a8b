#include "platform/input/InputModule.h"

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
  m_scripted.Apply(Time::realtimeAsDouble());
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
