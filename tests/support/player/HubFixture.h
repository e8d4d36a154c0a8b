#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "dialogue/DialogueSequencer.h"
#include "levels/hub/LevelDirector.h"
#include "platform/core/Time.h"
#include "services/GameScenes.h"
#include "services/InputBindingsManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"
#include "support/levels/HubDirectorRig.h"
#include "support/player/HubRig.h"
#include "support/services/AudioRig.h"
#include "world/GroundSurface.h"

namespace vg::test {

// What differs between the tests that use the hub character.
struct HubOptions {
  bool session = true;                 // the persistent session that carries the entry type
  int stage = 0;                       // the session's hub entry room, which the director takes as its stage
  std::optional<int> sceneStage = {};  // the director's own stage in the scene; none: `stage`
  int entryType = 0;
  int groundGroup = 1;                 // the clip group of the ground under the spawn points
  Vector3 position{0.0f, 0.0f, 0.0f};  // before the director places it
  bool introSeen = true;               // else the director starts the first visit
};

// One way the character's control gates stand: one of them closed, or all open.
struct HubGate {
  const char* name;
  float timeScale = 1.0f;
  bool rigControl = true;
  bool directorControl = true;
  bool rigEnabled = true;
  bool open = false;
};
inline constexpr HubGate kHubGates[] = {
    {.name = "paused", .timeScale = 0.0001f},
    {.name = "rig control off", .rigControl = false},
    {.name = "director control off", .directorControl = false},
    {.name = "rig disabled", .rigEnabled = false},
    {.name = "all open", .open = true},
};

// The hub scene with the character on flat ground (top at height 0), the director with everything it
// is given (HubDirectorRig: seven spawn points per stage, stage s, entry i at (i, 0, s)), the input
// bindings, the dialogue and the sound manager; one physics step a frame.
class HubTest : public GameTest {
 protected:
  static constexpr int kFramesPerSecond = 50;  // at kDt
  static constexpr int kSpawnsPerStage = HubDirectorRig::kSpawnsPerStage;

  static Vector3 Spawn(int stage, int entry) { return HubDirectorRig::Spawn(stage, entry); }

  // Loads the hub with the rig and whatever `extra` adds, then runs its first frame.
  HubRig Enter(const HubOptions& options = {}, const std::function<void(HubRig&)>& extra = {}) {
    HubRig rig;
    // The session outlives scene loads: each entry starts without the last one's.
    if (PersistentSession::instance)
      Object::DestroyImmediate(Ref<GameObject>(&PersistentSession::instance->gameObject()));
    session = {};
    // Once the first visit is over, the director saves on entry and leaves the control on.
    SaveManager::current.hubIntroState = options.introSeen ? 1 : 0;
    LoadScene(GameScenes::kHub, [&] {
      if (options.session) {
        session = GameObject::Create("Session")->AddComponent<PersistentSession>();
        session->hubEntryRoom = options.stage;
        session->entryType = options.entryType;
      }
      hub = HubDirectorRig::Build(options.sceneStage.value_or(options.stage));
      director = hub.director;
      bindings = GameObject::Create("Bindings")->AddComponent<InputBindingsManager>();
      dialogue = GameObject::Create("Dialogue")->AddComponent<DialogueSequencer>();
      audio = AudioRig::Build(6);
      ground = HubRig::Ground("Ground", Vector3::zero(), 0.0f);
      ground->gameObject().AddComponent<GroundSurface>()->clipGroup = options.groundGroup;
      rig = HubRig::Build(options.position);
      if (extra) extra(rig);
    });
    Frame();
    return rig;
  }

  // Puts the character there, at rest (the director has placed it at its spawn point on entry).
  static void Place(const HubRig& rig, const Vector3& position) {
    rig.motor->SetPosition(position);
    rig.motor->BaseVelocity = Vector3::zero();
  }

  // Sets the gates as the case has them; the test puts the time scale back.
  void SetGate(const HubRig& rig, const HubGate& gate) {
    Time::SetTimeScale(gate.timeScale);
    rig.rig->controlEnabled = gate.rigControl;
    director->controlEnabled = gate.directorControl;
    rig.rig->SetEnabled(gate.rigEnabled);
  }

  // A control of a scripted controller, attached on first use, held at the value.
  void Stick(input::InputControlType control, float value) {
    if (!pad) pad = input().AttachController("Pad");
    input().Press(pad, control, value);
  }

  // Frames with the inputs the feeder hands over: the move axes and an unturned camera.
  void Drive(const HubRig& rig, int frames) {
    for (int i = 0; i < frames; ++i) {
      const GameInputActions& a = bindings->actions;
      rig.logic->SetInputs({.MoveAxisForward = a.moveY.Value(),
                            .MoveAxisRight = a.moveX.Value(),
                            .CameraRotation = Quaternion::identity(),
                            .JumpDown = a.jump.IsPressed()});
      Frame();
    }
  }

  Ref<PersistentSession> session;
  HubDirectorRig hub;
  Ref<LevelDirector> director;
  Ref<InputBindingsManager> bindings;
  Ref<DialogueSequencer> dialogue;
  AudioRig audio;
  Ref<BoxCollider> ground;
  input::InputDevicePtr pad;
};

}  // namespace vg::test
