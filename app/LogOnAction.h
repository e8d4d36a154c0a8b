#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Writes its message to the log in each frame the game's action of that name is pressed: the trace
// shows the replayed input reaching the game through its bindings.
class LogOnAction : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LogOnAction>& c);
  void Update() override;

  std::string action;
  std::string message;

 private:
  bool m_warned = false;  // an unknown action name is logged once
};

}  // namespace vg::app
