#pragma once

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// The scripted character that shares the last boss's object. For now the object its fight grows in,
// which the final finale switches off.
class NpcActor : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<NpcActor>& c);

  Ref<GameObject> phaseObject;  // setting
};

}  // namespace vg
