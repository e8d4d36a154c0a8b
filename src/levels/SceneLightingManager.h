#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The per-scene lighting. For now its presence and its dark state.
class SceneLightingManager : public MonoBehaviour, public Singleton<SceneLightingManager> {
 public:
  static void Reflect(ClassBuilder<SceneLightingManager>& c);
  void Awake() override;

  bool darkness = false;  // the scene is in its dark, lights-out state
};

}  // namespace vg
