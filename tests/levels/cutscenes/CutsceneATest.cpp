#include "levels/cutscenes/CutsceneA.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "dialogue/DialogueSequencer.h"
#include "levels/SceneLightingManager.h"
#include "levels/cutscenes/ShowCue.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Beautify.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "services/GameFlowManager.h"
#include "services/ScreenFadeOverlay.h"
#include "services/SoundSet.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerRig.h"
#include "support/services/AudioRig.h"

namespace vg::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

constexpr float kFrame = 1.0f / 64.0f;
constexpr int kCueCount = 10;
constexpr int kClipCount = 24;
constexpr float kClipSeconds = 3.0f;

// The kind-1 boss's arena with everything the cutscene moves and switches: the player with the HUD,
// the sound manager, the main camera with its fade, follow camera, effect B and post-effect, the scene
// lighting with its sun, the boss with its placed transform and closing clips, and the cutscene with
// its visitor (an animator and two renderers), 24 clips of kClipSeconds unless a test says otherwise,
// ten plain cues, the vision object, the mover, the dissolve material and the caption label.
class CutsceneATest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadScene(7, [this] { Build(); });
    Frame(kFrame);
  }

  void Build() {
    player = PlayerRig::Build({.scene = 7});
    player.body->SetIsKinematic(true);  // as the arena has it: the cutscene places the player
    AudioRig::Build(4, 2);

    Ref<GameObject> cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Camera>();
    overlay = cameraObject->AddComponent<ScreenFadeOverlay>();
    follow = cameraObject->AddComponent<FollowCamera>();
    effectB = cameraObject->AddComponent<CameraEffectB>();
    beautify = cameraObject->AddComponent<Beautify>();
    camera = &cameraObject->transform();

    Ref<GameObject> lighting = GameObject::Create("Lighting");
    sun = GameObject::Create("Sun")->AddComponent<Light>();
    lighting->AddComponent<SceneLightingManager>()->sceneLight = sun;

    Ref<GameObject> bossObject = GameObject::Create("Boss");
    boss = bossObject->AddComponent<Boss>();
    boss->kind = 1;
    boss->kind1Transform = &GameObject::Create("BossBody")->transform();
    bossClose = AudioClip::Create("BossClosing", 2.0f);
    bossObject->AddComponent<SoundSet>()->clipList = {AudioClip::Create("BossFirst", 1.0f), bossClose};

    Ref<GameObject> flow = GameObject::Create("GameFlow");
    flow->AddComponent<GameFlowManager>();
    flow->AddComponent<DialogueSequencer>();
    cutscene = flow->AddComponent<CutsceneA>();
    Ref<GameObject> actor = GameObject::Create("Visitor");
    PlayerRig::AddStateAnimator(actor);
    for (const char* part : {"Body", "Cloak"}) {
      Ref<GameObject> child = GameObject::Create(part);
      child->transform().SetParent(&actor->transform(), false);
      renderers.push_back(child->AddComponent<MeshRenderer>());
    }
    cutscene->actor = actor;
    for (int i = 0; i < kClipCount; ++i) {
      cutscene->clips.push_back(AudioClip::Create("Narration" + std::to_string(i), kClipSeconds));
    }
    for (int i = 0; i < kCueCount; ++i) {
      Ref<ShowCue> cue = GameObject::Create("Cue" + std::to_string(i))->AddComponent<ShowCue>();
      cue->target = GameObject::Create("SetPiece" + std::to_string(i));
      cue->target->SetActive(false);
      cutscene->cueTargets.push_back(cue);
    }
    cutscene->visionObject = GameObject::Create("Vision");
    cutscene->mover = &GameObject::Create("Mover")->transform();
    cutscene->mover->SetPosition({10.0f, 0.0f, 1.5f});
    cutscene->dissolveMaterial = Object::New<Material>();
    caption = GameObject::Create("Caption")->AddComponent<ui::UILabel>();
    cutscene->captionLabel = caption;
    sceneBehaviour = GameObject::Create("Extra")->AddComponent<ShowCue>();
    cutscene->sceneBehaviours = {sceneBehaviour};
  }

  void SetClip(int clip, float seconds) {
    cutscene->clips[static_cast<std::size_t>(clip)] =
        AudioClip::Create("Clip" + std::to_string(clip), seconds);
  }
  void Run(float seconds) { Frames(static_cast<int>(seconds * 64.0f + 0.5f), kFrame); }
  int ActorState() const {
    return cutscene->actor->GetComponent<Animator>()->GetInteger(PlayerAnimation::kStateParameter);
  }
  bool PanelOn(int panel) const { return player.hud->panels[static_cast<std::size_t>(panel)]->activeSelf(); }
  bool AnyCueRunning() const {
    for (const Ref<Cue>& cue : cutscene->cueTargets) {
      if (cue->IsRunning()) return true;
    }
    return false;
  }
  // Starts a chapter as the chain does (through the descent for chapter 1).
  void StartChapter1() {
    cutscene->PlaceActors();
    cutscene->actor->transform().SetPosition({-1.0f, 4.99f, 5.0f});
    Frame(kFrame);
  }

  // What the finale and the skip both leave (the camera's rotation aside; the player's animation picks
  // its own state once the controller is back).
  struct EndState {
    Vector3 player, boss, bossEuler, camera, modelEuler;
    bool control, visitor, mover, vision, beautify, skipPanel, narrationPanel, behaviours;
    float captionAlpha, fogStart;
    Color fade;
    std::string subtitle;
    friend bool operator==(const EndState&, const EndState&) = default;
    friend void PrintTo(const EndState& e, std::ostream* os) {
      *os << "player " << testing::PrintToString(e.player) << ", boss " << testing::PrintToString(e.boss)
          << " " << testing::PrintToString(e.bossEuler) << ", camera " << testing::PrintToString(e.camera)
          << ", model " << testing::PrintToString(e.modelEuler) << ", control " << e.control << ", visitor "
          << e.visitor << ", mover " << e.mover << ", vision " << e.vision << ", beautify " << e.beautify
          << ", panels " << e.skipPanel << e.narrationPanel << ", scene behaviours " << e.behaviours
          << ", caption " << e.captionAlpha
          << ", fog start " << e.fogStart << ", fade " << testing::PrintToString(e.fade) << ", subtitle "
          << e.subtitle;
    }
  };
  EndState Read() const {
    return {.player = player.player->transform().position(),
            .boss = boss->kind1Transform->position(),
            .bossEuler = boss->kind1Transform->eulerAngles(),
            .camera = camera->position(),
            .modelEuler = player.model->transform().eulerAngles(),
            .control = player.controller->enabled(),
            .visitor = cutscene->actor->activeSelf(),
            .mover = cutscene->mover->gameObject().activeSelf(),
            .vision = cutscene->visionObject->activeSelf(),
            .beautify = beautify->enabled(),
            .skipPanel = PanelOn(CutsceneA::kSkipPanel),
            .narrationPanel = PanelOn(CutsceneA::kNarrationPanel),
            .behaviours = sceneBehaviour->enabled(),
            .captionAlpha = caption->color().a,
            .fogStart = RenderSettings::fogStartDistance(),
            .fade = overlay->targetColor,
            .subtitle = player.hud->labels[0]->text()};
  }
  void Reload() {
    renderers.clear();
    LoadScene(7, [this] { Build(); });
    Frame(kFrame);
  }
  void Skip() { cutscene->StartCoroutine(CutsceneA::kSkipSequence); }

  PlayerRig player;
  Ref<ScreenFadeOverlay> overlay;
  Ref<FollowCamera> follow;
  Ref<CameraEffectB> effectB;
  Ref<Beautify> beautify;
  Ref<Transform> camera;
  Ref<Light> sun;
  Ref<Boss> boss;
  Ref<AudioClip> bossClose;
  Ref<CutsceneA> cutscene;
  std::vector<Ref<MeshRenderer>> renderers;
  Ref<ui::UILabel> caption;
  Ref<ShowCue> sceneBehaviour;
};

TEST_F(CutsceneATest, StartHidesWhatTheCutsceneShowsLater) {
  EXPECT_FALSE(beautify->enabled());
  EXPECT_FALSE(cutscene->visionObject->activeSelf());
  EXPECT_FALSE(cutscene->mover->gameObject().activeSelf());
  EXPECT_EQ(caption->text(), "");
  EXPECT_EQ(cutscene->actor->transform().eulerAngles(), Vector3(0.0f, 180.0f, 0.0f));
}

TEST_F(CutsceneATest, PlaceActorsTakesControlAndSetsUpTheDescent) {
  cutscene->PlaceActors();
  EXPECT_TRUE(PanelOn(CutsceneA::kSkipPanel));
  EXPECT_EQ(boss->kind1Transform->position(), Vector3(0.0f, 0.25f, 1.5f));
  EXPECT_EQ(boss->kind1Transform->eulerAngles(), Vector3(0.0f, 345.0f, 0.0f));
  EXPECT_EQ(player.player->transform().position(), Vector3(-2.5f, 0.0f, 2.5f));
  EXPECT_EQ(player.player->transform().eulerAngles(), Vector3(0.0f, 300.0f, 0.0f));
  EXPECT_EQ(player.model->transform().localEulerAngles(), Vector3(0.0f, 90.0f, 0.0f));
  EXPECT_FALSE(player.controller->enabled());
  EXPECT_EQ(player.animator->GetInteger(PlayerAnimation::kStateParameter), 1);
  EXPECT_EQ(camera->position(), Vector3(-1.0f, 7.0f, 6.0f));
  EXPECT_EQ(camera->eulerAngles(), Vector3(355.0f, 0.0f, 0.0f));
  EXPECT_EQ(cutscene->actor->transform().position(), Vector3(-1.0f, 10.0f, 5.0f));
  EXPECT_TRUE(cutscene->actor->activeSelf());
  EXPECT_TRUE(cutscene->descending);
  EXPECT_TRUE(sceneBehaviour->enabled());
}

// The visitor passes height 5 after 10 s and starts chapter 1 once; it stops at 2.1 while the camera,
// pulled back at the same pace, arrives at z -1 after about 17.2 s and ends the descent.
TEST_F(CutsceneATest, TheDescentStartsChapter1OnceAndEndsWhenTheCameraArrives) {
  SetClip(2, 12.0f);  // chapter 1's close-up comes after the arrival
  RunTraceRecorder trace;
  follow->SetEnabled(false);
  cutscene->PlaceActors();
  Run(9.9f);
  EXPECT_FALSE(cutscene->chapter1Started);
  Run(0.2f);
  EXPECT_TRUE(cutscene->chapter1Started);
  EXPECT_TRUE(PanelOn(CutsceneA::kNarrationPanel));
  Run(6.8f);
  EXPECT_TRUE(cutscene->descending);
  Run(0.5f);
  EXPECT_FALSE(cutscene->descending);
  EXPECT_EQ(cutscene->actor->transform().position(), CutsceneA::kDescentEnd);
  EXPECT_EQ(camera->position().z, -1.0f);
  EXPECT_THAT(trace.NotesOf("caption"),
              ElementsAre("caption: " + ui::Localization::Get(CutsceneA::CaptionKey(2))))
      << "chapter 1 started twice";
}

TEST_F(CutsceneATest, LightingPresetsSetFogLightAndEffect) {
  struct Case {
    const char* name;
    int mode = 0;
    bool warmFog = false;  // the warm fog instead of a preset
    bool fog;
    FogMode fogMode = FogMode::Linear;
    float fogStart = 0.0f, fogEnd = 0.0f, fogDensity = 0.0f;
    Color fogColor = Color::clear();
    Color ambient = Color::black();
    bool sunOn;
    Color sunColor = Color::clear();
    float intensity = 0.0f;
    bool effectB;
  };
  const auto bytes = [](int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
  const std::vector<Case> cases{
      {.name = "0, blue linear fog from behind the camera",
       .mode = 0,
       .fog = true,
       .fogStart = -10.0f,
       .fogEnd = 300.0f,
       .fogColor = bytes(120, 178, 255),
       .sunOn = false,
       .effectB = true},
      {.name = "1, teal exponential fog and a dim sun",
       .mode = 1,
       .fog = true,
       .fogMode = FogMode::Exponential,
       .fogDensity = 0.1f,
       .fogColor = bytes(35, 90, 113),
       .sunOn = true,
       .sunColor = bytes(161, 142, 62),
       .intensity = 1.0f,
       .effectB = true},
      {.name = "2, no fog and a bright sun",
       .mode = 2,
       .fog = false,
       .ambient = bytes(168, 141, 99),
       .sunOn = true,
       .sunColor = bytes(255, 213, 150),
       .intensity = 1.8f,
       .effectB = false},
      {.name = "the warm fog, from further behind",
       .warmFog = true,
       .fog = true,
       .fogStart = -20.0f,
       .fogEnd = 10.0f,
       .fogColor = bytes(255, 174, 0),
       .ambient = Color::white(),
       .sunOn = true,
       .effectB = true},
      {.name = "3 changes nothing",
       .mode = 3,
       .fog = false,
       .ambient = Color::white(),
       .sunOn = true,
       .effectB = true},
      {.name = "-1 changes nothing",
       .mode = -1,
       .fog = false,
       .ambient = Color::white(),
       .sunOn = true,
       .effectB = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderSettings::SetFog(false);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(0.0f);
    RenderSettings::SetFogEndDistance(0.0f);
    RenderSettings::SetFogDensity(0.0f);
    RenderSettings::SetFogColor(Color::clear());
    RenderSettings::SetAmbientLight(Color::white());
    sun->SetEnabled(true);
    sun->SetColor(Color::clear());
    sun->SetIntensity(0.0f);
    sun->transform().SetEulerAngles(Vector3::zero());
    effectB->SetEnabled(true);
    if (c.warmFog) {
      cutscene->ApplyWarmFog();
    } else {
      cutscene->SetLighting(c.mode);
    }
    EXPECT_EQ(RenderSettings::fog(), c.fog);
    EXPECT_EQ(RenderSettings::fogMode(), c.fogMode);
    EXPECT_EQ(RenderSettings::fogStartDistance(), c.fogStart);
    EXPECT_EQ(RenderSettings::fogEndDistance(), c.fogEnd);
    EXPECT_EQ(RenderSettings::fogDensity(), c.fogDensity);
    EXPECT_EQ(RenderSettings::fogColor(), c.fogColor);
    EXPECT_EQ(RenderSettings::ambientLight(), c.ambient);
    EXPECT_EQ(sun->enabled(), c.sunOn);
    EXPECT_EQ(sun->color(), c.sunColor);
    EXPECT_EQ(sun->intensity(), c.intensity);
    EXPECT_EQ(effectB->enabled(), c.effectB);
    if (c.intensity > 0.0f) {
      EXPECT_EQ(sun->transform().eulerAngles(), Vector3(45.0f, 19.0f, 0.0f));
    }
  }
}

// Each narration holds its caption for its clip's length less a second and fades it out over one; the
// next narration follows then. A clip of 1 s or less ends the wait the next frame.
TEST_F(CutsceneATest, NarrationWaitsFollowTheClipsLengths) {
  struct Case {
    const char* name;
    float clip2;
    float nextAfter;  // seconds from the start of chapter 1 to its second caption
  };
  const std::vector<Case> cases{
      {.name = "a 3 s clip", .clip2 = 3.0f, .nextAfter = 3.0f},
      {.name = "a 6 s clip", .clip2 = 6.0f, .nextAfter = 6.0f},
      {.name = "a 1 s clip", .clip2 = 1.0f, .nextAfter = 1.0f + kFrame},
      {.name = "a clip shorter than 1 s", .clip2 = 0.5f, .nextAfter = 1.0f + kFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetClip(2, c.clip2);
    RunTraceRecorder trace;
    cutscene->StartCoroutine(cutscene->PlayChapter1());
    Run(c.nextAfter - 0.05f);
    EXPECT_THAT(trace.NotesOf("caption"),
                ElementsAre("caption: " + ui::Localization::Get(CutsceneA::CaptionKey(2))));
    EXPECT_LT(caption->color().a, 1.0f) << "the caption is fading out";
    Run(0.1f);
    EXPECT_EQ(trace.NotesOf("caption").size(), 2u);
    EXPECT_EQ(caption->text(), ui::Localization::Get(CutsceneA::CaptionKey(3)));
    cutscene->StopAllCoroutines();
  }
}

// Chapter 2 holds its caption 17 s whatever its clip's length, and then starts chapter 3 6.5 s later.
TEST_F(CutsceneATest, Chapter2HoldsItsCaptionSeventeenSeconds) {
  for (const float clip10 : {2.0f, 30.0f}) {
    SCOPED_TRACE(clip10);
    SetClip(10, clip10);
    RunTraceRecorder trace;
    cutscene->StartCoroutine(cutscene->PlayChapter2());
    EXPECT_EQ(cutscene->actor->transform().position(), Vector3(214.0f, -33.5f, 30.0f));
    Run(16.9f);
    EXPECT_EQ(caption->color(), Color::white());
    Run(0.6f);
    EXPECT_NEAR(caption->color().a, 0.5f, 0.05f);
    Run(6.0f);
    EXPECT_THAT(trace.NotesOf("lighting"),
                ElementsAre("lighting: cutscene preset 1", "lighting: cutscene preset 0"));
    cutscene->StopAllCoroutines();
  }
}

// The dissolve fades every renderer of the visitor together over 4 s, however many there are.
TEST_F(CutsceneATest, TheDissolveTakesFourSecondsForOneRendererOrMany) {
  for (const int extra : {0, 18}) {
    SCOPED_TRACE(extra);
    for (int i = 0; i < extra; ++i) {
      Ref<GameObject> child = GameObject::Create("Part");
      child->transform().SetParent(&cutscene->actor->transform(), false);
      child->AddComponent<MeshRenderer>();
    }
    cutscene->actor->SetActive(true);
    for (int clip = 15; clip <= 23; ++clip) SetClip(clip, 1.0f);
    cutscene->StartCoroutine(cutscene->PlayFinale());
    // Clips of 1 s: each of steps 1 to 15 waits 0 (one frame) or 1 s.
    Run(8.0f);
    Frames(8, kFrame);
    EXPECT_EQ(ActorState(), 14);
    const std::vector<Ref<Renderer>> all = cutscene->actor->GetComponentsInChildren<Renderer>();
    ASSERT_EQ(all.size(), renderers.size() + static_cast<std::size_t>(extra));
    Run(2.0f);
    for (const Ref<Renderer>& renderer : all) EXPECT_NEAR(renderer->material()->color().a, 0.5f, 0.05f);
    Run(1.9f);
    EXPECT_TRUE(cutscene->actor->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(cutscene->actor->activeSelf());
    for (const Ref<Renderer>& renderer : all) EXPECT_EQ(renderer->material()->color(), Color::clear());
    cutscene->StopAllCoroutines();
  }
}

// With 3 s clips chapter 1 shows the vision under the post-effect from 14.5 s to 17.5 s after it starts,
// chapter 3 (49.5 s) has the post-effect on from 57 s, the finale starts at 75 s and ends at 107.5 s. A
// skip in the opening comes while the scene behaviours are off and before the actors are placed.
TEST_F(CutsceneATest, TheSkipEndsAsTheFinaleDoesButForTheCamerasRotation) {
  struct Case {
    const char* name;
    float skipAt;  // seconds after chapter 1 starts (or the opening); none for the finale
    Vector3 cameraEuler;
    bool inTheOpening = false;
  };
  const std::vector<Case> cases{
      {.name = "the finale", .skipAt = -1.0f, .cameraEuler = {355.0f, 0.0f, 0.0f}},
      {.name = "a skip while chapter 1 shows the vision", .skipAt = 15.0f, .cameraEuler = {}},
      {.name = "a skip while chapter 3 has the post-effect on", .skipAt = 59.5f, .cameraEuler = {}},
      {.name = "a skip during the finale", .skipAt = 88.0f, .cameraEuler = {}},
      {.name = "a skip in the opening", .skipAt = 1.0f, .cameraEuler = {}, .inTheOpening = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reload();
    RunTraceRecorder trace;
    follow->SetEnabled(false);
    if (c.inTheOpening) {
      cutscene->StartCoroutine(CutsceneA::kPlayOpening);
    } else {
      StartChapter1();
    }
    if (c.skipAt >= 0.0f) {
      Run(c.skipAt);
      Skip();
      Run(4.6f);
    } else {
      Run(108.0f);
    }
    const EndState end = Read();
    const EndState expected{.player = {-2.0f, 0.0f, 0.0f},
                            .boss = {0.0f, 0.5f, 0.0f},
                            .bossEuler = {0.0f, 270.0f, 0.0f},
                            .camera = {-1.0f, 2.0f, -5.0f},
                            .modelEuler = {0.0f, 90.0f, 0.0f},
                            .control = true,
                            .visitor = false,
                            .mover = false,
                            .vision = false,
                            .beautify = false,
                            .skipPanel = false,
                            .narrationPanel = false,
                            .behaviours = true,
                            .captionAlpha = 0.0f,
                            .fogStart = -10.0f,
                            .fade = Color::clear(),
                            .subtitle = ui::Localization::Get(CutsceneA::kClosingSubtitleKey)};
    EXPECT_EQ(end, expected);
    EXPECT_EQ(camera->eulerAngles(), c.cameraEuler);
    EXPECT_THAT(trace.NotesOf("subtitle"), Contains("subtitle: " + end.subtitle).Times(1));
    // Nothing still running moves the camera or switches an effect afterwards.
    Run(30.0f);
    EXPECT_EQ(Read(), end);
    EXPECT_EQ(camera->eulerAngles(), c.cameraEuler);
    if (c.skipAt >= 0.0f) {
      EXPECT_FALSE(AnyCueRunning());
    }
    EXPECT_EQ(Errors(), "");
  }
}

// Skipped during the descent, the visitor (hidden) keeps descending past height 5 until the restore's
// camera ends the descent, and no chapter starts. Skipped at 9 s, a chapter 1 started at 10 s would move
// the camera to its close-up at 13 s, after the restore and before the skip ends.
TEST_F(CutsceneATest, ASkipDuringTheDescentStartsNoChapter) {
  RunTraceRecorder trace;
  follow->SetEnabled(false);
  cutscene->PlaceActors();
  Run(9.0f);
  Skip();
  Run(2.4f);
  EXPECT_TRUE(cutscene->descending);
  EXPECT_LT(cutscene->actor->transform().position().y, CutsceneA::kChapter1Height);
  Run(0.2f);
  EXPECT_FALSE(cutscene->descending);
  const float stoppedAt = cutscene->actor->transform().position().y;
  Run(30.0f);
  EXPECT_FALSE(cutscene->chapter1Started);
  EXPECT_EQ(cutscene->actor->transform().position().y, stoppedAt);
  EXPECT_EQ(camera->position(), Vector3(-1.0f, 2.0f, -5.0f));
  EXPECT_EQ(camera->eulerAngles(), Vector3::zero());
  EXPECT_FALSE(PanelOn(CutsceneA::kNarrationPanel));
  EXPECT_THAT(trace.NotesOf("caption"), ElementsAre());
  EXPECT_THAT(trace.NotesOf("cutscene"), ElementsAre("cutscene: skipped"));
}

}  // namespace
}  // namespace vg::test
