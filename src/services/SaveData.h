#pragma once

#include <string>

#include "platform/core/ClassBuilder.h"

namespace vg {

// The progress record: what survives a checkpoint, a slot load or a restart of the game. For now only
// the fields the scene flow reads and writes; the full record comes with the save manager.
struct SaveData {
  static void Reflect(ClassBuilder<SaveData>& c);

  int checkpointScene = 0;
  int checkpointRoom = 0;          // used only when below 100
  bool bossStageCleared1 = false;  // scene 5
  bool bossStageCleared2 = false;  // scene 7
  bool bossStageCleared3 = false;  // scene 9
  bool bossStageCleared4 = false;  // scene 11
  bool bossStageCleared5 = false;  // scene 13
  bool bossStageCleared6 = false;  // scene 15
  int registryCounter = 0;
  float checkpointX = 0.0f;
  float checkpointY = 0.0f;
  float checkpointZ = 0.0f;
  float health = 3.0f;
  float energy = 100.0f;
};

}  // namespace vg
