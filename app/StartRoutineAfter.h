#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for a caller the game does not have yet (a trigger, a sequence, another subsystem):
// `seconds` after it starts, it starts the routine `routine` of the component `component` on the
// object named `target`, or, with `message` set instead, sends that message to the object. The call
// carries `argument` read as `argumentType`: "" (none), "int", "float", "bool" ("true" or "false"),
// "string", "object" (the object of that name) or "transform" (that object's transform). Numbers read
// the same in every locale.
class StartRoutineAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<StartRoutineAfter>& c);
  void Start() override;

  float seconds = 1.0f;
  std::string target;
  std::string component;
  std::string routine;
  std::string message;
  std::string argumentType;
  std::string argument;

 private:
  void Fire();
  static constexpr char kFire[] = "Fire";
};

}  // namespace vg::app
