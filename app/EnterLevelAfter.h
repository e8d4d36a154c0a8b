#pragma once

#include "platform/core/MonoBehaviour.h"

namespace vg {
template <class T>
class ClassBuilder;
}  // namespace vg

namespace vg::app {

// Stands in for the title menu: enters a level through the loading scene some seconds after it starts.
class EnterLevelAfter : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<EnterLevelAfter>& c);
  void Start() override;

  float seconds = 3.0f;
  int buildIndex = 3;

 private:
  void Enter();
  static constexpr char kEnter[] = "Enter";
};

}  // namespace vg::app
