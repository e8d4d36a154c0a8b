#pragma once

#include <string>

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for the story moment that gives the player an item: `seconds` after the stage starts the
// player owns `item` (0 to 4), reaches for it, holds it up and puts it away with the subtitle `key`, as
// the player's equipment hands items over, then selects it; with an `achievement` id that unlocks too.
// A dead player is handed nothing; one who dies during the hand-over is handed no more.
class HandOverItemAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<HandOverItemAfter>& c);
  void Start() override;

  float seconds = 1.0f;
  int item = 0;
  std::string key;
  std::string achievement;   // empty: none
  float stepSeconds = 0.5f;  // between the hand-over's steps

 private:
  void Reach();
  void Hold();
  void Finish();
  static constexpr char kReach[] = "Reach";
  static constexpr char kHold[] = "Hold";
  static constexpr char kFinish[] = "Finish";
};

}  // namespace vg::app
