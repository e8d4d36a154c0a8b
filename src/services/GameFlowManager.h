#pragma once

#include <string_view>
#include <vector>

#include "platform/core/MonoBehaviour.h"
#include "platform/core/Vector3.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
class Boss;
class LevelRoom;
class PersistentSession;

// The per-scene state of a gameplay scene: its rooms, how the player is placed when the scene starts,
// the flags the other subsystems read, and the end of the level through the loading scene.
class GameFlowManager : public MonoBehaviour, public Singleton<GameFlowManager> {
 public:
  static void Reflect(ClassBuilder<GameFlowManager>& c);
  void Awake() override;
  void Start() override;

  std::vector<Ref<LevelRoom>> rooms;  // a room's number is its index
  int currentRoom = 0;
  int targetScene = 0;  // chosen by the last EndLevel
  bool controlEnabled = true;
  std::vector<Vector3> spawnPoints;  // indexed by the session's entry type
  bool roomsControlContents = true;
  bool levelCompleted = false;
  bool levelEnding = false;
  bool bossDefeated = false;

  // How the session enters this scene, as every reader of the entry type at the scene's start takes it.
  // A restart at the checkpoint counts only in the scene the checkpoint was saved in: after a restart
  // the level may have been finished toward another scene, which then starts at its beginning. An entry
  // type that names none of the spawn points starts at the beginning too.
  int EntryType(const PersistentSession& session, int scene) const;

  // Fades out and loads the loading scene 3 s later, which goes on to targetScene in its first room. The
  // entry type and hub room count only toward the hub.
  void EndLevel(int target, int entryType, int hubEntryRoom);
  void LoadNextScene();
  // Reached by this name, the one Reflect registers.
  static constexpr char kLoadNextScene[] = "LoadNextScene";
  void SetRoomActive(int room, bool active);
  // Also applies the stored detail option to the room's extras in the scenes that have detail.
  void SetRoomExtrasActive(int room, bool active);
  // Both of the above: the room's root and its extras, if it has any.
  void SetRoomAndExtrasActive(int room, bool active);
  // The first index of the room in rooms; -1 for an empty reference or a room the scene does not list.
  int IndexOfRoom(const Ref<LevelRoom>& room) const;
  // Scene 6 after the boss of scene 7 is beaten is played without the rooms' contents.
  void ApplyBossClearedScene();
  // Prepares the scene's boss fight, or the arena as a cleared stage leaves it when the boss was beaten
  // before or the scene is no boss scene. A second call repeats the same changes.
  void SetupBossArena();
  // Shows the subtitle that introduces the scene's boss, with its sound.
  void ShowBossIntroSubtitle();
  // Reached by this name, the one Reflect registers.
  static constexpr char kShowBossIntroSubtitle[] = "ShowBossIntroSubtitle";

 private:
  // The player's model turned to face right, at once.
  static void FaceModelRight();
  // The model faces as it was made, at once, without a turn.
  static void ResetModelTurn();
  static void ReadyPlayer();
  // The room, or none with a warning when the number names no room.
  Ref<LevelRoom> RoomAt(int room, std::string_view operation) const;
  void FadeIn(int scene);
  void ApplyLayerRules(int scene);
  void PrepareBoss();
  static bool EnteredAsTarget(int scene);
  // An entry type past the spawn list; without spawn points no entry type is.
  bool NamesNoSpawnPoint(int entryType) const;
  // At the saved checkpoint or at the spawn point of the session's entry type.
  void PlacePlayer(int scene);
  void PlaceAtCheckpoint();
  void PlaceAtSpawn(int entryType, int scene);
  void ApplyRoomWindow();
  void SaveAtStart(int scene);
  void SetUpFight(Boss& boss);
  void SetUpClearedArena(Boss& boss);
  void IntroduceBossLater();
};

}  // namespace vg
