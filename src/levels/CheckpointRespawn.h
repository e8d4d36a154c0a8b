#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "services/AchievementIds.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Camera;
class Collider;
class GameObject;
class NpcTalker;
class Transform;

// Stage 3's story controller. It arranges the stage's story objects from the save record (as the stage
// starts and whenever the dialogue, the player's events or an enemy's reset ask), ends the enemy
// encounter when the follow camera's pan back from the enemy reaches the player in room 4, and plays
// six numbered scripted events, started by name with the event number:
//   0  the talking character (B) reacts to the player by story progress
//   1  the encounter enemy, struck from behind, turns around
//   2  the respawn: fade out, the player back at the stage's respawn point, rooms reset, save, fade in
//   3  the encounter enemy is revealed by a camera pan (the camera pans back and calls Respawn)
//   4  the two-camera shot of the second character (A)
//   5  character A turns and walks on
// Every save here names scene 3. Fields are in the order the scene knows them; all but mainCamera
// (taken at Start) are settings.
//
// Other parts of the game name some members differently; these are the same members:
//   ScriptedSequence, PlayScriptedEvent, PlaySequence   RunEvent (kRunEventRoutine)
//   speakerA                                             characterA
//   speakerB, guide                                      characterB
//   zoneHolder                                           earlyProgressObject
//   blockingCollider                                     progressTenCollider
//   StateHeld (the enemy's state in events 1 and 3)      kRunEventRoutine
// Of its neighbours it uses TalkKeyHolder as NpcConversation (talkKey is its key),
// PlayerActionLogic.isHolding as isDrawingEnergy and DropHeldObject as StopEnergyDraw, and
// AudioManager.ChangeMusicRoutine as CrossfadeMusic; of the record, encounterDone is respawnFlag,
// equipmentHandedOver dialogueFlag1, hubProgress0 stageCompleted3 and the scene-15 boss flag
// bossStageCleared6.
class CheckpointRespawn : public MonoBehaviour, public Singleton<CheckpointRespawn> {
 public:
  static void Reflect(ClassBuilder<CheckpointRespawn>& c);
  void Awake() override;
  void Start() override;

  // Shows, hides and moves the story objects by the saved progress, the encounter's end and the stage's
  // exit flag. It only hides and moves what the flags ask for: nothing comes back when a flag is clear.
  void RefreshProgressObjects();
  // The encounter's end: control and actions back, the enemy gone, the end saved with a checkpoint, the
  // achievement, the stage's music again, the objects refreshed, and the player and the enemies'
  // layers colliding again.
  void Respawn();
  // One scripted event; a number outside 0 to 5 does nothing.
  Coroutine RunEvent(int kind);
  // The name RunEvent is started by, and at once the state text events 1 and 3 give the enemy.
  static constexpr char kRunEventRoutine[] = "RunEvent";

  Ref<Camera> cutsceneCameraA;  // event 4's first camera; the event takes it off its parent
  Ref<Camera> mainCamera;       // taken at Start
  Ref<Camera> cutsceneCameraB;  // event 4's second camera, which glides toward the player
  Ref<NpcTalker> characterA;    // the character of events 4 and 5
  Ref<Collider> shotEndCollider;     // enabled as event 4 ends
  Ref<Collider> pickupGateCollider;  // after the encounter: enabled while no pickup is collected
  Ref<GameObject> flagHiddenObject;  // hidden once the stage's exit has been reached
  Ref<NpcTalker> characterB;         // the talking character of events 0 and 2
  Ref<GameObject> earlyProgressObject;  // present up to story progress 6
  // After the encounter its first child stands at kAftermathPosition and its second is hidden.
  Ref<GameObject> aftermathObject;
  // The encounter enemy; its object also carries the enemy's EnemyAI and SoundSet.
  Ref<Transform> encounterEnemy;
  std::int64_t reservedValueA = 0;  // stored with the scene, read by nothing
  std::int64_t reservedValueB = 0;  // stored with the scene, read by nothing
  Ref<Collider> aftermathCollider;    // disabled after the encounter
  Ref<Collider> progressTenCollider;  // enabled exactly while the story progress is 10
  // The object whose sound set's first listed clip plays when the player's energy exercise is done.
  // None of the fields above is that object, so the scene names it here.
  Ref<GameObject> soundObject;

  // The conversation keys of the aftermath's character: with a pickup collected, and without.
  static constexpr std::string_view kAftermathKeyWithPickup = "C069.1";
  static constexpr std::string_view kAftermathKeyWithoutPickup = "C067.1";
  // Event 0's subtitles: the prefix followed by the progress (6 to 99), or, once the boss of scene 15
  // is beaten, the one fixed key.
  static constexpr std::string_view kReactionSubtitlePrefix = "Subtitle.Stage3.Progress";
  static constexpr std::string_view kReactionAfterFinaleSubtitle = "Subtitle.Stage3.AfterFinale";
  static constexpr std::string_view kShotEndSubtitle = "Subtitle.Stage3.SecondCharacter";
  // The achievement for ending the encounter.
  static constexpr std::string_view kEncounterAchievement = kAchievementIds[11];

  static constexpr Vector3 kAftermathPosition{221.0f, 4.0f, 2.0f};
  static constexpr float kAftermathYaw = 180.0f;
  // The player and the enemies' layers, which do not collide while the enemy is revealed.
  static constexpr int kPlayerLayer = 8;
  static constexpr int kEnemyLayer = 9;
};

}  // namespace vg
