#pragma once

#include "platform/core/Core.h"

namespace vg {

// The hub scene's director. For now only its presence and the terrain option the options menu
// applies again.
class LevelDirector : public MonoBehaviour {
 public:
  static void Reflect(ClassBuilder<LevelDirector>& c);
  void Awake() override;

  static inline Ref<LevelDirector> instance;

  void ApplyTerrainOption();
};

}  // namespace vg
