#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// Gives the player 5 energy each time it enters (the equipment keeps it within its maximum), while
// `energyMode` is 0. It answers the entry only: a gift on every physics step inside would fill the bar
// at once.
class TagFlagTrigger : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<TagFlagTrigger>& c);
  void OnTriggerEnter(Collider& other) override;

  static constexpr float kEnergy = 5.0f;

  int energyMode = 0;  // setting: energy only while 0
};

}  // namespace vg
