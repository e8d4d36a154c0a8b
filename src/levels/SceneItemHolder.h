#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// Scene items on the game flow's object: the light the stations hand on and the station the player
// entered last (the player's reactions turn that number into a saved flag).
class SceneItemHolder : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SceneItemHolder>& c);

  Ref<GameObject> lightObject;  // setting
  int selectedIndex = 0;        // run-time: the last station entered, kept after leaving it
};

}  // namespace vg
