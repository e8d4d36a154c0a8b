#pragma once

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;

// The hub scene's director. For now its presence, its stage and control switch, and the terrain
// option the options menu applies again.
class LevelDirector : public MonoBehaviour, public Singleton<LevelDirector> {
 public:
  static void Reflect(ClassBuilder<LevelDirector>& c);
  void Awake() override;

  int stage = 0;  // the hub stage 0 to 4 in force
  // The hub character, its camera, the hub pause and hub saves act only while it is set.
  bool controlEnabled = true;

  void ApplyTerrainOption();
};

}  // namespace vg
