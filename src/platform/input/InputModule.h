#pragma once

#include "platform/core/EngineModule.h"
#include "platform/core/Vector3.h"
#include "platform/input/ScriptedInput.h"

namespace vg {
class Registry;
}

namespace vg::input {

// Samples the input at the start of each frame: the scripted device's changes, then the kit's devices,
// then every action set.
class InputModule : public EngineModule {
 public:
  InputModule();
  void SampleInput(Engine&) override;
  ScriptedInput& scripted() { return m_scripted; }

 private:
  ScriptedInput m_scripted;
  Vector3 m_sampledMouse;  // the mouse position at the last sample
};

// The input state's reset for each new engine.
void RegisterInput(Registry& registry);

}  // namespace vg::input
