#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Writes its message to the log when it starts: a scene says what it is in the trace.
class LogOnStart : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LogOnStart>& c);
  void Start() override;

  std::string message;
};

}  // namespace vg::app
