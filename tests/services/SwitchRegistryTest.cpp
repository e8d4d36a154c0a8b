#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/SceneLightingManager.h"
#include "levels/SwitchTarget.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "player/PlayerEquipment.h"
#include "services/GameScenes.h"
#include "services/SwitchRegistry.h"
#include "support/services/ClipsPlayed.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

using ::testing::Contains;

// The switch stage: the registry with three switched behaviours (lamps), two objects the timer shows
// and two colliders, the blocking target with a mover, a collider of its list and one of its own, and
// the dark scene's lighting with its main light at 0.5.
class SwitchRegistryTest : public GameFlowTest {
 protected:
  static constexpr int kFramesPerSecond = 64;

  struct Switches {
    Ref<SwitchRegistry> registry;
    std::vector<Ref<Light>> lamps;
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<BoxCollider>> colliders;
    Ref<SwitchTarget> target;
    Ref<Transform> mover;
    Ref<BoxCollider> targetCollider, ownCollider;
    Ref<SceneLightingManager> lighting;
    Ref<Light> sun;
  };

  void LoadStage() {
    Load(GameScenes::kSwitchStage, {.extra = [this] { BuildSwitches(); }});
  }

  // Runs `seconds` of frames.
  void Run(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond), kFrame); }

  Switches s;

 private:
  void BuildSwitches() {
    s = Switches{};
    Ref<GameObject> object = GameObject::Create("Switches");
    s.registry = object->AddComponent<SwitchRegistry>();
    s.registry->timerClip = Clip("timer");
    for (int i = 0; i < 3; ++i) {
      s.lamps.push_back(Named("Lamp " + std::to_string(i))->AddComponent<Light>());
      s.registry->behaviours.push_back(Ref<Behaviour>(s.lamps.back()));
    }
    for (int i = 0; i < 2; ++i) {
      s.objects.push_back(Named("Shown " + std::to_string(i)));
      s.colliders.push_back(Named("Blocker " + std::to_string(i))->AddComponent<BoxCollider>());
      s.registry->colliders.push_back(Ref<Collider>(s.colliders.back()));
    }
    s.registry->objects = s.objects;

    Ref<GameObject> targetObject = Named("Target");
    s.target = targetObject->AddComponent<SwitchTarget>();
    s.ownCollider = targetObject->AddComponent<BoxCollider>();
    s.mover = &Named("Gate")->transform();
    s.mover->SetLocalPosition(Vector3(3.0f, 1.0f, 0.0f));
    s.targetCollider = Named("GateCollider")->AddComponent<BoxCollider>();
    s.target->movers = {s.mover};
    s.target->colliders = {Ref<Collider>(s.targetCollider)};
    s.target->basePosition = Vector3(4.0f, 2.0f, 0.0f);
    s.registry->target = s.target;

    s.lighting = Named("Lighting")->AddComponent<SceneLightingManager>();
    s.sun = Named("Sun")->AddComponent<Light>();
    s.sun->SetIntensity(0.5f);
    s.lighting->sceneLight = s.sun;
    s.lighting->darkness = true;
  }

  static Ref<GameObject> Named(const std::string& name) { return GameObject::Create(name); }
  static Ref<AudioClip> Clip(const std::string& name) {
    Ref<AudioClip> clip = Object::New<AudioClip>(0.25f);
    clip->SetName(name);
    return clip;
  }
};

TEST_F(SwitchRegistryTest, TheFirstFrameRestoresTheSwitchesAsTheRecordHasThem) {
  for (const bool lit : {false, true}) {
    SCOPED_TRACE(lit ? "after the light change" : "before it");
    SaveManager::current.switchLightFlag = lit;
    LoadStage();
    EXPECT_EQ(SwitchRegistry::instance, s.registry);
    for (const Ref<GameObject>& object : s.objects) EXPECT_FALSE(object->activeSelf());
    for (const Ref<Light>& lamp : s.lamps) EXPECT_EQ(lamp->enabled(), lit);
    for (const Ref<BoxCollider>& collider : s.colliders) EXPECT_EQ(collider->enabled(), !lit);
  }
}

TEST_F(SwitchRegistryTest, TheLightChangeBrightensToExactlyOnePointEightShowsTheTargetAndSaves) {
  LoadStage();
  const ClipsPlayed played;
  level.actions->SetActionsEnabled(true);
  s.registry->StartCoroutine(SwitchRegistry::kLightRoutine);

  EXPECT_FALSE(level.actions->actionsEnabled);
  EXPECT_EQ(s.mover->localPosition(), Vector3(4.0f, -6.0f, 0.0f));
  EXPECT_FALSE(s.targetCollider->enabled());
  EXPECT_FALSE(s.ownCollider->enabled());
  for (const Ref<BoxCollider>& collider : s.colliders) EXPECT_FALSE(collider->enabled());
  const Color warm(111.0f / 255.0f, 95.0f / 255.0f, 62.0f / 255.0f, 1.0f);
  EXPECT_EQ(s.lighting->ambientColor, warm);
  EXPECT_EQ(RenderSettings::ambientLight(), warm);
  EXPECT_FALSE(s.lighting->darkness);
  EXPECT_EQ(s.sun->intensity(), 0.5f);  // the blend's first step is at t = 0

  Frames(kFramesPerSecond / 2, kFrame);
  EXPECT_GT(s.sun->intensity(), 0.5f);
  EXPECT_LT(s.sun->intensity(), SwitchRegistry::kLightIntensity);
  Frames(kFramesPerSecond / 2 - 1, kFrame);
  EXPECT_NE(level.camera->panTarget, &s.lamps[2]->transform());  // still blending
  Frame(kFrame);                                                 // one second of blending
  EXPECT_EQ(s.sun->intensity(), SwitchRegistry::kLightIntensity);
  EXPECT_EQ(level.camera->panTarget, &s.lamps[2]->transform());

  Run(3.0f);
  EXPECT_FALSE(level.camera->enabled());
  EXPECT_TRUE(s.lamps[2]->enabled());
  EXPECT_FALSE(s.lamps[0]->enabled());
  EXPECT_THAT(played.Names(), Contains("rewardClip 0"));

  Run(2.0f);
  EXPECT_EQ(level.camera->panTarget, level.player);
  EXPECT_TRUE(level.camera->enabled());
  EXPECT_FALSE(level.actions->actionsEnabled);
  EXPECT_FALSE(SaveManager::current.switchLightFlag);

  Run(3.0f);
  EXPECT_TRUE(level.actions->actionsEnabled);
  EXPECT_TRUE(SaveManager::current.switchLightFlag);
  EXPECT_EQ(SaveManager::current.checkpointScene, GameScenes::kSwitchStage);
  EXPECT_EQ(SaveManager::current.checkpointX, level.player->position().x);
  const SaveData saved = SaveManager::LoadSlot(0);
  EXPECT_TRUE(saved.switchLightFlag);
  EXPECT_EQ(saved.checkpointScene, GameScenes::kSwitchStage);
}

// The sun destroyed while it brightens: the light change ends there with one logged error, and the
// steps after the blend never run.
TEST_F(SwitchRegistryTest, TheLightChangeEndsWhenTheSunIsDestroyedWhileItBrightens) {
  LoadStage();
  level.actions->SetActionsEnabled(true);
  s.registry->StartCoroutine(SwitchRegistry::kLightRoutine);
  Frames(kFramesPerSecond / 4, kFrame);
  Object::Destroy(&s.sun->gameObject());
  Run(10.0f);

  EXPECT_EQ(log().Count(LogLevel::Error), 1) << Errors();
  EXPECT_EQ(log().Count(LogLevel::Error, "SwitchRegistry.LightRoutine"), 1) << Errors();
  EXPECT_FALSE(s.sun);
  EXPECT_NE(level.camera->panTarget, &s.lamps[2]->transform());
  EXPECT_TRUE(level.camera->enabled());
  EXPECT_FALSE(s.lamps[2]->enabled());
  EXPECT_FALSE(level.actions->actionsEnabled);
  EXPECT_FALSE(SaveManager::current.switchLightFlag);
  EXPECT_FALSE(s.lighting->darkness);  // what ran before the blend stays
  EXPECT_FALSE(s.ownCollider->enabled());
}

// The light reaches 1.8 from wherever it was, brighter included.
TEST_F(SwitchRegistryTest, TheLightEndsAtOnePointEightFromAnyIntensity) {
  for (const float from : {0.0f, 1.8f, 4.0f}) {
    SCOPED_TRACE(testing::Message() << "from " << from);
    LoadStage();
    s.sun->SetIntensity(from);
    s.registry->StartCoroutine(SwitchRegistry::kLightRoutine);
    Run(1.0f);
    EXPECT_EQ(s.sun->intensity(), SwitchRegistry::kLightIntensity);
  }
}

// The player's own light (item 3) on as the light changes: the change puts it away, and its off blend,
// which ends after the brightening, still leaves the sun at exactly 1.8 with its own colour, as do later
// restores.
TEST_F(SwitchRegistryTest, TheLightEndsAtOnePointEightWithThePlayersLightOn) {
  LoadStage();
  const Color sunColor = s.sun->color();
  PlayerEquipment& equipment = *PlayerEquipment::instance;
  equipment.currentItemType = 3;
  equipment.itemActive = true;
  equipment.SetLightActive(true);
  Run(1.0f);
  ASSERT_EQ(s.sun->color(), Color::red());

  s.registry->StartCoroutine(SwitchRegistry::kLightRoutine);
  EXPECT_FALSE(equipment.lightActive);
  Run(1.5f);
  EXPECT_EQ(s.lighting->runningCoroutineCount(), 0) << "the red light's off blend has ended";
  EXPECT_EQ(s.sun->intensity(), SwitchRegistry::kLightIntensity);
  EXPECT_EQ(s.sun->color(), sunColor);

  s.lighting->StartCoroutine(SceneLightingManager::kRestoreLight);
  Run(1.0f);
  EXPECT_EQ(s.sun->intensity(), SwitchRegistry::kLightIntensity);
}

TEST_F(SwitchRegistryTest, TheTimerHidesTheObjectsTenSecondsOfFrameTimeOnAndFreesTheRouter) {
  LoadStage();
  const ClipsPlayed played;
  for (const Ref<GameObject>& object : s.objects) object->SetActive(true);  // as the router shows them
  s.registry->timerRunning = true;
  s.registry->StartCoroutine(SwitchRegistry::kTimerRoutine);
  EXPECT_THAT(played.Names(), Contains("timer"));

  Frames(639, kFrame);  // 9.984 s
  EXPECT_TRUE(s.objects[0]->activeSelf());
  EXPECT_TRUE(s.registry->timerRunning);
  Frame(kFrame);  // 10 s
  for (const Ref<GameObject>& object : s.objects) EXPECT_FALSE(object->activeSelf());
  EXPECT_FALSE(s.registry->timerRunning);
}

}  // namespace
}  // namespace vg::test
