#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "dialogue/DialogueSequencer.h"
#include "levels/hub/LevelRoom.h"
#include "menus/OptionsMenu.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "player/PlayerActionLogic.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerController.h"
#include "services/AudioManager.h"
#include "services/GameFlowManager.h"
#include "services/HudMenuManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"
#include "support/GameTest.h"
#include "support/player/PlayerRig.h"
#include "support/services/AudioRig.h"
#include "support/services/HudRig.h"

namespace vg::test {

// What one test's level holds.
struct LevelOptions {
  int rooms = 4;
  int sceneRoom = 0;  // the current room the scene sets
  std::vector<Vector3> spawnPoints{{1.0f, 0.0f, 0.0f}, {40.0f, 3.0f, 0.0f}, {80.0f, 6.0f, 0.0f}};
  Vector3 playerStart{7.0f, 1.0f, 0.0f};
  std::optional<int> bossKind{};
  float cameraDistance = 7.0f;
  int inactiveRoom = -1;          // a room whose own object the scene leaves inactive
  int hiddenRoot = -1;            // a room whose root the scene leaves inactive
  std::function<void()> extra{};  // more objects of the scene
};

// A gameplay scene with every manager the flow uses: the player with its model, the main camera with
// the follow camera and the fade, the HUD with four panels and the options menu, the sound manager with
// one one-shot source, the dialogue sequencer, and rooms whose extras hold a "Detail" child with a light.
class GameFlowTest : public GameTest {
 protected:
  static constexpr float kFrame = 1.0f / 64.0f;
  // Where a player placed at `at` stands after the first frame of its walk-in (5 units per second).
  static constexpr Vector3 WalkedIn(Vector3 at) { return at + Vector3(5.0f * kFrame, 0.0f, 0.0f); }

  struct Level {
    Ref<GameFlowManager> flow;
    Ref<Transform> player;
    Ref<PlayerActionLogic> actions;
    Ref<Transform> model;
    Ref<FollowCamera> camera;
    Ref<ScreenFadeOverlay> overlay;
    Ref<HudMenuManager> hud;
    Ref<AudioSource> sfx;
    Ref<AudioClip> endClip;
    std::vector<Ref<LevelRoom>> rooms;
    std::vector<Ref<Light>> detailLights;
  };

  // The session of a run that came through the loading scene toward `scene`.
  Ref<PersistentSession> Session(int scene, int entryType, int entryRoom = 0) {
    Ref<PersistentSession> session = Spawn<PersistentSession>("Session");
    session->targetScene = scene;
    session->entryType = entryType;
    session->entryRoom = entryRoom;
    return session;
  }

  // Ends the run's session, so that the next case starts as a fresh run.
  void EndSession() {
    if (PersistentSession::instance) Object::Destroy(&PersistentSession::instance->gameObject());
    Frame();
  }

  // Loads the level as build index `scene` and runs its first frame.
  void Load(int scene, LevelOptions options = {}) {
    LoadScene(scene, [this, options] { Build(options); });
    Frame(kFrame);
  }

  bool RoomOn(int i) const { return level.rooms[static_cast<std::size_t>(i)]->root->activeSelf(); }
  bool ExtrasOn(int i) const { return level.rooms[static_cast<std::size_t>(i)]->extras->activeSelf(); }

  Level level;

  // Builds the level into the scene being loaded.
  void Build(const LevelOptions& options) {
    level = Level{};
    Ref<GameObject> flowObject = GameObject::Create("GameFlow");
    level.flow = flowObject->AddComponent<GameFlowManager>();
    level.flow->spawnPoints = options.spawnPoints;
    level.flow->currentRoom = options.sceneRoom;
    for (int i = 0; i < options.rooms; ++i) level.flow->rooms.push_back(BuildRoom(i));
    level.rooms = level.flow->rooms;
    if (options.inactiveRoom >= 0)
      level.rooms[static_cast<std::size_t>(options.inactiveRoom)]->gameObject().SetActive(false);
    if (options.hiddenRoot >= 0)
      level.rooms[static_cast<std::size_t>(options.hiddenRoot)]->root->SetActive(false);

    const PlayerRig player =
        PlayerRig::Build({.hud = false, .position = options.playerStart, .ground = false});
    player.model->transform().SetLocalRotation(Quaternion::Euler(0.0f, 270.0f, 0.0f));
    level.actions = player.actions;
    level.actions->modelTargetRotation = Quaternion::Euler(0.0f, 270.0f, 0.0f);
    level.player = &player.player->transform();
    level.model = &player.model->transform();

    Ref<GameObject> camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
    level.camera = camera->AddComponent<FollowCamera>();
    level.camera->distance = options.cameraDistance;
    level.overlay = camera->AddComponent<ScreenFadeOverlay>();

    level.hud = HudRig::Build().hud;
    level.hud->gameObject().AddComponent<OptionsMenu>();

    const AudioRig audio = AudioRig::Build(1, 0);
    audio.manager->levelEndClip = level.endClip = Object::New<AudioClip>(1.5f);
    level.sfx = audio.sfx[0];
    GameObject::Create("Dialogue")->AddComponent<DialogueSequencer>()->dialogueOpen = true;

    if (options.bossKind) GameObject::Create("Boss")->AddComponent<Boss>()->kind = *options.bossKind;
    if (options.extra) options.extra();
  }

 private:
  Ref<LevelRoom> BuildRoom(int i) {
    const std::string n = std::to_string(i);
    Ref<GameObject> object = GameObject::Create("Room " + n);
    Ref<LevelRoom> room = object->AddComponent<LevelRoom>();
    room->root = GameObject::Create("Root " + n);
    room->contentRoot = GameObject::Create("Contents " + n);
    room->extras = GameObject::Create("Extras " + n);
    GameObject::Create("Props")->transform().SetParent(&room->extras->transform(), false);
    Ref<GameObject> detail = GameObject::Create("Detail");
    detail->transform().SetParent(&room->extras->transform(), false);
    Ref<GameObject> lamp = GameObject::Create("Lamp");
    lamp->transform().SetParent(&detail->transform(), false);
    level.detailLights.push_back(lamp->AddComponent<Light>());
    return room;
  }
};

}  // namespace vg::test
