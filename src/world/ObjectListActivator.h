#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Collider;

// A level script on the game flow's object (scene 8). For now the two fields the player's reward reads:
// which exit the stage took, and the trigger collider whose object the reward switches off. The pieces,
// the container and the stage end come with the script.
//
// Other parts of the game name some members differently; these are the same members:
//   exitId                         selectedIndex (0 to 2: which of three save flags the reward sets)
//   gateCollider                   triggerCollider
class ObjectListActivator : public MonoBehaviour, public Singleton<ObjectListActivator> {
 public:
  static void Reflect(ClassBuilder<ObjectListActivator>& c);
  void Awake() override;

  Ref<Collider> gateCollider;
  int exitId = 0;
};

}  // namespace vg
