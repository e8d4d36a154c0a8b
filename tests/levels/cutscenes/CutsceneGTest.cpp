#include "levels/cutscenes/CutsceneG.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/FollowCamera.h"
#include "dialogue/DialogueSequencer.h"
#include "dialogue/NpcConversation.h"
#include "levels/cutscenes/CutsceneF.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerRig.h"
#include "support/services/AudioRig.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

constexpr std::string_view kNpcKey = "Subtitle.Opening.SceneKey";

// What a later entry finds in the record before the scene starts.
struct Record {
  bool introSeen = false;
  int storyProgress = 0;
  bool lastBossBeaten = false;
};

// Scene 2 as the opening expects it: the player with the HUD, the sound manager with four one-shot
// sources, the scene's music playing and an ambience to fade in, the main camera with its fade, follow camera
// and effect C, the game flow, and the cutscene with its figure (an animated child under a root), trail,
// character (a sound set, a conversation on child 0 and the talk zone's on child 1) and scene renderer, and
// the dialogue the first subtitle opens.
class CutsceneGTest : public GameTest {
 protected:
  void Load(const Record& record = {}) {
    LoadScene(GameScenes::kOpening, [this, record] {
      SaveData& saved = SaveManager::current;
      saved.openingDialogueDone = record.introSeen;
      saved.storyProgress = record.storyProgress;
      saved.bossStageCleared6 = record.lastBossBeaten;
      Build();
    });
    Frame();
  }

  void Build() {
    player = PlayerRig::Build({.scene = GameScenes::kOpening});
    player.model->transform().SetLocalRotation(Quaternion::Euler(0.0f, -90.0f, 0.0f));
    audio = AudioRig::Build(4, 1);
    audio.music->SetClip(AudioClip::Create("OpeningStory", 90.0f));
    audio.music->SetPlayOnAwake(true);
    audio.manager->ambienceClips = {AudioClip::Create("Meadow", 30.0f)};
    Ref<GameObject> view = GameObject::Create("Main Camera");
    view->SetTag("MainCamera");
    camera = view->AddComponent<Camera>();
    overlay = view->AddComponent<ScreenFadeOverlay>();
    follow = view->AddComponent<FollowCamera>();
    effectC = view->AddComponent<CameraEffectC>();
    Ref<GameObject> flow = GameObject::Create("GameFlow");
    flow->AddComponent<GameFlowManager>();
    flow->AddComponent<DialogueSequencer>();

    cutscene = GameObject::Create("Opening")->AddComponent<CutsceneG>();
    root = &GameObject::Create("FigureRoot")->transform();
    Ref<GameObject> model = GameObject::Create("FigureModel");
    model->transform().SetParent(root, false);
    cutscene->figure = PlayerRig::AddStateAnimator(model);
    cutscene->trailEffect = GameObject::Create("Trail")->AddComponent<ParticleSystem>();
    cutscene->trailEffect->main().SetPlayOnAwake(false);
    Ref<GameObject> npc = GameObject::Create("Guide");
    npc->AddComponent<SoundSet>()->clip08 = {AudioClip::Create("GuideGreeting", 1.0f)};
    for (const char* child : {"Conversation", "TalkZone"}) {
      Ref<GameObject> object = GameObject::Create(child);
      object->transform().SetParent(&npc->transform(), false);
      object->AddComponent<NpcConversation>()->key = std::string(kNpcKey);
    }
    cutscene->npc = &npc->transform();
    cutscene->sceneRenderer = GameObject::Create("Valley")->AddComponent<MeshRenderer>();
  }

  NpcConversation& Talk(int child) const {
    return *cutscene->npc->GetChild(child)->gameObject().GetComponent<NpcConversation>();
  }
  int FigureState() const { return cutscene->figure->GetInteger(PlayerAnimation::kStateParameter); }
  Transform& View() const { return camera->transform(); }
  bool SourcesEnabled(bool enabled) const {
    return std::all_of(audio.sfx.begin(), audio.sfx.end(),
                       [enabled](const Ref<AudioSource>& s) { return s->enabled() == enabled; });
  }
  bool PanelOn(int panel) const { return player.hud->panels[static_cast<std::size_t>(panel)]->activeSelf(); }
  bool Controls() const { return GameFlowManager::instance->controlEnabled; }
  // The landing's end: the music stopped and the scene's first ambience fading in.
  bool AmbienceInsteadOfMusic() const {
    return !audio.music->isPlaying() && audio.ambience->isPlaying() && audio.ambience->clip() &&
           audio.ambience->clip()->name() == "Meadow";
  }
  void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
  // The skip control's way in: every routine stopped, then the landing by name.
  void Skip() {
    cutscene->StopAllCoroutines();
    cutscene->StartCoroutine(CutsceneG::kLandingSequence);
  }
  static bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }

  PlayerRig player;
  AudioRig audio;
  Ref<Camera> camera;
  Ref<ScreenFadeOverlay> overlay;
  Ref<FollowCamera> follow;
  Ref<CameraEffectC> effectC;
  Ref<CutsceneG> cutscene;
  Ref<Transform> root;
};

TEST_F(CutsceneGTest, TheFirstEntryPlaysTheIntroIntoTheLandingAndLeavesThePlayerHidden) {
  RunTraceRecorder trace;
  Load();
  // The intro's first step, before any wait.
  EXPECT_TRUE(cutscene->running);
  EXPECT_FALSE(Controls());
  EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
  EXPECT_FALSE(cutscene->sceneRenderer->enabled());
  EXPECT_FALSE(follow->followEnabled);
  EXPECT_FALSE(player.actions->ActionsEnabled());
  // What the landing changes later.
  ASSERT_TRUE(effectC->enabled());
  ASSERT_TRUE(audio.music->isPlaying());
  ASSERT_FALSE(audio.ambience->isPlaying());

  const auto messages = [&trace](std::size_t n) { return trace.NotesOf("message").size() >= n; };
  const auto rolled = [this](float roll, Vector3 at) {
    return View().rotation() == Quaternion::Euler(38.0f, 5.0f, roll) && Near(View().position(), at);
  };
  struct Moment {
    std::string what;
    float at;   // seconds after the scene's start
    int waits;  // the waits and frame-counted steps before it, each of which may end a frame late
    std::function<bool()> seen;
  };
  const Moment moments[] = {
      {.what = "skip panel and first message",
       .at = 2.5f,
       .waits = 1,
       .seen = [&] { return PanelOn(6) && messages(1); }},
      {.what = "the figure far off, running, the camera turned",
       .at = 4.5f,
       .waits = 2,
       .seen =
           [&] {
             return Near(root->position(), {-100.0f, 0.5f, 2.0f}) && FigureState() == 2 &&
                    View().rotation() == Quaternion::Euler(14.0f, -90.0f, 1.0f);
           }},
      {.what = "first pan halfway",
       .at = 5.5f,
       .waits = 3,
       .seen = [&] { return View().position().x == -97.0f && View().position().z >= 0.0f; }},
      {.what = "first pan's end",
       .at = 6.5f,
       .waits = 3,
       .seen =
           [&] {
             return Near(View().position(), {-97.0f, 2.0f, 8.0f});
           }},
      {.what = "one-shot sources muted",
       .at = 7.0f,
       .waits = 4,
       .seen = [&] { return SourcesEnabled(false); }},
      {.what = "second message", .at = 9.0f, .waits = 5, .seen = [&] { return messages(2); }},
      {.what = "sources back and the rise pan starts rolled 18",
       .at = 10.0f,
       .waits = 6,
       .seen =
           [&] {
             return SourcesEnabled(true) && rolled(18.0f, {-100.0f, -2.0f, -4.0f});
           }},
      // The rise pan's end is never seen: the second pan starts in the same frame.
      {.what = "the same pan again rolled -30",
       .at = 12.0f,
       .waits = 7,
       .seen =
           [&] {
             return rolled(-30.0f, {-100.0f, -2.0f, -4.0f});
           }},
      {.what = "the approach starts with the trail",
       .at = 14.0f,
       .waits = 8,
       .seen =
           [&] {
             return Near(View().position(), {-100.0f, 1.5f, -1.0f}) && cutscene->trailEffect->isPlaying() &&
                    Near(root->position(), {-100.0f, 0.5f, 70.0f});
           }},
      {.what = "the figure halfway in",
       .at = 17.0f,
       .waits = 9,
       .seen = [&] { return cutscene->trailEffect->isPlaying() && root->position().z <= 32.5f; }},
      {.what = "landing: the figure gone, trail stopped, skip panel hidden",
       .at = 20.0f,
       .waits = 9,
       .seen =
           [&] {
             return Near(root->position(), {-1000.0f, 0.0f, 0.0f}) && !cutscene->trailEffect->isPlaying() &&
                    !PanelOn(6);
           }},
      {.what = "landed at the start",
       .at = 22.0f,
       .waits = 10,
       .seen =
           [&] {
             return FigureState() == 46 && Near(root->position(), {-18.033f, 0.0f, 0.997f});
           }},
      {.what = "control back with the player hidden",
       .at = 23.0f,
       .waits = 11,
       .seen =
           [&] {
             return Controls() && !player.player->activeSelf() &&
                    camera->clearFlags() == CameraClearFlags::Skybox &&
                    Near(View().position(), {-17.0f, 2.0f, -7.0f}) && cutscene->sceneRenderer->enabled() &&
                    !effectC->enabled();
           }},
      {.what = "the first subtitle ends the landing",
       .at = 24.0f,
       .waits = 12,
       .seen =
           [&] {
             return !trace.NotesOf("subtitle").empty() && !cutscene->running && AmbienceInsteadOfMusic();
           }},
  };
  constexpr std::size_t kControlBack = 12;
  ASSERT_EQ(moments[kControlBack].what, "control back with the player hidden");
  std::vector<std::optional<float>> seen(std::size(moments));
  float t = kDt;  // the load's frame ran the intro's first step
  for (; t < 26.0f; t += kDt) {
    Frame();
    for (std::size_t i = 0; i < std::size(moments); ++i) {
      if (!seen[i] && moments[i].seen()) seen[i] = t;
    }
    // From the landing's control on, the player stays hidden: only the hand-over brings it back.
    if (seen[kControlBack]) {
      EXPECT_FALSE(player.player->activeSelf()) << t;
    }
  }
  // Never early, and late by at most a frame for each wait before the moment.
  for (std::size_t i = 0; i < std::size(moments); ++i) {
    SCOPED_TRACE(moments[i].what);
    ASSERT_TRUE(seen[i]);
    EXPECT_GE(*seen[i], moments[i].at - kDt / 2);
    EXPECT_LE(*seen[i], moments[i].at + (static_cast<float>(moments[i].waits) + 0.5f) * kDt);
  }
  EXPECT_FALSE(player.actions->ActionsEnabled()) << "the actions come back outside the cutscene";
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
  EXPECT_THAT(ClipsPlayed{0}.Names(), Contains("cutsceneClipsA 4"));
  EXPECT_THAT(ClipsPlayed{0}.Names(), Contains("GuideGreeting"));
  EXPECT_THAT(trace.NotesOf("message"), ElementsAre("message: " + std::string(CutsceneF::kMessageKeys[0]),
                                                    "message: " + std::string(CutsceneG::kSecondMessageKey)));
  EXPECT_THAT(trace.NotesOf("subtitle"),
              ElementsAre("subtitle: " + std::string(CutsceneG::kFirstSubtitleKey)));
}

TEST_F(CutsceneGTest, TheHandOverWalksTheFigureToTheStartAndBringsThePlayerBack) {
  Load();
  Run(26.0f);
  cutscene->StartCoroutine(CutsceneG::kHandOverSequence);
  EXPECT_EQ(FigureState(), 47);
  Run(0.8f);
  EXPECT_GT(root->position().x, -18.033f) << "on its way to (-18, 0, 0)";
  EXPECT_LT(root->position().z, 0.997f);
  EXPECT_FALSE(player.player->activeSelf());
  Run(0.9f);
  ExpectNear(root->position(), {-18.0f, 0.0f, 0.0f});
  EXPECT_EQ(root->rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
  EXPECT_FALSE(root->gameObject().activeSelf());
  EXPECT_TRUE(player.player->activeSelf());
  EXPECT_EQ(player.animation->animator->transform().rotation(), Quaternion::Euler(0.0f, 90.0f, 0.0f));
}

// The routines keep the figure as a checked reference: one destroyed under them ends the routine with
// an error instead of moving freed memory.
TEST_F(CutsceneGTest, AFigureDestroyedUnderARoutineEndsItWithAnError) {
  const struct {
    std::string_view during;
    float at;       // when the figure goes, after the scene's start
    bool handOver;  // the hand-over started at 26 s
  } cases[] = {{.during = "the approach", .at = 16.0f, .handOver = false},
               {.during = "the hand-over", .at = 26.8f, .handOver = true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.during);
    RunTraceRecorder trace;
    Load();
    if (c.handOver) {
      Run(26.0f);
      cutscene->StartCoroutine(CutsceneG::kHandOverSequence);
      Run(c.at - 26.0f);
    } else {
      Run(c.at);
    }
    ASSERT_GT(cutscene->runningCoroutineCount(), 0);
    const int errors = log().Count(LogLevel::Error),
              cutsceneErrors = log().Count(LogLevel::Error, "CutsceneG.");
    Object::Destroy(root->gameObject());
    // The routine's next step already finds the figure gone, and it ends there.
    Frames(2);
    EXPECT_EQ(log().Count(LogLevel::Error, "CutsceneG."), cutsceneErrors + 1) << Errors();
    EXPECT_EQ(cutscene->runningCoroutineCount(), 0);
    Run(6.0f);
    EXPECT_EQ(log().Count(LogLevel::Error), errors + 1) << Errors();
    // Nothing after the figure's part goes on: no landing after the approach, no player after the walk.
    const auto noted = [&trace](std::string_view text) {
      return std::ranges::count(trace.notes(), "cutscene: " + std::string(text)) > 0;
    };
    EXPECT_EQ(noted(CutsceneG::kLandingSequence), c.handOver);
    EXPECT_FALSE(noted("the player takes the figure's place"));
    if (c.handOver) {
      EXPECT_FALSE(player.player->activeSelf());
    }
  }
}

TEST_F(CutsceneGTest, ASkipFromAnyPointOfTheIntroEndsInTheLandingWithEverySourceOn) {
  const struct {
    float at;
    bool muted;  // the intro has the one-shot sources off then
  } cases[] = {{.at = 1.0f, .muted = false}, {.at = 8.0f, .muted = true}, {.at = 16.0f, .muted = false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.at);
    Load();
    Run(c.at);
    ASSERT_EQ(SourcesEnabled(false), c.muted);
    Skip();
    Run(4.5f);
    EXPECT_TRUE(SourcesEnabled(true));
    EXPECT_FALSE(cutscene->running);
    EXPECT_TRUE(Controls());
    EXPECT_FALSE(cutscene->trailEffect->isPlaying());
    EXPECT_FALSE(PanelOn(6));
    EXPECT_FALSE(player.player->activeSelf());
    EXPECT_FALSE(effectC->enabled());
    EXPECT_TRUE(AmbienceInsteadOfMusic());
    // Nothing of the intro moves or turns anything after the skip.
    EXPECT_EQ(View().rotation(), Quaternion::identity());
    ExpectNear(View().position(), {-17.0f, 2.0f, -7.0f});
    ExpectNear(root->position(), {-18.033f, 0.0f, 0.997f});
  }
}

// An empty greeting slot plays nothing; the landing still ends.
TEST_F(CutsceneGTest, ACharacterWithoutAGreetingStillEndsTheLanding) {
  RunTraceRecorder trace;
  Load();
  cutscene->npc->gameObject().GetComponent<SoundSet>()->clip08.clear();
  Skip();
  Run(4.5f);
  EXPECT_FALSE(cutscene->running);
  EXPECT_THAT(trace.NotesOf("subtitle"),
              ElementsAre("subtitle: " + std::string(CutsceneG::kFirstSubtitleKey)));
  EXPECT_TRUE(AmbienceInsteadOfMusic());
  EXPECT_EQ(log().Count(LogLevel::Error), 0) << Errors();
}

TEST_F(CutsceneGTest, ALaterEntryAppliesTheAfterStateAndRunsNoRoutine) {
  const struct {
    int storyProgress;
    bool lastBossBeaten;
    std::string_view key;
  } cases[] = {
      {.storyProgress = 0, .lastBossBeaten = false, .key = kNpcKey},
      {.storyProgress = 0, .lastBossBeaten = true, .key = kNpcKey},
      {.storyProgress = 3, .lastBossBeaten = false, .key = CutsceneG::kTalkKeyOnTheWay},
      {.storyProgress = 27, .lastBossBeaten = true, .key = CutsceneG::kTalkKeyLastBossBeaten},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.storyProgress * 10 + c.lastBossBeaten);
    RunTraceRecorder trace;
    Load({.introSeen = true, .storyProgress = c.storyProgress, .lastBossBeaten = c.lastBossBeaten});
    EXPECT_FALSE(root->gameObject().activeSelf());
    ExpectNear(cutscene->npc->position(), {-13.5f, 0.0f, 1.5f});
    EXPECT_EQ(cutscene->npc->rotation(), Quaternion::Euler(0.0f, 180.0f, 0.0f));
    EXPECT_TRUE(Talk(1).talkEnabled);
    EXPECT_FALSE(Talk(0).talkEnabled);
    EXPECT_EQ(Talk(0).key, c.key);
    EXPECT_EQ(Talk(1).key, kNpcKey);
    ExpectNear(View().position(), {-18.0f, 2.0f, -7.0f});
    EXPECT_EQ(View().rotation(), Quaternion::identity());
    EXPECT_EQ(camera->clearFlags(), CameraClearFlags::Skybox);
    EXPECT_TRUE(follow->followEnabled);
    EXPECT_FALSE(effectC->enabled());
    EXPECT_TRUE(cutscene->sceneRenderer->enabled());
    EXPECT_TRUE(audio.ambience->isPlaying());
    EXPECT_EQ(audio.ambience->clip()->name(), "Meadow");
    EXPECT_TRUE(player.actions->ActionsEnabled());
    EXPECT_EQ(player.actions->model->localRotation(), Quaternion::identity());
    Run(25.0f);
    EXPECT_FALSE(cutscene->running);
    EXPECT_TRUE(Controls());
    EXPECT_TRUE(player.player->activeSelf());
    EXPECT_TRUE(trace.NotesOf("message").empty());
    EXPECT_THAT(trace.notes(), Not(Contains("cutscene: " + std::string(CutsceneG::kIntroSequence))));
  }
}

}  // namespace
}  // namespace vg::test
