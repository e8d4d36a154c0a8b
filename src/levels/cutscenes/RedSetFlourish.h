#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// Scene 16's flourish in the red set, beside the cutscene on its object: once the set's sparks die it
// shows its object for a while and hides it again.
class RedSetFlourish : public MonoBehaviour {
 public:
  static constexpr char kFlourishRoutine[] = "FlourishRoutine";

  static void Reflect(ClassBuilder<RedSetFlourish>& c);

  Coroutine FlourishRoutine();

  Ref<GameObject> target;  // setting: the object shown
  float seconds = 2.0f;    // setting: how long it shows
};

}  // namespace vg
