#pragma once

#include <functional>

#include "dialogue/DialogueSequencer.h"
#include "services/GameFlowManager.h"
#include "services/InputBindingsManager.h"
#include "support/GameTest.h"
#include "support/player/PlayerRig.h"
#include "support/services/AudioRig.h"

namespace vg::test {

// A side-view scene with the player rig and the managers the player's components use: the game flow
// (no rooms), the sound manager with two one-shot and two loop sources, and the dialogue sequencer.
class PlayerTest : public GameTest {
 protected:
  // A binary fraction, so that a real second is exactly 64 frames.
  static constexpr float kStep = 1.0f / 64.0f;
  static constexpr int kFramesPerSecond = 64;

  // Loads options.scene with the rig and whatever `extra` adds, then runs its first frame, so that
  // every component's start has run.
  PlayerRig Enter(const PlayerRigOptions& options = {}, const std::function<void(PlayerRig&)>& extra = {}) {
    PlayerRig rig;
    LoadScene(options.scene, [&] {
      flow = GameObject::Create("GameFlow")->AddComponent<GameFlowManager>();
      audio = AudioRig::Build();
      dialogue = GameObject::Create("Dialogue")->AddComponent<DialogueSequencer>();
      rig = PlayerRig::Build(options);
      if (extra) extra(rig);
    });
    Frame(kStep);
    return rig;
  }

  // As Enter, with the player in play: the input manager, actions on, standing on the ground. The
  // controller's own frame is off, so that the movement flags a case sets stay as set.
  PlayerRig EnterInPlay(const PlayerRigOptions& options = {},
                        const std::function<void(PlayerRig&)>& extra = {}) {
    PlayerRig rig = Enter(options, [&](PlayerRig& built) {
      GameObject::Create("Bindings")->AddComponent<InputBindingsManager>();
      if (extra) extra(built);
    });
    rig.controller->SetEnabled(false);
    rig.controller->surfaceContact = true;
    rig.actions->actionsEnabled = true;
    return rig;
  }

  void Seconds(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond), kStep); }

  Ref<GameFlowManager> flow;
  AudioRig audio;
  Ref<DialogueSequencer> dialogue;
};

}  // namespace vg::test
