#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/InteractionPromptController.h"
#include "levels/LevelClearedEffect.h"
#include "levels/SaveFlagActivator.h"
#include "levels/StageTransition.h"
#include "platform/render/ParticleSystem.h"
#include "services/GameScenes.h"
#include "support/player/HubRig.h"
#include "support/services/ClipsPlayed.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

using ::testing::Contains;

Ref<GameObject> Under(const Ref<GameObject>& parent, const char* name) {
  Ref<GameObject> child = GameObject::Create(name);
  child->transform().SetParent(&parent->transform(), false);
  return child;
}

int FinishedHash() { return Animator::StringToHash(SaveFlagActivator::kFinishedState); }

// A reward object as the scenes place them: under a stand with a particle system of its own, with its
// animator (a still look and the finished one), a particle system and an interaction prompt below it;
// the stage transition whose clear pose it starts.
class RewardObjectsTest : public GameFlowTest {
 protected:
  struct Reward {
    Ref<LevelClearedEffect> effect;
    Ref<Animator> animator;
    Ref<ParticleSystem> own;
    Ref<ParticleSystem> stand;
    Ref<InteractionPromptController> prompt;
    Ref<StageTransition> clear;
  };

  // The scene-10 activator with its two looks, and a target whose child carries the interaction switch.
  struct Activator {
    Ref<SaveFlagActivator> activator;
    Ref<GameObject> before, after;
    Ref<Animator> animator;
    Ref<InteractionPromptController> interaction;
  };

  void LoadWithReward(int scene) {
    Load(scene, {.extra = [this] {
           const Ref<GameObject> stand = GameObject::Create("Stand");
           reward.stand = stand->AddComponent<ParticleSystem>();
           const Ref<GameObject> object = Under(stand, "Reward");
           reward.effect = object->AddComponent<LevelClearedEffect>();
           reward.effect->clearSound = Object::New<AudioClip>(0.5f);
           reward.effect->clearSound->SetName("clear");
           reward.animator = object->AddComponent<Animator>();
           reward.animator->SetRuntimeAnimatorController(
               HubRig::Controller({"Still", SaveFlagActivator::kFinishedState}));
           reward.own = Under(object, "Sparkle")->AddComponent<ParticleSystem>();
           reward.prompt = Under(object, "Prompt")->AddComponent<InteractionPromptController>();
           reward.clear = GameObject::Create("Clear")->AddComponent<StageTransition>();
         }});
    reward.stand->Play(false);
    reward.own->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  }

  void LoadWithActivator(int id) {
    Load(GameScenes::kFifthSideStage, {.extra = [this, id] {
           const Ref<GameObject> object = GameObject::Create("Activator");
           act.activator = object->AddComponent<SaveFlagActivator>();
           act.activator->activatorId = id;
           act.before = GameObject::Create("Before");
           act.after = GameObject::Create("After");
           act.after->transform().SetPosition(Vector3(12.0f, 3.0f, 0.0f));
           act.activator->objects = {act.before, act.after};
           const Ref<GameObject> target = GameObject::Create("Chest");
           act.animator = target->AddComponent<Animator>();
           act.animator->SetRuntimeAnimatorController(
               HubRig::Controller({"Still", SaveFlagActivator::kFinishedState}));
           act.interaction = Under(target, "Lid")->AddComponent<InteractionPromptController>();
           act.activator->target = target;
         }});
  }

  Reward reward;
  Activator act;
};

TEST_F(RewardObjectsTest, TheRewardStartsFinishedOrPosesByTheScenesItemFlag) {
  struct Case {
    const char* name;
    int scene;
    bool taken;
    bool finished = false;  // starts in its finished look, prompt off
    bool poses = false;     // event 1 starts the clear pose, stops the stand's particles, prompt off
  };
  const Case cases[] = {
      {.name = "scene 5 before its item", .scene = 5, .taken = false, .poses = true},
      {.name = "scene 5 after it", .scene = 5, .taken = true, .finished = true},
      {.name = "scene 6 before its item", .scene = 6, .taken = false, .poses = true},
      {.name = "scene 6 after it", .scene = 6, .taken = true, .finished = true},
      {.name = "scene 10 before its item", .scene = 10, .taken = false, .poses = true},
      {.name = "scene 10 after it", .scene = 10, .taken = true, .finished = true},
      {.name = "scene 24 before its item never poses", .scene = 24, .taken = false},
      {.name = "scene 24 after it", .scene = 24, .taken = true, .finished = true},
      {.name = "another scene, every flag set", .scene = 4, .taken = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = SaveData{};
    SaveData& record = SaveManager::current;
    record.eventFlag3 = c.taken && (c.scene == 5 || c.scene == 4);
    record.eventFlag4 = c.taken && (c.scene == 6 || c.scene == 4);
    record.eventFlag7 = c.taken && (c.scene == 10 || c.scene == 4);
    record.eventFlag5 = c.taken && (c.scene == 24 || c.scene == 4);
    LoadWithReward(c.scene);
    EXPECT_EQ(!reward.prompt->active, c.finished);
    EXPECT_EQ(reward.animator->GetCurrentAnimatorStateInfo(0).shortNameHash == FinishedHash(), c.finished);

    EXPECT_EQ(reward.clear->runningCoroutineCount(), 0);
    reward.effect->gameObject().SendMessage(LevelClearedEffect::kEffectEventMethod, Value(1));
    EXPECT_EQ(reward.clear->runningCoroutineCount() > 0, c.poses);
    EXPECT_EQ(reward.stand->isStopped(), c.poses);
    EXPECT_EQ(!reward.prompt->active, c.finished || c.poses);
  }
}

TEST_F(RewardObjectsTest, EventZeroPlaysTheClearSoundAndTheParticlesAndOtherEventsNothing) {
  LoadWithReward(GameScenes::kFirstBossArena);
  const ClipsPlayed played;
  reward.effect->OnEffectEvent(2);
  reward.effect->OnEffectEvent(-1);
  EXPECT_TRUE(played.Names().empty());
  EXPECT_FALSE(reward.own->isPlaying());
  EXPECT_TRUE(reward.prompt->active);

  reward.effect->OnEffectEvent(0);
  EXPECT_THAT(played.Names(), Contains("clear"));
  EXPECT_TRUE(reward.own->isPlaying());
  EXPECT_TRUE(reward.prompt->active);
}

TEST_F(RewardObjectsTest, TheActivatorSetsItsLooksOnlyForItsId) {
  struct Case {
    const char* name;
    int id;
    bool taken;
    bool before, after;  // the looks after the start (both start shown)
    bool interaction;    // the switch after the start (it starts set)
    bool finished = false;
  };
  const Case cases[] = {
      {.name = "id 16 before the item",
       .id = 16,
       .taken = false,
       .before = true,
       .after = false,
       .interaction = false},
      {.name = "id 16 after it",
       .id = 16,
       .taken = true,
       .before = true,
       .after = true,
       .interaction = false,
       .finished = true},
      {.name = "another id after it",
       .id = 15,
       .taken = true,
       .before = true,
       .after = true,
       .interaction = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = SaveData{};
    SaveManager::current.eventFlag7 = c.taken;
    LoadWithActivator(c.id);
    EXPECT_EQ(act.before->activeSelf(), c.before);
    EXPECT_EQ(act.after->activeSelf(), c.after);
    EXPECT_EQ(act.interaction->active, c.interaction);
    EXPECT_EQ(act.animator->GetCurrentAnimatorStateInfo(0).shortNameHash == FinishedHash(), c.finished);
  }
}

TEST_F(RewardObjectsTest, TheRevealShowsTheNewLookAndPansBackToThePlayerTwoSecondsLater) {
  LoadWithActivator(SaveFlagActivator::kSceneItemId);
  const ClipsPlayed played;
  act.activator->StartCoroutine(SaveFlagActivator::kRevealRoutine);
  EXPECT_FALSE(level.flow->controlEnabled);
  EXPECT_EQ(level.camera->panTarget, &act.after->transform());
  EXPECT_FALSE(act.before->activeSelf());
  EXPECT_TRUE(act.after->activeSelf());
  EXPECT_TRUE(act.interaction->active);
  EXPECT_THAT(played.Names(), Contains("rewardClip 0"));

  Frames(127, kFrame);
  EXPECT_EQ(level.camera->panTarget, &act.after->transform());
  EXPECT_FALSE(level.flow->controlEnabled);
  Frame(kFrame);
  EXPECT_EQ(level.camera->panTarget, level.player);
  EXPECT_TRUE(level.flow->controlEnabled);
}

}  // namespace
}  // namespace vg::test
