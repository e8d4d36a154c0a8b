#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for the zone at a stage's beginning that ends the player's walk-in: `seconds` after the stage
// starts the walk stops, the player gets its actions and the follow camera follows it again.
class EndWalkInAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<EndWalkInAfter>& c);
  void Start() override;

  float seconds = 1.0f;

 private:
  void End();
  static constexpr char kEnd[] = "End";
};

}  // namespace vg::app
