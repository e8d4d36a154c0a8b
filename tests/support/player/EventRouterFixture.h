#pragma once

#include <functional>

#include "levels/CheckpointRespawn.h"
#include "levels/StageTransition.h"
#include "platform/audio/AudioClip.h"
#include "player/PlayerEventRouter.h"
#include "services/AchievementTracker.h"
#include "services/SoundSet.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {

// The player with its event router on the model, and the scene's holders of what the events reach: the
// stage transition with its (hidden) reward object, the story controller with a guide whose clip list
// holds "guide 0" and "guide 1", and the achievements.
class EventRouterTest : public PlayerTest {
 protected:
  PlayerRig EnterWithRouter(int scene, const std::function<void(PlayerRig&)>& extra = {}) {
    return Enter({.scene = scene}, [&](PlayerRig& rig) {
      router = rig.model->AddComponent<PlayerEventRouter>();
      GameObject::Create("Achievements")->AddComponent<AchievementTracker>();
      stage = GameObject::Create("Stage")->AddComponent<StageTransition>();
      reward = GameObject::Create("Reward");
      stage->lightObject = reward;
      story = GameObject::Create("Story")->AddComponent<CheckpointRespawn>();
      story->guide = GameObject::Create("Guide");
      SoundSet& guideSounds = *story->guide->AddComponent<SoundSet>();
      for (const char* name : {"guide 0", "guide 1"}) guideSounds.clipList.push_back(Clip(name));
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
