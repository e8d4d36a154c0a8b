#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for a scripted camera cue (a sequence or a world object steering the follow camera):
// `seconds` after the stage starts it enters room `room` (when 0 or more, as the player crossing into it
// would: the game flow's current room, and that room on), starts a distance transition to `distance`
// with base `baseOffset` (when `distance` is above 0), pans the camera to the object named `panTo` and,
// with `switchOn`, switches the camera on (as the sequences that pan do; a walk-in leaves it off). No pan
// goes to the encounter enemy once the story has hidden it.
class CameraCueAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<CameraCueAfter>& c);
  void Start() override;

  float seconds = 1.0f;
  int room = -1;
  float distance = 0.0f;
  float baseOffset = 0.0f;
  std::string panTo;
  bool switchOn = true;

 private:
  void Cue();
  bool HiddenEncounterEnemy() const;
  static constexpr char kCue[] = "Cue";
};

}  // namespace vg::app
