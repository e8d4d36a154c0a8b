#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "levels/SceneLightingManager.h"
#include "services/GameScenes.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/LightingFixture.h"

namespace vg::test {
namespace {

constexpr Color kTransitionBackground{0.30980393f, 0.15294118f, 0.15294118f, 1.0f};
constexpr int kSecond = 64;  // frames of 1/64 s

class SceneLightingManagerRoutinesTest : public LightingTest {
 protected:
  void Start(const char* routine, std::optional<bool> flag = {}) {
    if (flag) {
      lit.manager->StartCoroutine(routine, Value(*flag));
    } else {
      lit.manager->StartCoroutine(routine);
    }
  }
  // The red light on, to its end.
  void RedLightOn() {
    Start(SceneLightingManager::kRedLightTransition, true);
    Frames(kSecond, kFrame);
  }
};

// Each routine blends for one second from its first step at 0 and then sets its end values exactly.
TEST_F(SceneLightingManagerRoutinesTest, EachRoutineEndsOnItsEndValues) {
  struct Case {
    const char* name;
    int scene = GameScenes::kFirstStage;
    const char* routine;
    std::optional<bool> flag{};
    bool redFirst = false;  // the red light is on before the routine starts
    int savedDaylight = 1;
    bool dark = false;
    float intensity;
    Color color = LightingTest::kSunColor;
  };
  const std::vector<Case> cases{
      {.name = "fade out", .routine = SceneLightingManager::kFadeLight, .flag = true, .intensity = 0.0f},
      {.name = "fade in", .routine = SceneLightingManager::kFadeLight, .flag = false, .intensity = 0.75f},
      {.name = "restore", .routine = SceneLightingManager::kRestoreLight, .intensity = 0.75f},
      {.name = "red on",
       .routine = SceneLightingManager::kRedLightTransition,
       .flag = true,
       .intensity = 1.0f,
       .color = Color::red()},
      {.name = "red off, lit",
       .routine = SceneLightingManager::kRedLightTransition,
       .flag = false,
       .redFirst = true,
       .intensity = 0.75f},
      {.name = "red off in the dark",
       .routine = SceneLightingManager::kRedLightTransition,
       .flag = false,
       .redFirst = true,
       .dark = true,
       .intensity = 0.0f},
      {.name = "red off, scene 8 by night",
       .scene = GameScenes::kIceStage,
       .routine = SceneLightingManager::kRedLightTransition,
       .flag = false,
       .redFirst = true,
       .savedDaylight = 0,
       .intensity = 0.5f},
      {.name = "red off, scene 8 by day",
       .scene = GameScenes::kIceStage,
       .routine = SceneLightingManager::kRedLightTransition,
       .flag = false,
       .redFirst = true,
       .intensity = 1.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current.worldVariantA = c.savedDaylight;
    LoadLit(c.scene, {.entryType = 100, .room = 1});
    if (c.redFirst) RedLightOn();
    lit.manager->darkness = c.dark;
    if (!c.redFirst) {
      lit.sun->SetIntensity(0.1f);
      lit.sun->SetColor(Color::blue());
    }
    Start(c.routine, c.flag);
    Frames(kSecond - 1, kFrame);
    EXPECT_EQ(lit.manager->runningCoroutineCount(), 1) << "still blending";
    Frame(kFrame);
    EXPECT_EQ(lit.sun->intensity(), c.intensity);
    EXPECT_EQ(lit.sun->color(), c.name == std::string("fade out") || c.name == std::string("fade in")
                                    ? Color::blue()
                                    : c.color);
    EXPECT_EQ(lit.manager->runningCoroutineCount(), 0);
  }
}

TEST_F(SceneLightingManagerRoutinesTest, TheFadeBlendsLinearlyFromTheRecordedIntensity) {
  LoadLit(GameScenes::kFirstStage);
  lit.sun->SetIntensity(3.0f);  // the fade starts from the recorded intensity, not the light's
  Start(SceneLightingManager::kFadeLight, true);
  EXPECT_EQ(lit.sun->intensity(), 0.75f);
  Frames(kSecond / 2, kFrame);
  EXPECT_EQ(lit.sun->intensity(), 0.375f);
}

// Off, the red light's colour moves back only on the steps at which it is still exactly red: once the
// first step has moved it, it stays until the end sets the recorded colour.
TEST_F(SceneLightingManagerRoutinesTest, TheRedLightsColourMovesOnlyWhileItIsExactlyRed) {
  LoadLit(GameScenes::kFirstStage);
  RedLightOn();
  Start(SceneLightingManager::kRedLightTransition, false);
  EXPECT_EQ(lit.sun->color(), Color::red());
  Frame(kFrame);
  const Color moved = Color::Lerp(Color::red(), kSunColor, 1.0f / kSecond);
  EXPECT_EQ(lit.sun->color(), moved);
  Frames(kSecond / 2, kFrame);
  EXPECT_EQ(lit.sun->color(), moved);
  Frames(kSecond / 2, kFrame);
  EXPECT_EQ(lit.sun->color(), kSunColor);
}

// On, the camera goes to a dark red solid background with the scene's far plane; off, the far plane is
// 1000 and the camera gets back the sky, or the solid background it had at start (not black).
TEST_F(SceneLightingManagerRoutinesTest, TheRedLightTakesTheCameraAndGivesItBack) {
  struct Case {
    const char* name;
    int scene;
    float farClip;
    int savedClearMode;
    CameraClearFlags after;
  };
  const std::vector<Case> cases{
      {.name = "a solid camera",
       .scene = GameScenes::kSwitchStage,
       .farClip = 399.0f,
       .savedClearMode = 0,
       .after = CameraClearFlags::SolidColor},
      {.name = "a sky camera",
       .scene = GameScenes::kFirstStage,
       .farClip = 59.0f,
       .savedClearMode = 1,
       .after = CameraClearFlags::Skybox},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLit(c.scene);
    Start(SceneLightingManager::kRedLightTransition, true);
    EXPECT_EQ(lit.camera->farClipPlane(), c.farClip);
    EXPECT_EQ(lit.camera->clearFlags(), CameraClearFlags::SolidColor);
    EXPECT_EQ(lit.camera->backgroundColor(), kTransitionBackground);
    EXPECT_EQ(lit.manager->savedClearMode, c.savedClearMode);
    Frames(kSecond, kFrame);
    Start(SceneLightingManager::kRedLightTransition, false);
    Frames(kSecond - 1, kFrame);
    EXPECT_EQ(lit.camera->farClipPlane(), c.farClip) << "until the end";
    Frame(kFrame);
    EXPECT_EQ(lit.camera->farClipPlane(), 1000.0f);
    EXPECT_EQ(lit.camera->clearFlags(), c.after);
    if (c.after == CameraClearFlags::SolidColor) {
      EXPECT_EQ(lit.camera->backgroundColor(), kBuiltBackground);
    }
  }
}

// Putting away a light that is not on (the switch registry does it as it brightens the sun) leaves the
// sun and the camera as they are.
TEST_F(SceneLightingManagerRoutinesTest, TheRedLightOffWithNoRedLightChangesNothing) {
  LoadLit(GameScenes::kSwitchStage);
  lit.sun->SetIntensity(1.8f);
  lit.camera->SetFarClipPlane(500.0f);
  Start(SceneLightingManager::kRedLightTransition, false);
  Frames(2 * kSecond, kFrame);
  EXPECT_EQ(lit.sun->intensity(), 1.8f);
  EXPECT_EQ(lit.sun->color(), kSunColor);
  EXPECT_EQ(lit.camera->farClipPlane(), 500.0f);
  EXPECT_EQ(lit.camera->backgroundColor(), kBuiltBackground);
}

// The lights restored reach the boss of kind 5 only; without a light the routine still ends.
TEST_F(SceneLightingManagerRoutinesTest, RestoringTheLightTellsOnlyTheKind5Boss) {
  struct Case {
    const char* name;
    std::optional<int> bossKind;
    bool told;
  };
  const std::vector<Case> cases{{.name = "no boss", .bossKind = std::nullopt, .told = false},
                                {.name = "kind 3", .bossKind = 3, .told = false},
                                {.name = "kind 5", .bossKind = 5, .told = true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLit(GameScenes::kFirstStage, {.bossKind = c.bossKind});
    lit.manager->sceneLight = {};
    if (Boss::instance) Boss::instance->gameObject().SetActive(true);  // in the fight, not at its intro
    const RunTraceRecorder trace;
    Start(SceneLightingManager::kRestoreLight);
    Frames(kSecond, kFrame);
    EXPECT_EQ(trace.NotesOf("boss").size(), c.told ? 1u : 0u);
    EXPECT_EQ(trace.NotesOf("lighting").size(), 1u);
    EXPECT_EQ(lit.manager->runningCoroutineCount(), 0);
  }
}

}  // namespace
}  // namespace vg::test
