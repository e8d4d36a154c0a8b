#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Writes its message to the log the first time its body touches something: the trace shows a body
// falling onto the stage's ground.
class LogOnLanding : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LogOnLanding>& c);
  void OnCollisionEnter(const Collision& collision) override;

  std::string message;

 private:
  bool m_landed = false;
};

}  // namespace vg::app
