#pragma once

#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class GameObject;

// The hub scene's director. For now its stage and control switch, the hub character's spawn points
// and rewards, placing the character at the start, and the terrain option the options menu applies
// again.
//
// Other parts of the game name some members differently; these are the same members:
//   stage                                  currentStage, stageIndex
//   controlEnabled                         hubControlEnabled, characterControlActive
//   stageSpawnPoints0 to stageSpawnPoints4 stageSpawnPoints (one list of five)
//   eventPointA                            companionItem (the companion's reward)
//   eventPointB                            outfitItem (the outfit reward)
class LevelDirector : public MonoBehaviour, public Singleton<LevelDirector> {
 public:
  static constexpr int kStageCount = 5;

  static void Reflect(ClassBuilder<LevelDirector>& c);
  void Awake() override;
  void Start() override;

  std::vector<Vector3> stageSpawnPoints0;  // setting; entry i is the spawn for entry type i
  std::vector<Vector3> stageSpawnPoints1;  // setting
  std::vector<Vector3> stageSpawnPoints2;  // setting
  std::vector<Vector3> stageSpawnPoints3;  // setting
  std::vector<Vector3> stageSpawnPoints4;  // setting
  int stage = 0;                           // the hub stage 0 to 4 in force
  // The hub character, its camera, the hub pause and hub saves act only while it is set.
  bool controlEnabled = true;
  Ref<GameObject> eventPointA;  // setting: the companion's reward, shown above the character
  Ref<GameObject> eventPointB;  // setting: the outfit reward, shown above the character

  // The spawn list of a stage 0 to 4; any other stage is a ScriptError.
  const std::vector<Vector3>& StageSpawnPoints(int stageNumber) const;
  // Sets the current stage up again.
  void ApplyStage();
  void ApplyTerrainOption();
};

}  // namespace vg
