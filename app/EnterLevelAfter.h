#pragma once

#include "platform/core/Core.h"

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
};

}  // namespace vg::app
