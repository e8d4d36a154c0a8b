#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogue/NpcTalker.h"
#include "enemies/FleeingCreatureAI.h"
#include "levels/hub/LevelDirector.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "player/PlayerOrbitCamera.h"
#include "services/GameScenes.h"
#include "services/GameTags.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"
#include "support/player/HubFixture.h"
#include "support/services/HudRig.h"

namespace vg::test {

// The hub with what the director's exits, stage changes and routines touch: the HUD, the main camera
// with its fade and orbit camera, a root per stage (only the entry stage's shown), the six characters
// (the first with its sound set), the character tagged as the player, the stage-1 creature and growing object, the stage-4 actor and the
// animated object, the level-end clip and a loading scene to go to.
class HubTransitionsTest : public HubTest {
 protected:
  static constexpr char kGrownState[] = "Grown";

  HubRig EnterHub(const HubOptions& options = {}, const std::function<void(HubRig&)>& extra = {}) {
    engine().RegisterSceneBuilder(GameScenes::kLoading, [] { GameObject::Create("Loading"); });
    roots.clear();
    npcs.clear();
    return Enter(options, [&](HubRig& rig) {
      rig.character->SetTag(std::string(kPlayerTag));
      hud = HudRig::Build();
      const Ref<GameObject> view = GameObject::Create("Main Camera");
      view->SetTag("MainCamera");
      view->transform().SetPosition(kCameraAt);
      camera = view->AddComponent<Camera>();
      fade = view->AddComponent<ScreenFadeOverlay>();
      orbit = view->AddComponent<PlayerOrbitCamera>();
      for (int s = 0; s < LevelDirector::kStageCount; ++s) {
        roots.push_back(GameObject::Create("Stage " + std::to_string(s)));
        roots.back()->SetActive(s == options.stage);
      }
      director->stageRoots = roots;
      for (int k = 0; k < LevelDirector::kHubCharacters; ++k) {
        const Ref<GameObject> npc = Animated("Character " + std::to_string(k));
        npc->AddComponent<NpcTalker>()->animator = npc->GetComponent<Animator>();
        npcs.push_back(npc);
      }
      npcs[0]->AddComponent<SoundSet>()->clip11 = {AudioClip::Create("Helped", 1.0f)};
      director->npcs = npcs;
      const Ref<GameObject> creature = GameObject::Create("Creature");
      creature->AddComponent<SoundSet>()->clip03 = {AudioClip::Create("Creature", 1.0f)};
      director->creature = creature->AddComponent<FleeingCreatureAI>();
      grow = Animated("Grow", {"Small", kGrownState});
      grow->AddComponent<BoxCollider>()->SetEnabled(false);
      director->growObject = Ref<Transform>(&grow->transform());
      director->animObject = GameObject::Create("AnimObject");
      director->animObject->SetActive(false);
      director->stageObjectsB = {GameObject::Create("Traveller"), Animated("Host")};
      audio.manager->levelEndClip = AudioClip::Create("LevelEnd", 1.0f);
      if (extra) extra(rig);
    });
  }

  // An object with an animator that holds the state integer and the named states.
  static Ref<GameObject> Animated(const std::string& name, const std::vector<std::string>& states = {"Any"}) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->AddComponent<Animator>()->SetRuntimeAnimatorController(HubRig::Controller(states));
    return object;
  }
  static int StateOf(const Ref<GameObject>& object) { return object->GetComponent<Animator>()->GetInteger("AnimStateParameter"); }

  // The stages whose roots are shown.
  std::vector<int> ShownStages() const {
    std::vector<int> shown;
    for (int s = 0; s < LevelDirector::kStageCount; ++s) {
      if (roots[static_cast<std::size_t>(s)]->activeSelf()) shown.push_back(s);
    }
    return shown;
  }
  // Frames of 1/64 s, whose sums stay exact, for that many seconds; then one more frame, in which what is
  // due at that moment has happened.
  static constexpr float kStep = 1.0f / 64.0f;
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 64.0f + 0.5f), kStep); }
  void After(float seconds) {
    Seconds(seconds);
    Frame(kStep);
  }

  static constexpr Vector3 kCameraAt{0.0f, 3.0f, -7.0f};

  HudRig hud;
  Ref<Camera> camera;
  Ref<ScreenFadeOverlay> fade;
  Ref<PlayerOrbitCamera> orbit;
  std::vector<Ref<GameObject>> roots;
  std::vector<Ref<GameObject>> npcs;
  Ref<GameObject> grow;
};

}  // namespace vg::test
