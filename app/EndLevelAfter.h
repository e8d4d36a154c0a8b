#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for a stage's exit: ends the level toward a scene some seconds after the stage starts,
// unless the player has died by then (the restart from the checkpoint takes over).
class EndLevelAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<EndLevelAfter>& c);
  void Start() override;

  float seconds = 5.0f;
  int targetScene = 0;
  int entryType = 0;
  int hubEntryRoom = 0;

 private:
  void End();
  static constexpr char kEnd[] = "End";
};

}  // namespace vg::app
