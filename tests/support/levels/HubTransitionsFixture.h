#pragma once

#include <functional>
#include <string>
#include <vector>

#include "levels/hub/HubTexts.h"
#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "player/PlayerOrbitCamera.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"
#include "support/player/HubFixture.h"

namespace vg::test {

// The hub as HubTest builds it, with what the director's exits, stage changes and routines touch on top:
// the character tagged as the player, the orbit camera on the main camera, animators that hold the state
// integer on the characters, the host and the growing object (which has the grown state), the sound
// sets of the first character and of the creature, the level-end clip and a loading scene to go to.
class HubTransitionsTest : public HubTest {
 protected:
  static constexpr Vector3 kCameraAt{0.0f, 3.0f, -7.0f};
  // Frames of 1/64 s, whose sums stay exact.
  static constexpr float kStep = 1.0f / 64.0f;

  HubRig EnterHub(const HubOptions& options = {}, const std::function<void(HubRig&)>& extra = {}) {
    engine().RegisterSceneBuilder(GameScenes::kLoading, [] { GameObject::Create("Loading"); });
    return Enter(options, [&](HubRig& rig) {
      rig.character->SetTag(std::string(kPlayerTag));
      hub.camera->transform().SetPosition(kCameraAt);
      orbit = hub.camera->gameObject().AddComponent<PlayerOrbitCamera>();
      for (const Ref<GameObject>& npc : hub.npcs)
        npc->GetComponent<Animator>()->SetRuntimeAnimatorController(HubRig::Controller());
      hub.hostAnimator->SetRuntimeAnimatorController(HubRig::Controller());
      hub.growAnimator->SetRuntimeAnimatorController(
          HubRig::Controller({"Small", std::string(HubTexts::kGrownState)}));
      hub.npcs[0]->AddComponent<SoundSet>()->clip11 = {AudioClip::Create("Helped", 1.0f)};
      hub.creature->gameObject().AddComponent<SoundSet>()->clip03 = {AudioClip::Create("Creature", 1.0f)};
      audio.manager->levelEndClip = AudioClip::Create("LevelEnd", 1.0f);
      if (extra) extra(rig);
    });
  }

  static int StateOf(const Ref<GameObject>& object) {
    return object->GetComponent<Animator>()->GetInteger("AnimStateParameter");
  }
  std::vector<int> ShownStages() const { return hub.ActiveRoots(); }
  ScreenFadeOverlay& Fade() const { return *hub.fade; }

  // That many seconds in frames of kStep; After adds one frame, in which what is due then has happened.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 64.0f + 0.5f), kStep); }
  void After(float seconds) {
    Seconds(seconds);
    Frame(kStep);
  }

  Ref<PlayerOrbitCamera> orbit;
};

}  // namespace vg::test
