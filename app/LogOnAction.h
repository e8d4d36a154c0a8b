#pragma once

#include <string>

#include "platform/core/Core.h"

namespace vg {
class InputBindingsManager;
namespace input {
class PlayerAction;
}
}  // namespace vg

namespace vg::player {

// Writes its message to the log in each frame the game's action of that name is pressed: the trace
// shows the replayed input reaching the game through its bindings.
class LogOnAction : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LogOnAction>& c);
  void Update() override;

  std::string action;
  std::string message;

 private:
  // Looked up again whenever the scene's bindings manager changes.
  Ref<InputBindingsManager> m_manager;
  const input::PlayerAction* m_action = nullptr;
};

}  // namespace vg::player
