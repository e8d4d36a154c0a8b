#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// The boss's effect objects, on the boss's object. For now the list the final finale switches off (every
// one still active).
class BossEffectSet : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<BossEffectSet>& c);

  std::vector<Ref<GameObject>> effects;  // setting
};

}  // namespace vg
