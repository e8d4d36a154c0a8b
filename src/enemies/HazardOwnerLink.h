#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// On an enemy's hazard collider: the enemy that owns it, whose contact damage the hazard deals.
class HazardOwnerLink : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<HazardOwnerLink>& c);

  Ref<GameObject> owner;  // setting
};

}  // namespace vg
