#pragma once

#include <functional>

#include "dialogue/NpcTalker.h"
#include "levels/CheckpointRespawn.h"
#include "levels/StageTransition.h"
#include "platform/audio/AudioClip.h"
#include "player/PlayerEventRouter.h"
#include "platform/render/Camera.h"
#include "services/AchievementTracker.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"
#include "support/levels/StoryRig.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {

// The player with its event router on the model, and the scene's holders of what the events reach: the
// stage transition with its (hidden) reward object, the story controller with the objects its refresh
// arranges and a guide whose clip list holds "guide 0" and "guide 1", the main camera with its fade (the
// story's respawn fades it), and the achievements.
class EventRouterTest : public PlayerTest {
 protected:
  PlayerRig EnterWithRouter(int scene, const std::function<void(PlayerRig&)>& extra = {}) {
    return Enter({.scene = scene}, [&](PlayerRig& rig) {
      router = rig.model->AddComponent<PlayerEventRouter>();
      GameObject::Create("Achievements")->AddComponent<AchievementTracker>();
      stage = GameObject::Create("Stage")->AddComponent<StageTransition>();
      reward = GameObject::Create("Reward");
      stage->lightObject = reward;
      story = StoryRig::Build().story;
      story->characterB = GameObject::Create("Guide")->AddComponent<NpcTalker>();
      SoundSet& guideSounds = *story->characterB->gameObject().AddComponent<SoundSet>();
      for (const char* name : {"guide 0", "guide 1"}) guideSounds.clipList.push_back(Clip(name));
      Ref<GameObject> camera = GameObject::Create("Main Camera");
      camera->SetTag("MainCamera");
      camera->AddComponent<Camera>();
      camera->AddComponent<ScreenFadeOverlay>();
      if (extra) extra(rig);
    });
  }

  static Ref<AudioClip> Clip(const char* name) {
    Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
    clip->SetName(name);
    return clip;
  }

  Ref<PlayerEventRouter> router;
  Ref<StageTransition> stage;
  Ref<GameObject> reward;
  Ref<CheckpointRespawn> story;
};

}  // namespace vg::test
