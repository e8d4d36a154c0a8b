#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "levels/cutscenes/CutsceneC.h"
#include "platform/core/RoutineCapture.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"
#include "services/AudioManager.h"
#include "services/GameScenes.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "support/GameTest.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/Scene16Rig.h"

namespace vg::test {
namespace {

using ::testing::ElementsAreArray;

class CutsceneCTest : public GameTest {
 protected:
  // Loads scene 16 and runs its first frame (the cutscene's Start).
  void LoadCutscene() {
    engine().RegisterSceneBuilder(GameScenes::kLoading, [] { GameObject::Create("Loading"); });
    LoadScene(GameScenes::kStoryReel, [this] { rig = Scene16Rig::Build(); });
    Frame();
  }
  // Runs frames until `seconds` of game time have passed since the call.
  void RunFor(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
  CutsceneC& cutscene() { return *rig.cutscene; }
  static int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }

  Scene16Rig rig;
};

TEST_F(CutsceneCTest, StartHalvesTheGravityItFindsAndClearsEverySet) {
  struct Case {
    Vector3 before;
    Vector3 after;
  };
  const Case cases[] = {
      {.before = {0.0f, -9.81f, 0.0f}, .after = {0.0f, -4.905f, 0.0f}},
      // A second start (the scene loaded again) halves again: it is relative to what it finds.
      {.before = {0.0f, -4.905f, 0.0f}, .after = {0.0f, -2.4525f, 0.0f}},
      {.before = {1.0f, -20.0f, 0.0f}, .after = {0.5f, -10.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before.y);
    Physics::SetGravity(c.before);
    RenderSettings::SetFog(true);
    RunTraceRecorder trace;
    LoadCutscene();
    EXPECT_NEAR(Physics::gravity().x, c.after.x, 1e-5f);
    EXPECT_NEAR(Physics::gravity().y, c.after.y, 1e-5f);
    for (const auto* list : {&cutscene().slidePictures, &cutscene().slideBackdrops, &cutscene().setPieces,
                             &cutscene().effectObjects}) {
      for (const Ref<GameObject>& object : *list) EXPECT_FALSE(object->activeSelf()) << object->name();
    }
    EXPECT_TRUE(cutscene().lights[0]->enabled());
    EXPECT_FALSE(cutscene().lights[1]->enabled());
    EXPECT_FALSE(cutscene().mover->gameObject().activeSelf());
    EXPECT_FALSE(cutscene().finaleActor->gameObject().activeSelf());
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(cutscene().captionLabel->text(), "");
    EXPECT_EQ(trace.notes().front(), std::string("cutscene: ") + CutsceneC::kOpeningSequence);
  }
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

// What one picture of the slide show did: when it showed and hid, and its animator's speed and states.
struct SlideSeen {
  std::optional<float> shown;
  std::optional<float> hidden;
  float speed = 1.0f;
  std::vector<std::pair<float, int>> states;  // (time, state) at each change
};

TEST_F(CutsceneCTest, TheSlideShowAnimatesEachPictureAndHoldsItForItsTime) {
  RunTraceRecorder trace;
  LoadCutscene();
  std::vector<SlideSeen> seen(CutsceneC::kSlides);
  float t = 0.0f;
  bool sky = false;
  while (!sky && t < 40.0f) {
    Frame();
    t += kDt;
    for (int k = 0; k < CutsceneC::kSlides; ++k) {
      SlideSeen& s = seen[static_cast<std::size_t>(k)];
      const Ref<GameObject>& picture = cutscene().slidePictures[static_cast<std::size_t>(k)];
      if (picture->activeSelf() && !s.shown) s.shown = t;
      if (!picture->activeSelf() && s.shown && !s.hidden) s.hidden = t;
      s.speed = picture->GetComponent<Animator>()->speed();
      const int state = rig.State(picture);
      if (s.states.empty() ? state != 0 : state != s.states.back().second) s.states.emplace_back(t, state);
    }
    sky = cutscene().setPieces[0]->activeSelf();
  }
  ASSERT_TRUE(sky) << "the sky set never came";
  EXPECT_FLOAT_EQ(rig.camera->fieldOfView(), 60.0f) << "the view opens again after the last slide's close";
  // The opening zooms in over 5 s and out over 2 s; each slide holds, then closes over 1 s.
  struct Expected {
    float shown;
    float speed;
    std::vector<std::pair<float, int>> states;
  };
  const Expected expected[] = {
      {.shown = 7.0f, .speed = 0.5f, .states = {}},
      {.shown = 10.0f, .speed = 1.0f, .states = {{10.0f, 4}}},
      {.shown = 13.0f, .speed = 0.75f, .states = {{13.0f, 6}}},
      {.shown = 16.0f, .speed = 1.0f, .states = {{16.0f, 1}}},
      {.shown = 19.0f, .speed = 1.0f, .states = {{19.0f, 3}}},
      {.shown = 22.0f, .speed = 1.0f, .states = {{22.0f, 4}, {23.0f, 5}, {23.5f, 6}, {24.0f, 12}}},
      {.shown = 26.0f, .speed = 1.0f, .states = {{26.0f, 12}}},
  };
  // Frame-counted waits end on the frame they reach their time, so each wait may run a frame long.
  constexpr float kSlack = 5 * kDt;
  ASSERT_TRUE(seen[0].shown);
  EXPECT_NEAR(*seen[0].shown, expected[0].shown, kSlack);
  for (int k = 0; k < CutsceneC::kSlides; ++k) {
    SCOPED_TRACE(k);
    const SlideSeen& s = seen[static_cast<std::size_t>(k)];
    const Expected& e = expected[k];
    ASSERT_TRUE(s.shown);
    ASSERT_TRUE(s.hidden);
    // Each stays its hold and the closing second, until the next shows (the last until the sky set).
    const float next = k + 1 < CutsceneC::kSlides ? expected[k + 1].shown : 29.0f;
    EXPECT_NEAR(*s.hidden - *s.shown, next - e.shown, kSlack);
    if (k + 1 < CutsceneC::kSlides) {
      EXPECT_NEAR(*seen[static_cast<std::size_t>(k + 1)].shown, *s.hidden, kDt);
    }
    EXPECT_FLOAT_EQ(s.speed, e.speed);
    ASSERT_EQ(s.states.size(), e.states.size());
    for (std::size_t i = 0; i < e.states.size(); ++i) {
      EXPECT_NEAR(s.states[i].first - *s.shown, e.states[i].first - e.shown, kSlack);
      EXPECT_EQ(s.states[i].second, e.states[i].second);
    }
  }
  // The captions as they were shown (an unknown key reads as itself).
  std::vector<std::string> captions{std::string("caption: ") + std::string(CutsceneC::kOpeningKey)};
  for (const std::string_view key : CutsceneC::kSlideKeys) captions.push_back("caption: " + std::string(key));
  captions.push_back("caption: " + std::string(CutsceneC::kSkyKey));
  Frames(60);  // the sky line comes after its 1 s delay
  EXPECT_THAT(trace.NotesOf("caption"), ElementsAreArray(captions));
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

// The values a set leaves in the scene.
struct SetValues {
  std::string name;
  void (*apply)(CutsceneC&);
  bool fogOn;
  FogMode fogMode;
  Color fogColor;
  std::optional<float> fogStart;
  std::optional<Color> ambient;
  std::optional<Color> background;
  bool light0;
  std::optional<Color> light0Color;
  std::optional<float> light0Intensity;
  bool light1;
  int performer;  // the performer the set started
  int setPiece;   // the set piece it shows
};

constexpr Color Bytes(float r, float g, float b, float a = 255.0f) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST_F(CutsceneCTest, EachSetLeavesItsLightingAndStartsItsPerformer) {
  const SetValues cases[] = {
      {.name = "sky",
       .apply = [](CutsceneC& c) { c.ApplySkySet(); },
       .fogOn = true,
       .fogMode = FogMode::Linear,
       .fogColor = Bytes(88, 162, 214),
       .fogStart = 10.0f,
       .ambient = std::nullopt,
       .background = Bytes(148, 218, 255, 5),
       .light0 = true,
       .light0Color = std::nullopt,
       .light0Intensity = std::nullopt,
       .light1 = false,
       .performer = 0,
       .setPiece = 0},
      {.name = "dark",
       .apply = [](CutsceneC& c) { c.ApplyDarkSet(); },
       .fogOn = true,
       .fogMode = FogMode::Linear,
       .fogColor = Color::black(),
       .fogStart = -10.0f,  // negative: the fog starts behind the camera
       .ambient = Bytes(25, 25, 25),
       .background = Color::black(),
       .light0 = true,
       .light0Color = Bytes(76, 62, 12),
       .light0Intensity = 0.5f,
       .light1 = true,
       .performer = 1,
       .setPiece = 1},
      {.name = "red",
       .apply = [](CutsceneC& c) { c.StartCoroutine(c.RedSetSequence()); },
       .fogOn = true,
       .fogMode = FogMode::Exponential,
       .fogColor = Bytes(146, 0, 0),
       .fogStart = std::nullopt,
       .ambient = Bytes(22, 5, 5),
       .background = Bytes(186, 0, 0),
       .light0 = false,
       .light0Color = std::nullopt,
       .light0Intensity = std::nullopt,
       .light1 = false,
       .performer = 2,
       .setPiece = 2},
      {.name = "violet",
       .apply = [](CutsceneC& c) { c.ApplyVioletSet(); },
       .fogOn = false,  // it leaves the fog as it found it
       .fogMode = FogMode::Linear,
       .fogColor = Bytes(53, 37, 116),
       .fogStart = std::nullopt,
       .ambient = Bytes(41, 41, 41),
       .background = std::nullopt,
       .light0 = true,
       .light0Color = Bytes(93, 138, 201),
       .light0Intensity = 1.4f,
       .light1 = false,
       .performer = 3,
       .setPiece = 3},
  };
  for (const SetValues& c : cases) {
    SCOPED_TRACE(c.name);
    RenderSettings::ResetState();
    RenderSettings::SetFogMode(FogMode::Linear);
    LoadCutscene();
    cutscene().StopAllCoroutines();
    c.apply(cutscene());
    EXPECT_EQ(RenderSettings::fog(), c.fogOn);
    EXPECT_EQ(RenderSettings::fogMode(), c.fogMode);
    ExpectColor(RenderSettings::fogColor(), c.fogColor);
    if (c.fogStart) {
      EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), *c.fogStart);
      EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 50.0f);
    }
    if (c.ambient) ExpectColor(RenderSettings::ambientLight(), *c.ambient);
    if (c.background) ExpectColor(rig.camera->backgroundColor(), *c.background);
    EXPECT_EQ(cutscene().lights[0]->enabled(), c.light0);
    if (c.light0Color) ExpectColor(cutscene().lights[0]->color(), *c.light0Color);
    if (c.light0Intensity) {
      EXPECT_FLOAT_EQ(cutscene().lights[0]->intensity(), *c.light0Intensity);
    }
    EXPECT_EQ(cutscene().lights[1]->enabled(), c.light1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(rig.performed[static_cast<std::size_t>(i)]->activeSelf(), i == c.performer) << i;
      EXPECT_EQ(cutscene().setPieces[static_cast<std::size_t>(i)]->activeSelf(), i == c.setPiece) << i;
    }
  }
}

TEST_F(CutsceneCTest, TheDarkSetStartsTheMoverAndItsRiders) {
  LoadCutscene();
  cutscene().StopAllCoroutines();
  cutscene().ApplyDarkSet();
  EXPECT_TRUE(cutscene().mover->gameObject().activeSelf());
  EXPECT_TRUE(cutscene().effectObjects[0]->activeSelf());
  EXPECT_EQ(rig.State(&cutscene().mover->GetChild(0)->gameObject()), 1);
  EXPECT_EQ(rig.State(&cutscene().riders[0]->GetChild(0)->gameObject()), 2);
  const Vector3 start = cutscene().mover->position();
  RunFor(1.0f);
  EXPECT_NEAR((cutscene().mover->position() - start).z, 10.0f, 0.01f);
  cutscene().moving = false;
  const Vector3 stopped = cutscene().mover->position();
  Frames(5);
  EXPECT_EQ(cutscene().mover->position(), stopped);
}

TEST_F(CutsceneCTest, TheRedSetStopsItsSparksAndStartsTheSceneFlourish) {
  LoadCutscene();
  cutscene().StopAllCoroutines();
  RunTraceRecorder trace;
  cutscene().StartCoroutine(cutscene().RedSetSequence());
  rig.sparks->Play();
  EXPECT_EQ(rig.camera->transform().parent(), Ref<Transform>{});
  EXPECT_LT((rig.camera->transform().position() - Vector3(1001.4f, 0.8f, -103.0f)).magnitude(), 1e-4f);
  RunFor(7.1f);
  EXPECT_FALSE(rig.sparks->isPlaying());
  EXPECT_TRUE(rig.flourish->activeSelf());
  RunFor(8.0f);
  EXPECT_FALSE(cutscene().finaleActor->gameObject().activeSelf());
  EXPECT_TRUE(cutscene().setPieces[3]->activeSelf());
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(CutsceneCTest, TheEndSavesAndLoadsAfterThreeSecondsOnlyWithASession) {
  struct Case {
    bool session;
    bool skip;     // by the hold-to-skip control in the slide show, rather than the rail's event
    bool refused;  // the save gate refuses the save (an unbeaten boss in the scene)
  };
  const Case cases[] = {
      {.session = false, .skip = false, .refused = false},
      {.session = true, .skip = false, .refused = false},
      {.session = true, .skip = true, .refused = false},
      {.session = true, .skip = false, .refused = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "session " << c.session << " skip " << c.skip << " refused " << c.refused);
    if (PersistentSession::instance) Object::DestroyImmediate(&PersistentSession::instance->gameObject());
    // Each case starts without a current-progress file, so none reads what an earlier one saved.
    SaveManager::DeleteSlot(0);
    SaveManager::current = SaveData{};
    SaveManager::current.checkpointX = 4.0f;
    SaveManager::current.checkpointY = 5.0f;
    Ref<PersistentSession> session;
    if (c.session) {
      session = Spawn<PersistentSession>("Session");
      Object::DontDestroyOnLoad(&session->gameObject());
    }
    LoadCutscene();
    if (c.refused) GameObject::Create("Boss")->AddComponent<Boss>();
    log().Clear();
    RunTraceRecorder trace;
    std::vector<bool> slidesShown;
    RoutineCapture started;
    if (c.skip) {
      RunFor(11.0f);  // slide 1 shows
      for (const Ref<GameObject>& picture : cutscene().slidePictures) slidesShown.push_back(picture->activeSelf());
      cutscene().StopAllCoroutines();
      rig.hud.panels[CutsceneC::kSkipPanel]->SetActive(true);
      cutscene().CloseSequence();
      EXPECT_FALSE(rig.hud.panels[CutsceneC::kSkipPanel]->activeSelf());
    } else {
      cutscene().StopAllCoroutines();
      cutscene().StartCoroutine(CutsceneC::kEndSequence);
    }
    ExpectColor(rig.overlay->targetColor, Color::black());
    EXPECT_EQ(started.NamesOn(*rig.audio.manager), std::vector<std::string>(c.skip ? 2 : 1, AudioManager::kFadeRoutine));
    RunFor(2.9f);
    EXPECT_EQ(SaveManager::current.storyProgress, 0);
    EXPECT_EQ(ActiveScene(), GameScenes::kStoryReel);
    if (c.skip) {
      std::vector<bool> now;
      for (const Ref<GameObject>& picture : cutscene().slidePictures) now.push_back(picture->activeSelf());
      EXPECT_EQ(now, slidesShown);  // the slides stay as the skip found them
    }
    RunFor(0.2f);
    if (!c.session) {
      EXPECT_EQ(SaveManager::current.storyProgress, 0);
      EXPECT_EQ(SaveManager::LoadSlot(0).storyProgress, 0);
      EXPECT_EQ(ActiveScene(), GameScenes::kStoryReel);  // the screen just stays black
      continue;
    }
    // Saved or not, the first stage loads.
    EXPECT_EQ(ActiveScene(), GameScenes::kLoading);
    EXPECT_EQ(session->loadMode, 100);
    EXPECT_EQ(session->targetScene, GameScenes::kFirstStage);
    EXPECT_EQ(session->entryRoom, 2);
    EXPECT_EQ(session->entryType, 1);
    const SaveData saved = SaveManager::LoadSlot(0);
    const std::vector<std::string> notes = trace.NotesOf("cutscene");
    const bool claimedSaved =
        std::find(notes.begin(), notes.end(), "cutscene: progress 10 saved, loading scene 3") != notes.end();
    if (c.refused) {
      EXPECT_EQ(saved.storyProgress, 0);
      EXPECT_FALSE(claimedSaved);
      EXPECT_EQ(log().Count(LogLevel::Error, "progress 10 not saved"), 1) << Errors();
      continue;
    }
    EXPECT_TRUE(claimedSaved);
    EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
    EXPECT_EQ(saved.storyProgress, CutsceneC::kEndProgress);
    EXPECT_EQ(saved.checkpointScene, GameScenes::kFirstStage);
    EXPECT_EQ(saved.checkpointRoom, 2);
    EXPECT_FLOAT_EQ(saved.checkpointX, 4.0f);
    EXPECT_FLOAT_EQ(saved.checkpointY, 5.0f);
  }
}

}  // namespace
}  // namespace vg::test
