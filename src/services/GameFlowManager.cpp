#include "services/GameFlowManager.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "dialogue/DialogueSequencer.h"
#include "levels/hub/LevelRoom.h"
#include "menus/OptionsMenu.h"
#include "platform/animation/Animator.h"
#include "platform/core/Core.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"

namespace vg {
namespace {

// A collision rule between two layers: what it is in every scene but the listed ones, where it is the
// opposite. Every rule is set in every scene, so none carries over from the scene before.
struct LayerRule {
  int layerA;
  int layerB;
  bool ignore;
  std::array<int, 2> otherScenes;
};
constexpr int kNoScene = -1;
constexpr std::array<LayerRule, 6> kLayerRules{{
    {8, 9, false, {kNoScene, kNoScene}},
    {9, 17, true, {kNoScene, kNoScene}},
    {2, 11, true, {9, kNoScene}},
    {9, 11, true, {9, kNoScene}},
    {11, 15, false, {15, 21}},
    {9, 15, false, {15, 21}},
}};

// Scenes whose start is itself a checkpoint, saved as soon as they start: the opening begins a new game,
// and the boss scenes start right at their arena. The last boss's arena is left out because checkpoint
// saves are refused there until its boss is beaten.
constexpr std::array<int, 6> kStartSaveScenes{GameScenes::kOpening, 5, 7, 9, 11, 13};

// Scenes whose rooms carry optional detail behaviours under their extras.
constexpr std::array<int, 5> kDetailScenes{GameScenes::kTitle, GameScenes::kOpening, GameScenes::kFirstStage,
                                           4, GameScenes::kFirstEnding};

constexpr int kBossClearedScene = 6;
constexpr int kLateArenaBossKind = 2;
constexpr float kFadeSeconds = 2.0f;
constexpr float kLoadDelay = 3.0f;
// Hidden in scene 6 once the boss of scene 7 is beaten.
constexpr std::string_view kClearedSceneBlocker = "BossStageBlocker";

template <std::size_t N>
bool Contains(const std::array<int, N>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }
// The stages place the player as it enters them; the performance keeps it where its scene puts it.
bool PlacesPlayer(int scene) { return scene >= GameScenes::kFirstStage && scene != GameScenes::kPerformance; }
// The finale starts its player in place; everywhere else it walks in.
bool WalksIn(int scene) { return scene != GameScenes::kFinale; }

// The follow camera behind the player, a little to the right and above.
void CameraBehindPlayer(const Vector3& player) {
  if (!FollowCamera::instance) return;
  FollowCamera::instance->transform().SetPosition(player +
                                                  Vector3(1.0f, 2.0f, -FollowCamera::instance->distance));
}

}  // namespace

void GameFlowManager::FaceModelRight() {
  const Ref<PlayerAnimation>& animation = PlayerAnimation::instance;
  if (animation && animation->animator) {
    animation->animator->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  }
}

void GameFlowManager::ResetModelTurn() {
  const Ref<PlayerActionLogic>& actions = PlayerActionLogic::instance;
  if (!actions) return;
  actions->modelTargetRotation = Quaternion::identity();
  if (actions->model) actions->model->SetLocalRotation(Quaternion::identity());
}

// Actions back on and the model straight, after a placement that does not walk in.
void GameFlowManager::ReadyPlayer() {
  if (!PlayerActionLogic::instance) return;
  PlayerActionLogic::instance->SetActionsEnabled(true);
  ResetModelTurn();
}

void GameFlowManager::Reflect(ClassBuilder<GameFlowManager>& c) {
  c.Field("rooms", &GameFlowManager::rooms);
  c.Field("currentRoom", &GameFlowManager::currentRoom);
  c.Field("targetScene", &GameFlowManager::targetScene);
  c.Field("controlEnabled", &GameFlowManager::controlEnabled);
  c.Field("spawnPoints", &GameFlowManager::spawnPoints);
  c.Field("roomsControlContents", &GameFlowManager::roomsControlContents);
  c.Field("levelCompleted", &GameFlowManager::levelCompleted);
  c.Field("levelEnding", &GameFlowManager::levelEnding);
  c.Field("bossDefeated", &GameFlowManager::bossDefeated);
  c.Method(kLoadNextScene, &GameFlowManager::LoadNextScene);
  c.Method(kShowBossIntroSubtitle, &GameFlowManager::ShowBossIntroSubtitle);
  RegisterInstance(c);
}

void GameFlowManager::Awake() {
  BecomeInstance();
  Physics::SetGravity(Vector3(0.0f, -25.0f, 0.0f));
  if (PersistentSession::instance) currentRoom = std::max(PersistentSession::instance->entryRoom, 0);
  Time::SetTimeScale(1.0f);
}

void GameFlowManager::Start() {
  const int scene = ActiveScene();
  controlEnabled = true;
  ApplyBossClearedScene();
  FadeIn(scene);
  for (const Ref<LevelRoom>& room : rooms) {
    if (room) room->gameObject().SetActive(true);
  }
  ApplyLayerRules(scene);
  PrepareBoss();
  // Otherwise the player and the rooms stay as the scene has them.
  if (EnteredAsTarget(scene)) {
    PlacePlayer(scene);
    ApplyRoomWindow();
  }
  SaveAtStart(scene);
}

void GameFlowManager::FadeIn(int scene) {
  if (scene <= 0) return;
  const Ref<Camera> camera = Camera::main();
  if (!camera) return;
  const Ref<ScreenFadeOverlay> overlay = camera->GetComponent<ScreenFadeOverlay>();
  if (!overlay) return;
  overlay->SetColor(Color::black());
  overlay->FadeTo(Color::clear(), kFadeSeconds);
}

void GameFlowManager::ApplyLayerRules(int scene) {
  for (const LayerRule& rule : kLayerRules) {
    const bool other = Contains(rule.otherScenes, scene);
    Physics::IgnoreLayerCollision(rule.layerA, rule.layerB, other ? !rule.ignore : rule.ignore);
  }
}

void GameFlowManager::PrepareBoss() {
  if (!Boss::instance) return;
  if (Boss::instance->kind != kLateArenaBossKind) {
    SetupBossArena();
    return;
  }
  ReadyPlayer();
  // Otherwise the arena is set up when the player reaches it.
  if (SaveManager::current.bossStageCleared4) SetupBossArena();
}

// Reached through the loading scene with itself as the target, in a scene that places the player.
bool GameFlowManager::EnteredAsTarget(int scene) {
  const Ref<PersistentSession>& session = PersistentSession::instance;
  return PlacesPlayer(scene) && session && session->targetScene == scene;
}

int GameFlowManager::EntryType(const PersistentSession& session, int scene) const {
  if (session.entryType == PersistentSession::kEntryAtCheckpoint) {
    return SaveManager::current.checkpointScene == scene ? PersistentSession::kEntryAtCheckpoint : 0;
  }
  return NamesNoSpawnPoint(session.entryType) ? 0 : session.entryType;
}

bool GameFlowManager::NamesNoSpawnPoint(int entryType) const {
  return !spawnPoints.empty() && !InRange(spawnPoints, entryType);
}

void GameFlowManager::PlacePlayer(int scene) {
  const PersistentSession& session = *PersistentSession::instance;
  const int entryType = EntryType(session, scene);
  if (session.entryType != PersistentSession::kEntryAtCheckpoint && NamesNoSpawnPoint(session.entryType)) {
    // Left in place, the player would keep its actions off for the whole scene.
    Debug::LogWarning(fmt::format("GameFlowManager: entry type {} names no spawn point (the scene has {}); "
                                  "the player starts at the level's beginning",
                                  session.entryType, spawnPoints.size()),
                      this);
  }
  if (entryType == PersistentSession::kEntryAtCheckpoint) {
    if (!Boss::instance) PlaceAtCheckpoint();
  } else {
    PlaceAtSpawn(entryType, scene);
  }
}

void GameFlowManager::PlaceAtCheckpoint() {
  const Ref<Transform> player = PlayerController::InstanceTransform();
  if (!player) return;
  const Vector3 position(SaveManager::current.checkpointX, SaveManager::current.checkpointY, 0.0f);
  player->SetPosition(position);
  RunTrace::Note("player",
                 fmt::format("at the checkpoint ({:g}, {:g}, {:g})", position.x, position.y, position.z));
  CameraBehindPlayer(position);
  ReadyPlayer();
}

void GameFlowManager::PlaceAtSpawn(int entryType, int scene) {
  const Ref<Transform> player = PlayerController::InstanceTransform();
  // Without spawn points the player starts where the scene has it; the rest of the entry still holds.
  if (InRange(spawnPoints, entryType)) {
    const Vector3 spawn = spawnPoints[static_cast<std::size_t>(entryType)];
    if (player) {
      player->SetPosition(spawn);
      RunTrace::Note("player", fmt::format("at spawn point {} ({:g}, {:g}, {:g})", entryType, spawn.x,
                                           spawn.y, spawn.z));
    }
  }
  if (entryType != 0) {
    ReadyPlayer();
    if (player) CameraBehindPlayer(player->position());
    return;
  }
  // The level's beginning: the camera waits ahead while the player walks in by itself.
  if (Boss::instance || !PlayerActionLogic::instance) return;
  const Ref<FollowCamera>& camera = FollowCamera::instance;
  if (camera && !spawnPoints.empty()) {
    const Vector3& start = spawnPoints.front();
    camera->SetEnabled(false);
    camera->transform().SetPosition(Vector3(start.x + 10.0f, start.y + 2.0f, -camera->distance));
  }
  FaceModelRight();
  if (WalksIn(scene)) PlayerActionLogic::instance->walkIn = true;
}

// Only the current room and its neighbours stay on.
void GameFlowManager::ApplyRoomWindow() {
  if (!rooms.empty() && !InRange(rooms, currentRoom)) {
    Debug::LogWarning(fmt::format("GameFlowManager: current room {} is not one of the scene's {} rooms; "
                                  "the rooms stay as the scene has them",
                                  currentRoom, rooms.size()),
                      this);
    return;
  }
  for (int i = 0; i < static_cast<int>(rooms.size()); ++i) {
    const Ref<LevelRoom> room = rooms[static_cast<std::size_t>(i)];
    if (!room) continue;
    const bool on = i >= currentRoom - 1 && i <= currentRoom + 1;
    SetRoomAndExtrasActive(i, on);
    if (roomsControlContents) room->SetContentsActive(on);
  }
}

void GameFlowManager::SaveAtStart(int scene) {
  if (!Contains(kStartSaveScenes, scene)) return;
  const Ref<Transform> player = PlayerController::InstanceTransform();
  if (!player) return;
  SaveManager::SaveCheckpoint(0, player->position(), scene, currentRoom, true, false);
}

void GameFlowManager::EndLevel(int target, int entryType, int hubEntryRoom) {
  DialogueSequencer::instance->dialogueOpen = false;
  levelEnding = true;
  targetScene = target;
  RunTrace::Note("level", fmt::format("ends; next scene {}", target));
  if (PersistentSession::instance) {
    // As the hub's own exits do: a room of the checkpoint restarted from belongs to this level only.
    PersistentSession::instance->entryRoom = 0;
    if (target == GameScenes::kHub) {
      PersistentSession::instance->entryType = entryType;
      PersistentSession::instance->hubEntryRoom = hubEntryRoom;
    }
  }
  if (PlayerAnimation::instance && !PlayerAnimation::instance->isDead)
    PlayerAnimation::instance->ReturnToIdle();
  HudMenuManager::instance->ShowPanel(HudMenuManager::kStatusPanel, false, 1);
  AudioManager::instance->StartCoroutine(AudioManager::kFadeRoutine, 0);
  AudioManager::instance->StartCoroutine(AudioManager::kFadeRoutine, 1);
  AudioManager::instance->PlaySfx(AudioManager::instance->levelEndClip);
  Camera::main()->GetComponent<ScreenFadeOverlay>()->FadeTo(Color::black(), kFadeSeconds);
  Invoke(kLoadNextScene, kLoadDelay);
}

void GameFlowManager::LoadNextScene() {
  if (PersistentSession::instance) {
    PersistentSession::instance->loadMode = PersistentSession::kLoadTarget;
    PersistentSession::instance->targetScene = targetScene;
  }
  SceneManager::LoadScene(GameScenes::kLoading);
}

Ref<LevelRoom> GameFlowManager::RoomAt(int room, std::string_view operation) const {
  if (InRange(rooms, room)) return rooms[static_cast<std::size_t>(room)];
  Debug::LogWarning(
      fmt::format("GameFlowManager.{}: no room {} (the scene has {})", operation, room, rooms.size()), this);
  return {};
}

void GameFlowManager::SetRoomActive(int room, bool active) {
  const Ref<LevelRoom> entry = RoomAt(room, "SetRoomActive");
  if (entry && entry->root) entry->root->SetActive(active);
}

void GameFlowManager::SetRoomExtrasActive(int room, bool active) {
  const Ref<LevelRoom> entry = RoomAt(room, "SetRoomExtrasActive");
  if (!entry || !entry->extras) return;
  entry->extras->SetActive(active);
  if (!Contains(kDetailScenes, ActiveScene()) || !HudMenuManager::instance) return;
  const Ref<OptionsMenu> options = HudMenuManager::instance->GetComponent<OptionsMenu>();
  if (!options) return;
  const bool detail = SaveManager::GetPrefInt(OptionsMenu::kDetailKey) != 0;
  options->SetToggle(room, detail && active);
}

void GameFlowManager::SetRoomAndExtrasActive(int room, bool active) {
  SetRoomActive(room, active);
  SetRoomExtrasActive(room, active);
}

int GameFlowManager::IndexOfRoom(const Ref<LevelRoom>& room) const {
  if (!room) return -1;
  const auto found = std::find(rooms.begin(), rooms.end(), room);
  return found == rooms.end() ? -1 : static_cast<int>(found - rooms.begin());
}

void GameFlowManager::ApplyBossClearedScene() {
  if (ActiveScene() != kBossClearedScene || !SaveManager::current.bossStageCleared2) return;
  roomsControlContents = false;
  for (const Ref<LevelRoom>& room : rooms) {
    if (room && room->contentRoot) room->contentRoot->SetActive(false);
  }
  if (const Ref<GameObject> blocker = GameObject::Find(kClearedSceneBlocker)) blocker->SetActive(false);
}

}  // namespace vg
