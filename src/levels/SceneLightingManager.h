#pragma once

#include "platform/core/Core.h"

namespace vg {

// The per-scene lighting. For now its presence and its dark state.
class SceneLightingManager : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<SceneLightingManager>& c);
  void Awake() override;

  static inline Ref<SceneLightingManager> instance;
  bool darkness = false;  // the scene is in its dark, lights-out state
};

}  // namespace vg
