#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for the dialogue that teaches the player to draw energy: `seconds` after the stage starts the
// record keeps the lesson as learnt (SaveData.dialogueFlag1) and the player may draw from then on, as the
// dialogue allows it.
class AllowEnergyDrawAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<AllowEnergyDrawAfter>& c);
  void Start() override;

  float seconds = 0.0f;

 private:
  void Allow();
  static constexpr char kAllow[] = "Allow";
};

}  // namespace vg::app
