#pragma once

#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class AudioSource;
class Behaviour;
class Collider;
class FleeingCreatureAI;
class GameObject;
class Light;
class Material;
class Terrain;
class Transform;

// The hub scene's director: five stages in one scene, one shown at a time. It sets the shown stage up
// from the saved progress (environment, characters, colliders, pickups, markers), lets the player leave
// the hub or switch stages, and plays the hub's scripted moments.
//
// Other parts of the game name some members differently; these are the same members:
//   exitTarget                             progressValue
//   stage                                  currentStage, stageIndex
//   controlEnabled                         hubControlEnabled, characterControlActive
//   exiting                                exitBlocked
//   stageSpawnPoints0 to stageSpawnPoints4 stageSpawnPoints (one list of five)
//   npcs                                   soundObjects
//   stageTextObject                        hostObject
//   stageObjectsA                          sideObjects
//   stageObjectsB                          questObjects
//   companionCollider                      passageCollider
//   eventPointA                            companionItem (the companion's reward)
//   eventPointB                            outfitItem (the outfit reward)
//   finaleActor                            stageActor
class LevelDirector : public MonoBehaviour, public Singleton<LevelDirector> {
 public:
  static constexpr int kStageCount = 5;
  static constexpr int kHubCharacters = 6;
  static constexpr int kPickupsPerStage = 4;
  // The behaviour on the director's object that belongs to the open stages 0 and 1 only: their
  // birdsong loop.
  using LowStageBehaviour = AudioSource;

  static void Reflect(ClassBuilder<LevelDirector>& c);
  void Awake() override;
  void Start() override;
  void Update() override;

  int exitTarget = 0;                       // scene offered by the exit panel; 0 = none
  std::vector<Vector3> stageSpawnPoints0;   // setting; entry i is the spawn for entry type i
  std::vector<Vector3> stageSpawnPoints1;   // setting
  std::vector<Vector3> stageSpawnPoints2;   // setting
  std::vector<Vector3> stageSpawnPoints3;   // setting
  std::vector<Vector3> stageSpawnPoints4;   // setting
  int stage = 0;                            // the hub stage 0 to 4 in force
  std::vector<Ref<GameObject>> stageRoots;  // setting: one root per stage
  bool exiting = false;                     // an exit through the exit panel is under way; never cleared
  // The hub character, its camera, the hub pause and hub saves act only while it is set.
  bool controlEnabled = true;
  // Setting: two per hub character k, 2k shown while it is not helped yet, 2k + 1 once it is.
  std::vector<Ref<GameObject>> npcStateObjects;
  std::vector<Ref<GameObject>> npcs;    // setting: the six hub characters, each with an NpcTalker
  Ref<GameObject> stageTextObject;      // setting: stage 4, its text key follows the progress
  Ref<GameObject> progressLabelObject;  // setting: shows the story progress after the first boss
  // Setting: [0] stage 1, placed by progress; [1] stage 3, placed by progress; [2] stage 4, shown after
  // the sixth boss stage.
  std::vector<Ref<GameObject>> stageObjectsA;
  // Setting: [0] stage 3, placed by progress; [1] stage 4, the character with a text key.
  std::vector<Ref<GameObject>> stageObjectsB;
  Ref<Collider> companionCollider;        // setting: stage 4, on only while the companion stage is 4
  Ref<GameObject> companionBlocker;       // setting: stage 4, hidden once the companion stage is above 4
  Ref<GameObject> eventPointA;            // setting: the companion's reward, shown above the character
  Ref<GameObject> animObject;             // setting: shown by the character animation
  Ref<GameObject> eventPointB;            // setting: the outfit reward, shown above the character
  Ref<Light> sunLight;                    // setting
  Ref<Transform> objectiveMarker;         // setting; parked out of sight at kMarkerParked
  Ref<FleeingCreatureAI> creature;        // setting: stage 1
  Ref<Transform> growObject;              // setting: stage 1, with a collider and an animator
  std::vector<Ref<Collider>> collidersA;  // setting: at least 11
  std::vector<Ref<Collider>> collidersB;  // setting: at least 8
  Ref<GameObject> stage2Object;           // setting
  // Setting: stage 1, [0] shown until the first boss stage is cleared, [1] until the second.
  std::vector<Ref<GameObject>> bossGateObjects;
  Ref<GameObject> stage3Object;         // setting
  Ref<GameObject> stage4BossObject;     // setting: shown once the fifth boss stage is cleared
  Ref<Terrain> terrain;                 // setting: with a terrain collider and maybe a grass manager
  Ref<Behaviour> lowStageBehaviour;     // the LowStageBehaviour on this object, taken on waking
  std::vector<Ref<Material>> skyboxes;  // setting: [0] stages 0 and 4, [1] stage 2
  Ref<GameObject> finaleActor;          // setting: stage 2, hidden at the start
  Ref<GameObject> finaleObject;         // setting: stage 2, after the sixth boss stage

  // Where the marker waits out of sight.
  static constexpr Vector3 kMarkerParked{0.0f, 1000.0f, 0.0f};

  // Whether the hub has the stage (0 to 4).
  static constexpr bool IsStage(int stageNumber) { return stageNumber >= 0 && stageNumber < kStageCount; }
  // Hides the shown stage's root, then shows the next one's: in that order a change to the stage already
  // shown keeps it shown.
  void ShowStageRoot(int shown, int next);
  // The spawn list of a stage 0 to 4; any other stage is a ScriptError.
  const std::vector<Vector3>& StageSpawnPoints(int stageNumber) const;
  // Sets the current stage up again from the saved progress; the caller shows the stage's root.
  void ApplyStage();
  // The terrain's collider, grass and surface: only stage 0 is on the terrain.
  void ApplyTerrainOption();
  // Enables the listed colliders of each list; indexes beyond a list are skipped.
  void SetCollidersEnabled(std::span<const int> first, std::span<const int> second);
  // Reached by name.
  void RefreshProgressLabel();
  static constexpr char kRefreshProgressLabel[] = "RefreshProgressLabel";
  // Each hub character picks its dialogue again from the saved progress, without speaking.
  void RefreshTalkers() const;
  // Invoked by name by the dialogue when the object starts moving.
  void HideFirstObjectB();
  static constexpr char kHideFirstObjectB[] = "HideFirstObjectB";

  // Leaving the hub for a scene, from the menus.
  void ExitStage(int scene);
  // Leaving the hub for exitTarget, from the exit panel or the interact action.
  void ExitStageFromPanel();
  // The load of the exit's scene, invoked by name some seconds into the exit.
  void LoadExitScene();
  static constexpr char kLoadExitScene[] = "LoadExitScene";

  // The hub's scripted moments, each started by its name.
  Coroutine FirstVisitRoutine();
  static constexpr char kFirstVisitRoutine[] = "FirstVisitRoutine";
  Coroutine StageSwitchRoutine(int newStage);
  static constexpr char kStageSwitchRoutine[] = "StageSwitchRoutine";
  Coroutine HelpCharacterRoutine();
  static constexpr char kHelpCharacterRoutine[] = "HelpCharacterRoutine";
  Coroutine GrowRevealRoutine();
  static constexpr char kGrowRevealRoutine[] = "GrowRevealRoutine";
  Coroutine CharacterAnimRoutine();
  static constexpr char kCharacterAnimRoutine[] = "CharacterAnimRoutine";

 private:
  static constexpr float kStartFadeSeconds = 2.0f;
  static constexpr int kLastBossStage = 5;

  // The text key of the localized label under the object.
  void SetTextKey(GameObject& object, std::string_view key) const;
  // A component the set-up needs on or under an object it is given. A missing one is one error, and only
  // the step that needs it is skipped: the rest of the set-up still runs.
  template <class T>
  Ref<T> Needed(Ref<T> found, const GameObject& object) const {
    if (!found) ReportMissing(object, typeid(T));
    return found;
  }
  void ReportMissing(const GameObject& object, const std::type_info& type) const;
  void HideTakenPickups();
  void ApplyEnvironment();
  void ApplyCharacters();
  void ApplyColliders();
  void ApplyMarker();
  void ApplyStage1();
  void ApplyStage3();
  void ApplyStage4();
};

}  // namespace vg
