#pragma once

#include <string>

#include "platform/core/Core.h"

namespace vg::player {

// Writes its message to the log in each frame its key goes down (by the key code's name): the trace
// shows the replayed input reaching the scene.
class LogOnKey : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LogOnKey>& c);
  void Start() override;
  void Update() override;

  std::string key;
  std::string message;

 private:
  int m_code = 0;  // 0: no such key (logged at start)
};

}  // namespace vg::player
