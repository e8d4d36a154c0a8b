#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
class GameObject;
}  // namespace vg

namespace vg::app {

// Stands in for an enemy's launcher: `seconds` after the stage starts it switches its `shot` on (a
// homing projectile waiting under its shooter), which launches it. Nothing once the player is dead.
class FireShotAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<FireShotAfter>& c);
  void Start() override;

  float seconds = 1.0f;
  Ref<GameObject> shot;

 private:
  void Fire();
  static constexpr char kFire[] = "Fire";
};

}  // namespace vg::app
