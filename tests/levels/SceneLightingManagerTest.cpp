#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "levels/SceneLightingManager.h"
#include "platform/render/ShadowCastingMode.h"
#include "services/GameScenes.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/LightingFixture.h"

namespace vg::test {
namespace {

constexpr Color kFogBlue{0.34509805f, 0.63529414f, 0.8392157f, 1.0f};
constexpr Color kFogGreen{0.2901961f, 0.5529412f, 0.3254902f, 1.0f};
constexpr Color kGrey{0.3764706f, 0.3764706f, 0.3764706f, 1.0f};
constexpr Color kDayAmbient{0.7882353f, 0.5568628f, 0.8901961f, 1.0f};

// What a scene looks like once its lighting is applied; the defaults are the scene as built.
struct Look {
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  bool fog = false;
  FogMode fogMode = FogMode::Linear;
  Color fogColor = LightingTest::kBuiltFog;
  float fogDensity = LightingTest::kBuiltDensity;
  float fogEnd = LightingTest::kBuiltFogEnd;
  AmbientMode ambientMode = AmbientMode::Skybox;
  Color ambientLight = LightingTest::kBuiltAmbient;
  Color ambientColor = Color::black();  // the colour the scene wants
  bool sunEnabled = true;
  float intensity = LightingTest::kSunIntensity;
  float baseIntensity = LightingTest::kSunIntensity;
  int transitionFarClip = 100;
  bool darkness = false;
  bool daylight = false;
  bool weather = true;  // the weather particles play
};

struct SceneCase {
  const char* name;
  int scene;
  LightingOptions options{};
  int savedDaylight = 0;  // the record's scene-8 daylight
  int savedDarkness = 0;  // the record's scene-10 darkness
  Look look{};
  std::optional<int> recordAfter{};  // the record's daylight (scene 8) or darkness (scene 10) after
};

class SceneLightingManagerTest : public LightingTest {
 protected:
  void Check(const Look& look) {
    EXPECT_EQ(lit.camera->clearFlags(), look.clearFlags);
    EXPECT_EQ(RenderSettings::fog(), look.fog);
    EXPECT_EQ(RenderSettings::fogMode(), look.fogMode);
    EXPECT_EQ(RenderSettings::fogColor(), look.fogColor);
    EXPECT_EQ(RenderSettings::fogDensity(), look.fogDensity);
    EXPECT_EQ(RenderSettings::fogEndDistance(), look.fogEnd);
    EXPECT_EQ(RenderSettings::ambientMode(), look.ambientMode);
    EXPECT_EQ(RenderSettings::ambientLight(), look.ambientLight);
    const SceneLightingManager& manager = *lit.manager;
    EXPECT_EQ(manager.ambientColor, look.ambientColor);
    EXPECT_EQ(lit.sun->enabled(), look.sunEnabled);
    EXPECT_EQ(lit.sun->intensity(), look.intensity);
    EXPECT_EQ(manager.baseIntensity, look.baseIntensity);
    EXPECT_EQ(manager.baseLightColor, kSunColor);
    EXPECT_EQ(manager.transitionFarClip, look.transitionFarClip);
    EXPECT_EQ(manager.darkness, look.darkness);
    EXPECT_EQ(manager.daylight, look.daylight);
    EXPECT_EQ(lit.weather->isPlaying(), look.weather);
  }
};

TEST_F(SceneLightingManagerTest, FieldsStartAtTheirDefaults) {
  LoadScene(GameScenes::kTitle, [] {});
  const Ref<SceneLightingManager> manager = Spawn<SceneLightingManager>("Lighting");
  EXPECT_EQ(SceneLightingManager::instance, manager);
  EXPECT_EQ(manager->baseIntensity, 0.0f);
  EXPECT_EQ(manager->baseLightColor, Color::clear());
  EXPECT_EQ(manager->transitionFarClip, 100);
  EXPECT_EQ(manager->savedClearMode, 0);
  EXPECT_EQ(manager->savedBackground, Color::black());
  EXPECT_EQ(manager->ambientColor, Color::black());
  EXPECT_FALSE(manager->darkness);
  EXPECT_FALSE(manager->daylight);
  EXPECT_FALSE(manager->extraFlag);
}

// Each scene's row of the table, over the scene as built; scene 22's weather follows the saved quality.
TEST_F(SceneLightingManagerTest, EachSceneStartsWithItsOwnLighting) {
  const Look lit10{.fog = true,
                   .fogMode = FogMode::Exponential,
                   .fogColor = kFogGreen,
                   .fogDensity = 0.01f,
                   .ambientLight = kGrey,
                   .ambientColor = kGrey,
                   .transitionFarClip = 149};
  const Look dark10{.fogMode = FogMode::Exponential,
                    .fogColor = kFogGreen,
                    .fogDensity = 0.01f,
                    .ambientLight = Color::black(),
                    .intensity = 0.0f,
                    .transitionFarClip = 149,
                    .darkness = true,
                    .weather = false};
  const std::vector<SceneCase> cases{
      {.name = "2", .scene = 2, .look = {.clearFlags = CameraClearFlags::Skybox, .transitionFarClip = 59}},
      {.name = "3",
       .scene = 3,
       .look = {.clearFlags = CameraClearFlags::Skybox, .fogEnd = 150.0f, .transitionFarClip = 59}},
      {.name = "4", .scene = 4, .look = {.fogColor = kFogBlue, .fogEnd = 150.0f}},
      {.name = "19", .scene = 19, .look = {.fogColor = kFogBlue, .fogEnd = 150.0f}},
      {.name = "7", .scene = 7, .look = {.sunEnabled = false}},
      {.name = "9", .scene = 9, .look = {.transitionFarClip = 49}},
      {.name = "14", .scene = 14, .look = {.transitionFarClip = 49}},
      {.name = "15", .scene = 15, .look = {.transitionFarClip = 49}},
      {.name = "21", .scene = 21, .look = {.transitionFarClip = 49}},
      {.name = "11: the ambient light but not the wanted colour",
       .scene = 11,
       .look = {.fog = true,
                .fogMode = FogMode::Exponential,
                .fogColor = kFogGreen,
                .fogDensity = 0.01f,
                .ambientLight = kGrey}},
      {.name = "12", .scene = 12, .look = {.transitionFarClip = 399}},
      {.name = "18 leaves the camera alone", .scene = 18, .look = {.transitionFarClip = 59}},
      {.name = "22 without a saved quality", .scene = 22, .look = {.transitionFarClip = 149}},
      {.name = "22 at the top quality",
       .scene = 22,
       .options = {.quality = 4, .weatherPlaying = false},
       .look = {.transitionFarClip = 149}},
      {.name = "22 below it",
       .scene = 22,
       .options = {.quality = 3},
       .look = {.transitionFarClip = 149, .weather = false}},
      {.name = "10 entered at the start is lit whatever the record",
       .scene = 10,
       .options = {.entryType = 0, .room = 2, .quality = 2},
       .savedDarkness = 1,
       .look =
           [&] {
             Look look = lit10;
             look.weather = false;
             return look;
           }(),
       .recordAfter = 0},
      {.name = "10 lit by the record",
       .scene = 10,
       .options = {.entryType = 100},
       .look = lit10,
       .recordAfter = 0},
      {.name = "10 dark by the record: the light out, its intensity kept to come back to",
       .scene = 10,
       .options = {.entryType = 100, .room = 1},
       .savedDarkness = 1,
       .look = dark10,
       .recordAfter = 1},
      {.name = "10 without a session keeps the record's dark",
       .scene = 10,
       .savedDarkness = 2,
       .look = dark10,
       .recordAfter = 2},
  };
  for (const SceneCase& c : cases) {
    SCOPED_TRACE(std::string("scene ") + c.name);
    SaveManager::current.worldVariantB = c.savedDarkness;
    LoadLit(c.scene, c.options);
    Check(c.look);
    // Recorded after the scene's own change: a camera turned to the sky records none.
    const bool solid = c.look.clearFlags == CameraClearFlags::SolidColor;
    EXPECT_EQ(lit.manager->savedBackground, solid ? kBuiltBackground : Color::black());
    if (c.recordAfter) {
      EXPECT_EQ(SaveManager::current.worldVariantB, *c.recordAfter);
    }
  }
}

// Entering at the start is always day, whatever the room; a later room is night when the record says so;
// the first room is always day. The follow particles go with the player and stop prewarming.
TEST_F(SceneLightingManagerTest, Scene8IsDayOrNightByEntryAndRoom) {
  const Look day{.fog = true,
                 .ambientMode = AmbientMode::Flat,
                 .ambientLight = kDayAmbient,
                 .intensity = 1.8f,
                 .baseIntensity = 1.8f,
                 .transitionFarClip = 49,
                 .daylight = true};
  Look night = day;
  night.ambientLight = Color::black();
  night.intensity = night.baseIntensity = 0.25f;
  night.daylight = false;
  const std::vector<SceneCase> cases{
      {.name = "entered at the start in a later room",
       .scene = 8,
       .options = {.entryType = 0, .room = 2},
       .look = day,
       .recordAfter = 1},
      {.name = "a later room from a checkpoint, record at night",
       .scene = 8,
       .options = {.entryType = 100, .room = 2},
       .look = night,
       .recordAfter = 0},
      {.name = "the first room from a checkpoint, record at night",
       .scene = 8,
       .options = {.entryType = 100, .room = 0},
       .look = day,
       .recordAfter = 0},
      {.name = "a later room, record in daylight",
       .scene = 8,
       .options = {.entryType = 100, .room = 3},
       .savedDaylight = 1,
       .look = day,
       .recordAfter = 1},
  };
  for (const SceneCase& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current.worldVariantA = c.savedDaylight;
    LoadLit(c.scene, c.options);
    Check(c.look);
    EXPECT_EQ(SaveManager::current.worldVariantA, *c.recordAfter);
    const bool isDay = c.look.daylight;
    EXPECT_EQ(lit.follow->isPlaying(), isDay);
    EXPECT_FALSE(lit.follow->main().prewarm());
    EXPECT_EQ(lit.follow->transform().parent(), level.player);
    const Vector3 euler = isDay ? Vector3(38.0f, 19.0f, 0.0f) : Vector3(36.0f, -168.0f, 176.0f);
    EXPECT_EQ(lit.sun->transform().rotation(), Quaternion::Euler(euler));
    const ShadowCastingMode shadows = isDay ? ShadowCastingMode::TwoSided : ShadowCastingMode::Off;
    for (const Ref<Renderer>& renderer : lit.roomRenderers) EXPECT_EQ(renderer->shadowCastingMode(), shadows);
  }
}

TEST_F(SceneLightingManagerTest, ScenesWithoutARowAreLeftAsBuilt) {
  for (const int scene : {0, 1, 5, 6, 13, 16, 17, 20, 23, 24, 25}) {
    SCOPED_TRACE(testing::Message() << "scene " << scene);
    LoadLit(scene);
    Check({});
    EXPECT_EQ(lit.manager->savedBackground, kBuiltBackground);
  }
}

TEST_F(SceneLightingManagerTest, TheRunNotesTheLightingOnce) {
  const RunTraceRecorder trace;
  LoadLit(GameScenes::kFirstStage);
  Run(1.0f);
  EXPECT_EQ(trace.NotesOf("lighting"), std::vector<std::string>{"lighting: scene 3's lighting applied"});
}

// Only active renderers of active rooms change; the object it is called on plays no part.
TEST_F(SceneLightingManagerTest, ShadowCastingSkipsInactiveRoomsAndObjects) {
  Ref<Renderer> hiddenChild, rootRenderer;
  LoadLit(GameScenes::kFirstStage, {.extra = [&] {
            Ref<GameObject> hidden = GameObject::Create("Hidden");
            hidden->transform().SetParent(&level.rooms[0]->root->transform(), false);
            hiddenChild = Ref<Renderer>(hidden->AddComponent<MeshRenderer>());
            hidden->SetActive(false);
            rootRenderer = Ref<Renderer>(level.rooms[2]->root->AddComponent<MeshRenderer>());
          }});
  level.rooms[1]->root->SetActive(false);
  const Ref<SceneLightingManager> other = Spawn<SceneLightingManager>("Another lighting");
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    other->SetShadowCasting(on);
    const ShadowCastingMode mode = on ? ShadowCastingMode::TwoSided : ShadowCastingMode::Off;
    EXPECT_EQ(lit.roomRenderers[0]->shadowCastingMode(), mode);
    EXPECT_EQ(lit.roomRenderers[1]->shadowCastingMode(), ShadowCastingMode::On) << "its room is off";
    EXPECT_EQ(lit.roomRenderers[3]->shadowCastingMode(), mode);
    EXPECT_EQ(rootRenderer->shadowCastingMode(), mode) << "the root's own renderer counts";
    EXPECT_EQ(hiddenChild->shadowCastingMode(), ShadowCastingMode::On) << "its object is off";
  }
}

}  // namespace
}  // namespace vg::test
