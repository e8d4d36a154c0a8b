#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "levels/ProgressPlacedObject.h"
#include "levels/hub/HubSaveFlags.h"
#include "levels/hub/HubTexts.h"
#include "levels/hub/LevelDirector.h"
#include "menus/MenuButtonHandler.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "player/PlayerAnimation.h"
#include "services/PreferenceKeys.h"
#include "services/SaveManager.h"
#include "support/RunTraceRecorder.h"
#include "support/player/HubFixture.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

const Color kKeptBackground = Color32(1, 2, 3, 255);
const Color kKeptFogColor = Color32(4, 5, 6, 255);
constexpr float kKeptFogStart = 33.0f;
constexpr float kKeptFogEnd = 44.0f;

class LevelDirectorStageTest : public HubTest {
 protected:
  // Enters the hub at the stage with the progress `save` sets, over a fresh record; the camera, the sky
  // and the fog start from values no stage sets, so that what a stage keeps shows. `scene` changes the
  // hub before it wakes.
  HubRig EnterStage(int stage, const std::function<void(SaveData&)>& save = {}, bool introSeen = true,
                    const std::function<void()>& scene = {}) {
    SaveManager::current = SaveData{};
    if (save) save(SaveManager::current);
    return Enter({.stage = stage, .introSeen = introSeen}, [this, &scene](HubRig&) {
      hub.camera->SetBackgroundColor(kKeptBackground);
      keptSky = Object::New<Material>();
      RenderSettings::SetSkybox(keptSky);
      RenderSettings::SetFogMode(FogMode::Exponential);
      RenderSettings::SetFogStartDistance(kKeptFogStart);
      RenderSettings::SetFogEndDistance(kKeptFogEnd);
      RenderSettings::SetFogColor(kKeptFogColor);
      for (int i = 0; i < 6; ++i) {
        audio.manager->ambienceClips.push_back(Object::New<AudioClip>(10.0f));
        audio.manager->ambienceClips.back()->SetName("Ambience " + std::to_string(i));
      }
      if (scene) scene();
    });
  }

  Ref<Material> keptSky;
};

TEST_F(LevelDirectorStageTest, EachStageHasItsEnvironmentAndKeepsWhatItDoesNotSet) {
  struct Case {
    int stage;
    CameraClearFlags clearFlags;
    Color background;
    float farClip;
    int sky;  // -1: kept
    bool fog;
    FogMode fogMode;
    float fogStart, fogEnd;
    Color fogColor;
    Color sunColor;
    float sunYaw;
    Color ambient;
    bool stage2Object, stage3Object;
    int ambience;
    int group;
    std::vector<int> npcs;
  };
  const Case cases[] = {
      {0,
       CameraClearFlags::Skybox,
       kKeptBackground,
       300.0f,
       0,
       true,
       FogMode::Linear,
       10.0f,
       80.0f,
       Color32(88, 162, 214, 255),
       Color32(255, 213, 150, 255),
       19.0f,
       Color32(184, 161, 255, 255),
       false,
       false,
       0,
       1,
       {0}},
      {1,
       CameraClearFlags::SolidColor,
       Color32(214, 167, 88, 255),
       150.0f,
       -1,
       true,
       FogMode::Linear,
       10.0f,
       100.0f,
       Color32(214, 167, 88, 255),
       Color32(161, 142, 62, 255),
       19.0f,
       Color32(176, 164, 132, 255),
       false,
       false,
       0,
       3,
       {1, 2}},
      {2,
       CameraClearFlags::Skybox,
       kKeptBackground,
       200.0f,
       1,
       true,
       FogMode::Linear,
       -10.0f,
       100.0f,
       Color32(137, 186, 221, 255),
       Color32(206, 165, 200, 255),
       19.0f,
       Color32(201, 142, 227, 255),
       true,
       false,
       3,
       4,
       {3}},
      {3,
       CameraClearFlags::SolidColor,
       Color32(16, 45, 21, 255),
       1000.0f,
       -1,
       true,
       FogMode::Linear,
       -10.0f,
       100.0f,
       Color32(74, 141, 83, 255),
       Color32(255, 213, 150, 255),
       19.0f,
       Color32(96, 96, 96, 255),
       false,
       true,
       4,
       1,
       {4}},
      {4,
       CameraClearFlags::Skybox,
       kKeptBackground,
       1000.0f,
       0,
       false,
       FogMode::Exponential,
       kKeptFogStart,
       kKeptFogEnd,
       kKeptFogColor,
       Color32(255, 227, 191, 255),
       250.0f,
       Color32(111, 95, 62, 255),
       false,
       false,
       5,
       3,
       {5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage));
    RunTraceRecorder trace;
    EnterStage(c.stage);
    EXPECT_THAT(hub.ActiveRoots(), ElementsAre(c.stage));
    const Camera& camera = *hub.camera;
    EXPECT_EQ(camera.clearFlags(), c.clearFlags);
    EXPECT_EQ(camera.backgroundColor(), c.background);
    EXPECT_EQ(camera.farClipPlane(), c.farClip);
    EXPECT_EQ(RenderSettings::skybox(), c.sky < 0 ? keptSky : hub.skyboxes[static_cast<std::size_t>(c.sky)]);
    EXPECT_EQ(RenderSettings::fog(), c.fog);
    EXPECT_EQ(RenderSettings::fogMode(), c.fogMode);
    EXPECT_EQ(RenderSettings::fogStartDistance(), c.fogStart);
    EXPECT_EQ(RenderSettings::fogEndDistance(), c.fogEnd);
    EXPECT_EQ(RenderSettings::fogColor(), c.fogColor);
    EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Flat);
    EXPECT_EQ(RenderSettings::ambientLight(), c.ambient);
    EXPECT_EQ(hub.sun->intensity(), 1.8f);
    EXPECT_EQ(hub.sun->color(), c.sunColor);
    EXPECT_NEAR(hub.sun->transform().eulerAngles().x, 38.0f, 1e-3f);
    EXPECT_NEAR(hub.sun->transform().eulerAngles().y, c.sunYaw, 1e-3f);
    EXPECT_EQ(hub.stage2Object->activeSelf(), c.stage2Object);
    EXPECT_EQ(hub.stage3Object->activeSelf(), c.stage3Object);
    EXPECT_EQ(audio.ambience->clip()->name(), "Ambience " + std::to_string(c.ambience));
    director->ApplyStage();  // the character picks its footstep group from the ground each frame
    EXPECT_EQ(audio.manager->currentGroup, c.group);
    EXPECT_EQ(hub.lowStageSource->enabled(), c.stage <= 1);
    EXPECT_THAT(HubDirectorRig::Active(hub.npcs), ElementsAreArray(c.npcs));
    EXPECT_EQ(hub.creature->gameObject().activeSelf(), false) << "no stage-1 progress brings the creature";
    EXPECT_THAT(trace.notes(), Contains("hub: stage " + std::to_string(c.stage) + " set up"));
    EXPECT_EQ(Errors(), "");
  }
}

TEST_F(LevelDirectorStageTest, HelpedCharactersShowTheirSecondStateObject) {
  EnterStage(1, [](SaveData& s) {
    HubSaveFlags::NpcDone(s, 2) = true;
    HubSaveFlags::NpcDone(s, 3) = true;  // another stage's character
  });
  EXPECT_THAT(HubDirectorRig::Active(hub.stateObjects), ElementsAre(2, 5));
}

TEST_F(LevelDirectorStageTest, CollidersAndTheMarkerFollowTheProgress) {
  const Vector3 parked = LevelDirector::kMarkerParked;
  struct Case {
    const char* name;
    int stage;
    std::vector<int> boss = {};      // bossStageCleared indexes set
    std::vector<int> progress = {};  // hubProgress indexes set
    std::vector<int> a, b;
    Vector3 marker;
    std::vector<int> gates = {};  // stage 1's boss gates shown
  };
  const Case cases[] = {
      {.name = "stage 0", .stage = 0, .a = {0, 1}, .b = {0}, .marker = Vector3(-15.0f, 0.0f, 10.0f)},
      {.name = "stage 0 done", .stage = 0, .progress = {0}, .a = {0, 1}, .b = {0}, .marker = parked},
      {.name = "stage 1 fresh",
       .stage = 1,
       .a = {2},
       .b = {1},
       .marker = Vector3(36.0f, -1.5f, -37.0f),
       .gates = {0, 1}},
      {.name = "stage 1 exit reached",
       .stage = 1,
       .progress = {1},
       .a = {2, 3},
       .b = {1},
       .marker = Vector3(-55.0f, -1.5f, -16.5f),
       .gates = {0, 1}},
      {.name = "stage 1 first boss",
       .stage = 1,
       .boss = {0},
       .a = {2, 4, 7},
       .b = {1, 2},
       .marker = Vector3(36.0f, -1.5f, -37.0f),
       .gates = {1}},
      {.name = "stage 1 all but the second boss",
       .stage = 1,
       .boss = {0},
       .progress = {1, 2},
       .a = {2, 3, 4, 7},
       .b = {1, 2},
       .marker = Vector3(38.5f, 10.75f, 2.0f),
       .gates = {1}},
      {.name = "stage 1 done",
       .stage = 1,
       .boss = {0, 1},
       .progress = {1, 2},
       .a = {2, 3, 4, 7},
       .b = {1, 2},
       .marker = parked,
       .gates = {}},
      {.name = "stage 2 fresh",
       .stage = 2,
       .a = {5, 6},
       .b = {3, 4},
       .marker = Vector3(-109.0f, 92.0f, -244.0f)},
      {.name = "stage 2 exit reached",
       .stage = 2,
       .progress = {3},
       .a = {5, 6, 7},
       .b = {3, 4},
       .marker = Vector3(-109.0f, 92.0f, -244.0f)},
      {.name = "stage 2 done",
       .stage = 2,
       .boss = {2},
       .progress = {3},
       .a = {5, 6, 7},
       .b = {3, 4},
       .marker = parked},
      {.name = "stage 3 fresh",
       .stage = 3,
       .boss = {3},
       .a = {8},
       .b = {5, 6},
       .marker = Vector3(297.0f, 6.0f, -310.0f)},
      {.name = "stage 3 exit reached",
       .stage = 3,
       .progress = {4},
       .a = {8, 9},
       .b = {5, 6},
       .marker = Vector3(334.0f, 0.0f, -277.0f)},
      {.name = "stage 3 done",
       .stage = 3,
       .boss = {3},
       .progress = {4},
       .a = {8, 9},
       .b = {5, 6},
       .marker = parked},
      {.name = "stage 4 fresh",
       .stage = 4,
       .boss = {5},
       .a = {10},
       .b = {7},
       .marker = Vector3(525.0f, 1.0f, 14.0f)},
      {.name = "stage 4 exit reached",
       .stage = 4,
       .progress = {5},
       .a = {10},
       .b = {7},
       .marker = Vector3(515.0f, 9.0f, 47.0f)},
      {.name = "stage 4 done",
       .stage = 4,
       .boss = {5},
       .progress = {5},
       .a = {10},
       .b = {7},
       .marker = parked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterStage(c.stage, [&c](SaveData& s) {
      for (const int i : c.boss) HubSaveFlags::BossStageCleared(s, i) = true;
      for (const int j : c.progress) HubSaveFlags::HubProgress(s, j) = true;
    });
    for (int pass = 0; pass < 2; ++pass) {  // set up again with the same progress, the same result
      EXPECT_THAT(HubDirectorRig::Enabled(hub.collidersA), ElementsAreArray(c.a));
      EXPECT_THAT(HubDirectorRig::Enabled(hub.collidersB), ElementsAreArray(c.b));
      EXPECT_EQ(hub.marker->position(), c.marker);
      if (c.stage == 1) {
        EXPECT_THAT(HubDirectorRig::Active(hub.bossGates), ElementsAreArray(c.gates));
      }
      director->exitTarget = 7;
      director->ApplyStage();
      EXPECT_EQ(director->exitTarget, 0);
    }
  }
}

TEST_F(LevelDirectorStageTest, SetCollidersEnabledSkipsIndexesBeyondTheLists) {
  EnterStage(0);
  const int first[] = {-1, 4, 11, 40};
  const int second[] = {7, 8};
  director->SetCollidersEnabled(first, second);
  EXPECT_THAT(HubDirectorRig::Enabled(hub.collidersA), ElementsAre(0, 1, 4));
  EXPECT_THAT(HubDirectorRig::Enabled(hub.collidersB), ElementsAre(0, 7));
  EXPECT_EQ(Errors(), "");
}

TEST_F(LevelDirectorStageTest, TakenPickupsAreHiddenOnlyInTheActiveStage) {
  struct Case {
    const char* name;
    int stage;
    std::vector<int> flags;
    std::vector<bool> shown;  // pickups 0 to 3 of the stage's container
    bool annex = false;       // a second container of the same name comes later in search order
    bool annexActive = true;
    std::vector<bool> annexShown = {};
  };
  const Case cases[] = {
      {.name = "all four of stage 2",
       .stage = 2,
       .flags = {8, 9, 10, 11},
       .shown = {false, false, false, false}},
      {.name = "the other stages' flags",
       .stage = 2,
       .flags = {0, 1, 2, 3, 7, 12, 19},
       .shown = {true, true, true, true}},
      {.name = "pickup 1 of stage 4", .stage = 4, .flags = {17}, .shown = {true, false, true, true}},
      {.name = "the last container counts",
       .stage = 1,
       .flags = {4},
       .shown = {true, true, true, true},
       .annex = true,
       .annexShown = {false, true, true, true}},
      {.name = "an inactive container is skipped",
       .stage = 1,
       .flags = {4},
       .shown = {false, true, true, true},
       .annex = true,
       .annexActive = false,
       .annexShown = {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Ref<GameObject>> annex;
    SaveManager::current = SaveData{};
    for (const int flag : c.flags) HubSaveFlags::PickupTaken(SaveManager::current, flag) = true;
    SaveManager::current.hubIntroState = 1;
    Enter({.stage = c.stage}, [&](HubRig&) {
      if (!c.annex) return;
      const Ref<GameObject> wing = GameObject::Create("Wing");
      wing->transform().SetParent(&hub.roots[static_cast<std::size_t>(c.stage)]->transform(), false);
      const Ref<GameObject> container =
          GameObject::Create(hub.containers[static_cast<std::size_t>(c.stage)]->name());
      container->transform().SetParent(&wing->transform(), false);
      container->SetActive(c.annexActive);
      for (const Ref<GameObject>& pickup : hub.pickups[static_cast<std::size_t>(c.stage)]) {
        annex.push_back(GameObject::Create(pickup->name()));
        annex.back()->transform().SetParent(&container->transform(), false);
      }
    });
    std::vector<bool> shown;
    for (const Ref<GameObject>& pickup : hub.pickups[static_cast<std::size_t>(c.stage)])
      shown.push_back(pickup->activeSelf());
    EXPECT_EQ(shown, c.shown);
    std::vector<bool> annexShown;
    for (const Ref<GameObject>& pickup : annex) annexShown.push_back(pickup->activeSelf());
    EXPECT_EQ(annexShown, c.annexShown);
    for (int s = 0; s < LevelDirector::kStageCount; ++s) {
      if (s == c.stage) continue;
      for (const Ref<GameObject>& pickup : hub.pickups[static_cast<std::size_t>(s)])
        EXPECT_TRUE(pickup->activeSelf()) << "stage " << s;
    }
  }
}

TEST_F(LevelDirectorStageTest, Stage4SignHostAndCompanionGateFollowTheProgress) {
  struct Case {
    const char* name;
    int companion = 0;
    bool finale = false;
    bool hubEvent = false;
    bool fifth = false;
    bool last = false;
    int textNumber = 0;
    std::string sign;
    std::string host;
    bool gate = false;
    bool blockerBefore = true;  // the blocker as the scene has it
    bool blocker = true;
  };
  const std::string kPrefix(HubTexts::kSignKeyPrefix);
  const Case cases[] = {
      {.name = "fresh", .sign = kPrefix + "4", .host = std::string(HubTexts::kHostWaitingKey)},
      {.name = "no companion yet, the blocker already hidden",
       .sign = kPrefix + "4",
       .host = std::string(HubTexts::kHostWaitingKey),
       .blockerBefore = false,
       .blocker = false},
      {.name = "a text number of its own",
       .textNumber = 2,
       .sign = kPrefix + "2",
       .host = std::string(HubTexts::kHostWaitingKey)},
      {.name = "companion waiting",
       .companion = 4,
       .sign = kPrefix + "4",
       .host = std::string(HubTexts::kHostWaitingKey),
       .gate = true},
      {.name = "companion joined",
       .companion = 5,
       .fifth = true,
       .sign = std::string(HubTexts::kSignFifthClearedKey),
       .host = std::string(HubTexts::kHostWaitingKey),
       .blocker = false},
      {.name = "companion at 9",
       .companion = 9,
       .last = true,
       .sign = std::string(HubTexts::kSignCompanionKey),
       .host = std::string(HubTexts::kHostAllClearedKey),
       .blocker = false},
      {.name = "finale reached",
       .companion = 9,
       .finale = true,
       .last = true,
       .sign = std::string(HubTexts::kSignFinaleKey),
       .host = std::string(HubTexts::kHostFinaleKey),
       .blocker = false},
      {.name = "after the finale",
       .companion = 9,
       .finale = true,
       .hubEvent = true,
       .last = true,
       .sign = std::string(HubTexts::kSignAllClearedKey),
       .host = std::string(HubTexts::kHostAllClearedKey),
       .blocker = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunTraceRecorder trace;
    EnterStage(
        4,
        [&c](SaveData& s) {
          s.companionStage = c.companion;
          s.finaleReached = c.finale;
          s.eventFlag2 = c.hubEvent;
          HubSaveFlags::BossStageCleared(s, 4) = c.fifth || c.last;
          HubSaveFlags::BossStageCleared(s, 5) = c.last;
          s.hubStageState = c.textNumber;
        },
        true, [&] { hub.companionBlocker->SetActive(c.blockerBefore); });
    EXPECT_EQ(SaveManager::current.hubStageState, c.textNumber == 0 ? 4 : c.textNumber);
    EXPECT_EQ(hub.stageText->key(), c.sign);
    EXPECT_EQ(hub.hostText->key(), c.host);
    EXPECT_EQ(hub.companionCollider->enabled(), c.gate);
    EXPECT_EQ(hub.companionBlocker->activeSelf(), c.blocker);
    EXPECT_EQ(hub.stage4BossObject->activeSelf(), c.fifth || c.last);
    EXPECT_EQ(hub.objectsA[2]->activeSelf(), c.last);
    if (c.last && !(c.finale && !c.hubEvent)) {
      EXPECT_EQ(hub.objectsB[1]->transform().position(), Vector3(521.0f, 9.5f, 52.0f));
      EXPECT_EQ(hub.objectsB[1]->transform().rotation(), Quaternion::Euler(0.0f, -145.0f, 0.0f));
    }
    EXPECT_THAT(trace.notes(), Contains("companion: stage " + std::to_string(c.companion)));
  }
}

TEST_F(LevelDirectorStageTest, TheTerrainIsOnlyStage0sWithItsDetailByThePreference) {
  struct Case {
    int stage;
    int preference;
    bool detail;
    bool on;
  };
  const Case cases[] = {{0, 1, true, true},
                        {0, 0, false, true},
                        {0, 2, false, true},
                        {2, 1, false, false},
                        {1, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage << ", preference " << c.preference);
    PlayerPrefs::SetInt(PreferenceKeys::kDetailExtras, c.preference);
    EnterStage(c.stage);
    EXPECT_EQ(hub.grass->detailEnabled, c.detail);
    EXPECT_EQ(hub.terrainCollider->enabled(), c.on);
    EXPECT_EQ(hub.terrain->drawHeightmap(), c.on);
  }
  // Without a grass manager the rest still follows the stage.
  Object::DestroyImmediate(hub.grass);
  director->stage = 0;
  director->ApplyTerrainOption();
  EXPECT_TRUE(hub.terrainCollider->enabled());
  EXPECT_EQ(Errors(), "");
}

TEST_F(LevelDirectorStageTest, StartSavesOnceOrStartsTheFirstVisit) {
  {
    RunTraceRecorder trace;
    const HubRig rig = EnterStage(2);
    EXPECT_THAT(trace.NotesOf("saved"),
                ElementsAre(HasSubstr("checkpoint in scene 1, room 2, at (0, 0, 2)")));
    EXPECT_TRUE(rig.rig->controlEnabled);
  }
  {
    RunTraceRecorder trace;
    const HubRig rig = EnterStage(3, {}, false);
    EXPECT_THAT(trace.NotesOf("saved"), IsEmpty());
    EXPECT_EQ(SaveManager::current.hubIntroState, 0);
    Frames(kFramesPerSecond + 1);
    EXPECT_FALSE(rig.rig->controlEnabled) << "the first visit has begun";
  }
}

TEST_F(LevelDirectorStageTest, AStageTheHubDoesNotHaveIsShownAsStage0) {
  for (const int stage : {7, -1}) {
    SCOPED_TRACE(stage);
    const std::size_t seen = log().Count(LogLevel::Warning, "the hub has no stage");
    RunTraceRecorder trace;
    EnterStage(stage);
    EXPECT_EQ(director->stage, 0);
    EXPECT_EQ(log().Count(LogLevel::Warning, "the hub has no stage"), seen + 1);
    EXPECT_THAT(hub.ActiveRoots(), ElementsAre(0));
    EXPECT_THAT(trace.NotesOf("saved"), ElementsAre(HasSubstr("room 0")));
  }
}

TEST_F(LevelDirectorStageTest, TheProgressLabelShowsTheStoryOnceTheFirstBossIsBeaten) {
  struct Case {
    const char* name;
    bool first, last;
    bool shown;
    std::string key;
  };
  const Case cases[] = {
      {"no boss", false, false, false, ""},
      {"first boss", true, false, true, std::string(HubTexts::kProgressKeyPrefix) + "12"},
      {"every boss", true, true, true, std::string(HubTexts::kProgressDoneKey)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterStage(0, [&c](SaveData& s) {
      s.storyProgress = 12;
      HubSaveFlags::BossStageCleared(s, 0) = c.first;
      HubSaveFlags::BossStageCleared(s, 5) = c.last;
    });
    EXPECT_EQ(hub.director->progressLabelObject->activeSelf(), c.shown);
    EXPECT_EQ(hub.progressLabel->key(), c.key);
  }
}

TEST_F(LevelDirectorStageTest, Stage1GrowthAndCreatureFollowTheProgress) {
  struct Case {
    const char* name;
    int grow;
    int story;
    bool secondBoss;
    bool creature;
    Vector3 scale;
    bool growCollider;
    bool resting = false;
  };
  const Vector3 one(1.0f, 1.0f, 1.0f);
  const Vector3 small(0.1f, 0.1f, 0.1f);
  const Case cases[] = {
      {"nothing yet", 0, 3, false, false, one, false},
      {"the creature arrives", 0, 26, false, true, small, false},
      {"grown", 7, 26, false, false, one, true},
      {"grown, second boss beaten", 7, 27, true, true, one, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterStage(1, [&c](SaveData& s) {
      s.dialogueProgress = c.grow;
      s.storyProgress = c.story;
      HubSaveFlags::BossStageCleared(s, 1) = c.secondBoss;
    });
    EXPECT_EQ(hub.creature->gameObject().activeSelf(), c.creature);
    EXPECT_EQ(hub.growObject->localScale(), c.scale);
    EXPECT_EQ(hub.growCollider->enabled(), c.growCollider);
    if (c.creature) {
      EXPECT_EQ(hub.creature->transform().parent() == nullptr, !c.resting) << "detached when it arrives";
      EXPECT_EQ(hub.creature->enabled(), !c.resting);
      EXPECT_EQ(hub.creatureTalk->talkEnabled, c.resting);
    }
    if (c.resting) {
      EXPECT_EQ(hub.creature->transform().position(), Vector3(36.0f, 10.5f, 7.0f));
      EXPECT_EQ(hub.creature->transform().rotation(), Quaternion::Euler(0.0f, -135.0f, 0.0f));
      EXPECT_EQ(hub.creatureTalk->key, HubTexts::kCreatureRestKey);
    }
  }
}

TEST_F(LevelDirectorStageTest, Stage3And2ObjectsFollowTheirEvents) {
  EnterStage(3);
  EXPECT_EQ(hub.objectsB[0]->transform().position(), Vector3(294.0f, 0.5f, -348.0f));
  EXPECT_EQ(hub.objectsA[1]->transform().position(), Vector3(296.0f, 0.0f, -348.0f));
  EXPECT_EQ(hub.objectsB[0]->transform().rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f));
  EXPECT_EQ(hub.objectsA[1]->transform().rotation(), Quaternion::Euler(0.0f, -127.0f, 0.0f));
  director->HideFirstObjectB();
  EXPECT_FALSE(hub.objectsB[0]->activeSelf());

  EnterStage(3, [](SaveData& s) { s.dialogueFlag10 = true; });
  EXPECT_FALSE(hub.objectsB[0]->activeSelf());
  EXPECT_FALSE(hub.objectsA[1]->activeSelf());

  EnterStage(2, [](SaveData& s) { HubSaveFlags::BossStageCleared(s, 5) = true; });
  EXPECT_TRUE(hub.finaleObject->activeSelf());
  EXPECT_FALSE(hub.finaleActor->activeSelf()) << "hidden at the start";
  EXPECT_NE(hub.finaleAnimator->GetInteger(PlayerAnimation::kStateParameter), 8) << "posed only when shown";
  hub.finaleActor->SetActive(true);
  director->ApplyStage();
  EXPECT_EQ(hub.finaleAnimator->GetInteger(PlayerAnimation::kStateParameter), 8);
  director->stage = 3;
  director->ApplyStage();
  EXPECT_FALSE(hub.finaleObject->activeSelf());
}

TEST_F(LevelDirectorStageTest, TheSessionChoosesTheStageWhenThereIsOne) {
  struct Case {
    const char* name;
    bool session;
    int sceneStage;
    int shown;
  };
  const Case cases[] = {
      {.name = "the session's stage over the scene's", .session = true, .sceneStage = 0, .shown = 3},
      {.name = "no session: the scene's stage", .session = false, .sceneStage = 2, .shown = 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = SaveData{};
    Time::SetTimeScale(0.25f);
    RunTraceRecorder trace;
    Enter({.session = c.session, .stage = 3, .sceneStage = c.sceneStage}, [this](HubRig&) {
      if (session) session->checkpointLoad = true;
    });
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(director->stage, c.shown);
    EXPECT_THAT(hub.ActiveRoots(), ElementsAre(c.shown));
    EXPECT_THAT(trace.NotesOf("saved"), ElementsAre(HasSubstr("room " + std::to_string(c.shown))));
    if (c.session) {
      EXPECT_FALSE(session->checkpointLoad);
    }
    EXPECT_EQ(Errors(), "");
  }
}

TEST_F(LevelDirectorStageTest, TheHubFadesInFromBlackOverTwoSeconds) {
  EnterStage(0);
  const ScreenFadeOverlay& fade = *hub.fade;
  EXPECT_EQ(fade.targetColor, Color::clear());
  EXPECT_GT(fade.currentColor.a, 0.95f) << "black at the start";
  EXPECT_EQ(fade.currentColor.r, 0.0f);
  Frames(kFramesPerSecond - 1);  // 1 s after the start
  EXPECT_NEAR(fade.currentColor.a, 0.5f, 0.02f);
  Frames(kFramesPerSecond);
  EXPECT_EQ(fade.currentColor, Color::clear());
}

TEST_F(LevelDirectorStageTest, AComponentTheSetUpFindsMissingIsOneErrorAndTheRestStillRuns) {
  struct Case {
    const char* name;
    int stage;
    std::function<void(HubDirectorRig&)> remove;
    std::string error;
  };
  const Case cases[] = {
      {.name = "the resting creature's talk zone",
       .stage = 1,
       .remove = [](HubDirectorRig& h) { Object::DestroyImmediate(h.creatureTalk); },
       .error = "Creature has no NpcConversation"},
      {.name = "the guide's placement",
       .stage = 1,
       .remove =
           [](HubDirectorRig& h) {
             Object::DestroyImmediate(h.objectsA[0]->GetComponent<ProgressPlacedObject>());
           },
       .error = "ObjectA 0 has no ProgressPlacedObject"},
      {.name = "the growing object's collider",
       .stage = 1,
       .remove = [](HubDirectorRig& h) { Object::DestroyImmediate(h.growCollider); },
       .error = "GrowObject has no Collider"},
      {.name = "the host's label",
       .stage = 4,
       .remove = [](HubDirectorRig& h) { Object::DestroyImmediate(h.hostText); },
       .error = "ObjectB 1 has no UILocalize"},
      {.name = "a character's talker",
       .stage = 2,
       .remove = [](HubDirectorRig& h) { Object::DestroyImmediate(h.npcs[3]->GetComponent<NpcTalker>()); },
       .error = "Npc 3 has no NpcTalker"},
      {.name = "a stage button's handler",
       .stage = 3,
       .remove =
           [](HubDirectorRig& h) {
             Object::DestroyImmediate(h.stageButtons[2]->GetComponent<MenuButtonHandler>());
           },
       .error = "Stage3 has no MenuButtonHandler"},
      {.name = "the terrain's collider",
       .stage = 0,
       .remove = [](HubDirectorRig& h) { Object::DestroyImmediate(h.terrainCollider); },
       .error = "Terrain has no TerrainCollider"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything done and the tree grown: the creature rests, the host moves, every marker is parked.
    EnterStage(
        c.stage,
        [](SaveData& s) {
          s.dialogueProgress = 7;
          for (int i = 0; i < 6; ++i) {
            HubSaveFlags::BossStageCleared(s, i) = true;
            HubSaveFlags::HubProgress(s, i) = true;
          }
        },
        true, [&] { c.remove(hub); });
    log().Clear();
    RunTraceRecorder trace;
    director->ApplyStage();
    EXPECT_EQ(log().Count(LogLevel::Error), 1) << Errors();
    EXPECT_EQ(log().Count(LogLevel::Error, c.error), 1) << Errors();
    EXPECT_THAT(trace.notes(), Contains("hub: stage " + std::to_string(c.stage) + " set up"));
    EXPECT_EQ(hub.marker->position(), LevelDirector::kMarkerParked);
    if (c.stage == 1) {
      EXPECT_EQ(hub.creature->transform().position(), Vector3(36.0f, 10.5f, 7.0f));
      EXPECT_THAT(HubDirectorRig::Active(hub.bossGates), IsEmpty()) << "stage 1's last step ran";
    }
    if (c.stage == 4) {
      EXPECT_TRUE(hub.objectsA[2]->activeSelf()) << "stage 4's last step ran";
    }
  }
}

}  // namespace
}  // namespace vg::test
