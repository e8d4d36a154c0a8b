#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// One room of a level: what the scene flow switches on and off as the player moves through it.
class LevelRoom : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LevelRoom>& c);

  Ref<GameObject> contentRoot;  // the room's contents, among them its enemies
  Ref<GameObject> root;
  Ref<GameObject> extras;

  // No enemies exist yet, so there is nothing of the room's contents to switch.
  void SetContentsActive(bool active);
};

}  // namespace vg
