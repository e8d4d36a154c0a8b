#pragma once

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Loads a scene some seconds after it starts; asynchronously, it notes the load's progress as a
// loading bar would show it.
class LoadSceneAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LoadSceneAfter>& c);
  void Start() override;

  float seconds = 1.0f;
  int buildIndex = 0;
  bool async = false;

 private:
  Coroutine LoadRoutine();
};

}  // namespace vg::app
