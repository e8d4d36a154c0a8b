#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/NamedTriggerRouter.h"
#include "levels/SceneLightingManager.h"
#include "levels/SwitchTarget.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Light.h"
#include "services/GameScenes.h"
#include "services/SwitchRegistry.h"
#include "support/RunTraceRecorder.h"
#include "support/services/ClipsPlayed.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

using ::testing::Contains;

// The switch stage with its registry (three lamps, two timed objects, the target and the lighting) and
// one switch trigger of each name, and one of another name.
class NamedTriggerRouterTest : public GameFlowTest {
 protected:
  static constexpr int kFramesPerSecond = 64;

  void LoadStage(Vector3 lampAt = Vector3(10.0f, 3.0f, 0.0f)) {
    Load(GameScenes::kSwitchStage, {.extra = [this, lampAt] { Build(lampAt); }});
    playerCollider = level.player->GetComponent<CapsuleCollider>();
  }

  void Run(float seconds) { Frames(static_cast<int>(seconds * kFramesPerSecond), kFrame); }

  Ref<NamedTriggerRouter> Router(std::string_view name) const {
    for (const Ref<NamedTriggerRouter>& router : routers) {
      if (router->name() == name) return router;
    }
    return {};
  }
  bool ColliderOn(std::string_view name) const { return Router(name)->GetComponent<Collider>()->enabled(); }
  void Enter(std::string_view name) { Router(name)->OnTriggerEnter(*playerCollider); }

  Ref<SwitchRegistry> registry;
  std::vector<Ref<Light>> lamps;
  std::vector<Ref<GameObject>> objects;
  std::vector<Ref<NamedTriggerRouter>> routers;
  Ref<CapsuleCollider> playerCollider;
  RunTraceRecorder trace;

  long Pressed(std::string_view name) const {
    const std::vector<std::string> notes = trace.NotesOf("switch");
    return std::count(notes.begin(), notes.end(), "switch: " + std::string(name) + " pressed");
  }

 private:
  void Build(Vector3 lampAt) {
    registry = GameObject::Create("Switches")->AddComponent<SwitchRegistry>();
    registry->triggerClip = Object::New<AudioClip>(0.25f);
    registry->triggerClip->SetName("switch");
    registry->timerClip = Object::New<AudioClip>(0.25f);
    lamps.clear();
    objects.clear();
    routers.clear();
    for (int i = 0; i < 3; ++i) {
      lamps.push_back(GameObject::Create("Lamp " + std::to_string(i))->AddComponent<Light>());
      lamps.back()->transform().SetPosition(lampAt + Vector3(static_cast<float>(i), 0.0f, 0.0f));
      registry->behaviours.push_back(Ref<Behaviour>(lamps.back()));
    }
    for (int i = 0; i < 2; ++i) {
      objects.push_back(GameObject::Create("Step " + std::to_string(i)));
      objects.back()->transform().SetPosition(Vector3(4.0f, 1.0f + static_cast<float>(i), 0.0f));
    }
    registry->objects = objects;
    registry->target = GameObject::Create("Target")->AddComponent<SwitchTarget>();
    const Ref<SceneLightingManager> lighting =
        GameObject::Create("Lighting")->AddComponent<SceneLightingManager>();
    lighting->sceneLight = GameObject::Create("Sun")->AddComponent<Light>();
    for (const std::string_view name : {NamedTriggerRouter::kSwitchAName, NamedTriggerRouter::kSwitchBName,
                                        NamedTriggerRouter::kTimedSwitchName,
                                        NamedTriggerRouter::kLightSwitchName, std::string_view("Lever")}) {
      const Ref<GameObject> object = GameObject::Create(std::string(name));
      object->AddComponent<BoxCollider>()->SetIsTrigger(true);
      routers.push_back(object->AddComponent<NamedTriggerRouter>());
    }
  }
};

// Switches A and B pan to their lamp, turn it on while the camera holds, pan back and give the player
// its actions back; their colliders go off at the entry, so they fire once.
TEST_F(NamedTriggerRouterTest, SwitchesAAndBShowTheirLampOnce) {
  for (const int kind : {0, 1}) {
    const std::string_view name =
        kind == 0 ? NamedTriggerRouter::kSwitchAName : NamedTriggerRouter::kSwitchBName;
    SCOPED_TRACE(name);
    LoadStage();
    level.actions->SetActionsEnabled(true);
    PlayerController::instance->isInteracting = true;
    const ClipsPlayed played;
    Enter(name);
    EXPECT_THAT(played.Names(), Contains("switch"));
    EXPECT_FALSE(ColliderOn(name));
    EXPECT_FALSE(PlayerController::instance->isInteracting);
    EXPECT_FALSE(level.actions->actionsEnabled);
    EXPECT_EQ(level.camera->panTarget, &lamps[static_cast<std::size_t>(kind)]->transform());

    Run(2.0f);
    EXPECT_FALSE(level.camera->enabled());
    EXPECT_TRUE(lamps[static_cast<std::size_t>(kind)]->enabled());
    EXPECT_FALSE(lamps[2]->enabled());
    Run(1.0f);
    EXPECT_EQ(level.camera->panTarget, level.player);
    EXPECT_TRUE(level.camera->enabled());
    Run(1.75f);
    EXPECT_FALSE(level.actions->actionsEnabled);
    Run(0.25f);
    EXPECT_TRUE(level.actions->actionsEnabled);
    EXPECT_EQ(Pressed(name), 1);
  }
}

// The timed switch stays usable: while the registry's timer runs it does nothing, and once the timer
// has run out it fires again.
TEST_F(NamedTriggerRouterTest, TheTimedSwitchFiresAgainOnlyAfterTheTimerRunsOut) {
  LoadStage();
  const std::string_view timed = NamedTriggerRouter::kTimedSwitchName;
  Enter(timed);
  EXPECT_TRUE(registry->timerRunning);
  EXPECT_TRUE(ColliderOn(timed));
  EXPECT_EQ(level.camera->panTarget, &objects[1]->transform());
  Run(2.0f);
  EXPECT_TRUE(objects[0]->activeSelf());
  EXPECT_TRUE(objects[1]->activeSelf());
  Run(2.0f);
  EXPECT_THAT(trace.NotesOf("switch"), Contains("switch: the timer starts"));
  EXPECT_TRUE(level.actions->actionsEnabled);

  const ClipsPlayed played;
  Enter(timed);
  EXPECT_TRUE(played.Names().empty());
  Run(10.0f);
  EXPECT_FALSE(registry->timerRunning);
  EXPECT_FALSE(objects[0]->activeSelf());
  Enter(timed);
  EXPECT_TRUE(registry->timerRunning);
  EXPECT_EQ(Pressed(timed), 2);
}

TEST_F(NamedTriggerRouterTest, TheLightSwitchStartsTheLightChangeAndOtherNamesOrCollidersNothing) {
  LoadStage();
  const ClipsPlayed played;
  Router(NamedTriggerRouter::kSwitchAName)
      ->OnTriggerEnter(*GameObject::Create("Crate")->AddComponent<BoxCollider>());
  Enter("Lever");
  EXPECT_TRUE(played.Names().empty());
  EXPECT_TRUE(ColliderOn(NamedTriggerRouter::kSwitchAName));
  EXPECT_TRUE(ColliderOn("Lever"));
  EXPECT_TRUE(level.camera->panTarget == nullptr || level.camera->panTarget == level.player);

  Enter(NamedTriggerRouter::kLightSwitchName);
  EXPECT_THAT(trace.NotesOf("switch"), Contains("switch: the light changes"));
  EXPECT_THAT(played.Names(), Contains("switch"));
  EXPECT_FALSE(ColliderOn(NamedTriggerRouter::kLightSwitchName));
}

// The camera pans at its own speed: a lamp far away is not reached in the two seconds, and the camera
// stays where it got to while it is off.
TEST_F(NamedTriggerRouterTest, AFarPanPointIsNotReachedAndTheCameraStaysWhereItGot) {
  LoadStage(Vector3(200.0f, 3.0f, 0.0f));
  Enter(NamedTriggerRouter::kSwitchAName);
  Run(2.0f);
  const Vector3 reached = level.camera->transform().position();
  EXPECT_LT(reached.x, 150.0f);
  EXPECT_GT(reached.x, level.player->position().x + 1.0f);
  Run(0.9f);
  EXPECT_EQ(level.camera->transform().position(), reached);
}

// A stage without the lamp to show: the switch's sequence ends before it takes the player's actions.
TEST_F(NamedTriggerRouterTest, ASwitchWithNothingToShowLeavesThePlayerInControl) {
  LoadStage();
  level.actions->SetActionsEnabled(true);
  registry->behaviours.resize(1);
  Enter(NamedTriggerRouter::kSwitchBName);
  EXPECT_TRUE(level.actions->actionsEnabled);
  EXPECT_EQ(log().Count(LogLevel::Warning, "nothing to show"), 1);
}

// A switch with nothing to show fires nothing at all: no clip, its collider stays on, and the timed
// switch's timer is not marked running, so it works once the stage has what it shows.
TEST_F(NamedTriggerRouterTest, ASwitchWithNothingToShowStaysUsable) {
  for (const std::string_view name :
       {NamedTriggerRouter::kSwitchAName, NamedTriggerRouter::kTimedSwitchName}) {
    SCOPED_TRACE(name);
    LoadStage();
    registry->behaviours.clear();
    registry->objects.resize(1);
    const ClipsPlayed played;
    Enter(name);
    EXPECT_TRUE(played.Names().empty());
    EXPECT_TRUE(ColliderOn(name));
    EXPECT_FALSE(registry->timerRunning);
    EXPECT_EQ(Pressed(name), 0);

    registry->behaviours = {Ref<Behaviour>(lamps[0])};
    registry->objects = objects;
    Enter(name);
    EXPECT_THAT(played.Names(), Contains("switch"));
    EXPECT_EQ(registry->timerRunning, name == NamedTriggerRouter::kTimedSwitchName);
  }
}

// What the camera shows destroyed during the pan or the hold: the camera and the player's actions come
// back all the same, and the timed switch's timer still runs out, so it can be used again.
TEST_F(NamedTriggerRouterTest, AShownObjectDestroyedDuringTheShowGivesControlBack) {
  struct Case {
    const char* name;
    std::string_view trigger;
    float destroyAfter;
  };
  const Case cases[] = {
      {.name = "lamp, during the pan", .trigger = NamedTriggerRouter::kSwitchAName, .destroyAfter = 1.0f},
      {.name = "lamp, during the hold", .trigger = NamedTriggerRouter::kSwitchAName, .destroyAfter = 2.5f},
      {.name = "step, during the pan", .trigger = NamedTriggerRouter::kTimedSwitchName, .destroyAfter = 1.0f},
      {.name = "step, during the hold",
       .trigger = NamedTriggerRouter::kTimedSwitchName,
       .destroyAfter = 2.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadStage();
    const bool timed = c.trigger == NamedTriggerRouter::kTimedSwitchName;
    Enter(c.trigger);
    Run(c.destroyAfter);
    EXPECT_FALSE(level.actions->actionsEnabled);
    Object::Destroy(timed ? Ref<Object>(objects[1]) : Ref<Object>(&lamps[0]->gameObject()));
    Run(4.0f);
    EXPECT_TRUE(level.camera->enabled());
    EXPECT_TRUE(level.actions->actionsEnabled);
    EXPECT_EQ(level.camera->panTarget, level.player);
    if (timed) {
      Run(10.0f);
      EXPECT_FALSE(registry->timerRunning);
    }
  }
}

}  // namespace
}  // namespace vg::test
