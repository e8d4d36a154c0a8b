#include "levels/cutscenes/CutsceneF.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/FollowCamera.h"
#include "dialogue/DialogueSequencer.h"
#include "levels/cutscenes/ShowCue.h"
#include "levels/cutscenes/ShowPerformer.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UILabel.h"
#include "services/GameFlowManager.h"
#include "services/GameScenes.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "services/ScreenFadeOverlay.h"
#include "support/GameTest.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerRig.h"
#include "support/services/AudioRig.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

constexpr float kFrame = 1.0f / 64.0f;
// Two frames: a routine started in Start waits from there, and the 0.1 s wait ends on a whole frame.
constexpr float kSlack = 2.0f * kFrame;

struct SceneOptions {
  bool session = true;         // without one, as when the scene is started on its own
  bool restart = false;        // entered by a restart from the checkpoint
  int sequenceObjects = 3;
  float transformSeconds = 2.5f;
};

// Scene 15 with what the cutscene moves and switches: the player with the HUD and its sounds, the sound
// manager, the main camera with its fade, follow camera and effect C, the game flow, the session, and
// the cutscene with its two figures (the main one with two children, a renderer on the second), the
// opening, flash and reveal objects, the burst, named clips, two performers, the sequence objects with a
// clip each, two group members and a scene behaviour.
class CutsceneFTest : public GameTest {
 protected:
  void Load(const SceneOptions& options = {}) {
    performed.clear();
    LoadScene(GameScenes::kLastBossArena, [this, options] { Build(options); });
    Frame(kFrame);
  }

  void Build(const SceneOptions& options) {
    // The session lives on through the loads; a second copy would give way to it.
    Ref<PersistentSession> session = PersistentSession::instance;
    if (!options.session) {
      if (session) Object::DestroyImmediate(Ref<GameObject>(&session->gameObject()));
    } else {
      if (!session) session = GameObject::Create("Session")->AddComponent<PersistentSession>();
      session->checkpointLoad = options.restart;
    }
    player = PlayerRig::Build({.scene = GameScenes::kLastBossArena, .position = {-10.0f, 0.0f, 0.0f}});
    player.sounds->hurtClips = {Clip("hurtClips 0"), Clip("hurtClips 1"), Clip("hurtClips 2")};
    audio = AudioRig::Build(4, 2);

    Ref<GameObject> cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    overlay = cameraObject->AddComponent<ScreenFadeOverlay>();
    follow = cameraObject->AddComponent<FollowCamera>();
    effectC = cameraObject->AddComponent<CameraEffectC>();
    cameraObject->transform().SetPosition({0.0f, 3.0f, -7.0f});

    Ref<GameObject> flow = GameObject::Create("GameFlow");
    flow->AddComponent<GameFlowManager>();
    flow->AddComponent<DialogueSequencer>();

    cutscene = GameObject::Create("Cutscene")->AddComponent<CutsceneF>();
    Ref<GameObject> actor = GameObject::Create("Figure");
    PlayerRig::AddStateAnimator(actor);
    for (const char* part : {"Cape", "Body"}) {
      Ref<GameObject> child = GameObject::Create(part);
      child->transform().SetParent(&actor->transform(), false);
      child->AddComponent<MeshRenderer>();
    }
    cutscene->mainActor = &actor->transform();
    Ref<GameObject> intro = GameObject::Create("Stranger");
    PlayerRig::AddStateAnimator(intro);
    cutscene->introActor = &intro->transform();
    cutscene->openingObject = GameObject::Create("Opening");
    cutscene->flashObject = GameObject::Create("Flash");
    cutscene->revealObject = GameObject::Create("Reveal");
    cutscene->revealObject->SetActive(false);
    cutscene->burstEffect = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
    cutscene->messageClips = {Clip("Message0"), Clip("Message1"), Clip("Message2")};
    cutscene->impactClip = Clip("Impact");
    cutscene->appearClip = Clip("Appear");
    cutscene->transformClip = AudioClip::Create("Transform", options.transformSeconds);
    for (const char* name : {"PerformerA", "PerformerB"}) {
      Ref<ShowPerformer> performer = GameObject::Create(name)->AddComponent<ShowPerformer>();
      performer->target = GameObject::Create(std::string(name) + "Shown");
      performer->target->SetActive(false);
      cutscene->performers.push_back(performer);
      performed.push_back(performer->target);
    }
    cutscene->actorMaterial = Object::New<Material>();
    cutscene->voiceClips = {Clip("Voice0"), Clip("Voice1")};
    for (int i = 0; i < options.sequenceObjects; ++i) {
      Ref<GameObject> object = GameObject::Create("Sequence" + std::to_string(i));
      object->SetActive(false);
      cutscene->sequenceObjects.push_back(object);
      cutscene->sequenceClips.push_back(Clip("SequenceClip" + std::to_string(i)));
    }
    for (const char* name : {"MemberA", "MemberB"}) {
      Ref<GameObject> member = GameObject::Create(name);
      cutscene->groupMembers.push_back(member->AddComponent<MeshRenderer>());
      member->SetActive(false);
    }
    behaviour = GameObject::Create("SceneBehaviour")->AddComponent<ShowCue>();
    behaviour->SetEnabled(false);
    cutscene->sceneBehaviour = behaviour;
  }

  static Ref<AudioClip> Clip(const std::string& name) { return AudioClip::Create(name, 0.5f); }
  void Run(float seconds) { Frames(static_cast<int>(seconds * 64.0f + 0.5f), kFrame); }
  Transform& Actor() const { return *cutscene->mainActor; }
  Transform& View() const { return camera->transform(); }
  int ActorState() const {
    return Actor().gameObject().GetComponent<Animator>()->GetInteger(PlayerAnimation::kStateParameter);
  }
  std::vector<bool> Revealed() const {
    std::vector<bool> shown;
    for (const Ref<GameObject>& object : cutscene->sequenceObjects) shown.push_back(object->activeSelf());
    return shown;
  }

  PlayerRig player;
  AudioRig audio;
  Ref<Camera> camera;
  Ref<ScreenFadeOverlay> overlay;
  Ref<FollowCamera> follow;
  Ref<CameraEffectC> effectC;
  Ref<CutsceneF> cutscene;
  Ref<ShowCue> behaviour;
  std::vector<Ref<GameObject>> performed;  // shown by performer i
};

// The six movement flags, in the order the component declares them.
struct Movements {
  bool sliding = false, rising = false, driftDown = false, driftForward = false, sinking = false, walking = false;
  friend bool operator==(const Movements&, const Movements&) = default;
  friend void PrintTo(const Movements& m, std::ostream* os) {
    *os << "sliding " << m.sliding << ", rising " << m.rising << ", drift down " << m.driftDown
        << ", drift forward " << m.driftForward << ", sinking " << m.sinking << ", walking " << m.walking;
  }
};
Movements MovementsOf(const CutsceneF& c) {
  return {c.actorSliding, c.cameraRising, c.cameraDriftDown, c.cameraDriftForward, c.cameraSinking, c.actorWalking};
}

// Entered by a restart, the scene starts play at once: no routine runs, nothing moves but the player.
TEST_F(CutsceneFTest, ARestartEntryStartsPlayAtOnceAndPlaysNoRoutine) {
  RunTraceRecorder timeline;
  Load({.restart = true});
  EXPECT_THAT(timeline.NotesStarting("cutscene: "),
              ElementsAre("cutscene: entered by a restart: the arrival is skipped",
                          "cutscene: play begins: the player walks in from (40, 0, 0)"));
  EXPECT_NEAR(player.player->transform().position().x, 40.0f, 0.1f);
  EXPECT_TRUE(player.actions->walkIn);
  EXPECT_TRUE(GameFlowManager::instance->controlEnabled);
  EXPECT_FALSE(player.actions->ActionsEnabled()) << "given back elsewhere";
  EXPECT_EQ(player.State(), 2);
  EXPECT_EQ(player.model->transform().eulerAngles(), Vector3(0.0f, 90.0f, 0.0f));
  EXPECT_FALSE(follow->followEnabled);
  EXPECT_FALSE(Actor().gameObject().activeSelf());
  EXPECT_TRUE(cutscene->openingObject->activeSelf());
  EXPECT_EQ(cutscene->openingObject->transform().position(), Vector3(55.0f, 2.0f, 0.0f));
  EXPECT_EQ(cutscene->openingObject->transform().eulerAngles(), Vector3(0.0f, 270.0f, 0.0f));
  EXPECT_FALSE(cutscene->flashObject->activeSelf());
  EXPECT_FALSE(cutscene->introActor->gameObject().activeSelf());
  EXPECT_FALSE(effectC->enabled());
  EXPECT_TRUE(SaveManager::current.cutsceneFlag1);
  EXPECT_EQ(SaveManager::current.cutsceneValue, 1);

  Run(60.0f);
  EXPECT_EQ(View().position(), Vector3(51.0f, 2.0f, -7.0f));
  EXPECT_EQ(View().rotation(), Quaternion::identity());
  EXPECT_EQ(MovementsOf(*cutscene), Movements{});
  EXPECT_THAT(Revealed(), ElementsAre(false, false, false));
  EXPECT_EQ(timeline.NotesStarting("message: ").size(), 0u);
  EXPECT_EQ(timeline.NotesStarting("cutscene: ").size(), 2u);
  EXPECT_GT(player.player->transform().position().x, 100.0f) << "still walking: nothing in this scene stops it";
  EXPECT_EQ(Errors(), "");
}

// The normal entry, step by step: each sound, message, fade and routine comes at the time its step
// table gives, counted from the start (arrival 15.25 s, messages 20 s, closing 1.5 + 12 s with a 2.5 s
// transform clip).
TEST_F(CutsceneFTest, TheNormalEntryFollowsItsStepTables) {
  RunTraceRecorder timeline;
  Load();
  const float start = timeline.When("cutscene: ArrivalSequence").value_or(-1.0f);
  ASSERT_GE(start, 0.0f);
  // One frame of rising since.
  EXPECT_NEAR(Vector3::Distance(View().position(), Vector3(-26.0f, 13.5f, 0.0f)), 0.2f * kFrame, 1e-4f);
  EXPECT_EQ(View().eulerAngles(), Vector3(348.0f, 270.0f, 0.0f));
  EXPECT_FALSE(GameFlowManager::instance->controlEnabled);
  EXPECT_TRUE(cutscene->introActor->gameObject().activeSelf());
  EXPECT_EQ(cutscene->introActor->gameObject().GetComponent<Animator>()->GetInteger(PlayerAnimation::kStateParameter),
            46);
  Run(50.0f);

  struct Step {
    std::string note;  // the beginning of the note
    float at;          // seconds after the start
  };
  const auto message = [](int i) { return "message: " + ui::Localization::Get(CutsceneF::kMessageKeys[i]); };
  const std::vector<Step> steps{
      {"sound: Appear ", 4.0f},
      {"sound: hurtClips 2 ", 4.25f},
      {"sound: cutsceneClipsB 0 ", 5.75f},
      {"sound: deathClips 0 ", 9.25f},
      {"fade: to black over 3 s", 11.25f},
      {"cutscene: MessageSequence", 15.25f},
      {"fade: to clear over 3 s", 15.25f},
      {message(0), 16.25f},
      {"sound: Message0 ", 16.25f},
      {message(1), 20.25f},
      {"sound: Message1 ", 20.25f},
      {message(2), 23.25f},
      {"sound: Message2 ", 23.25f},
      {"sound: arenaLoopClip 0 (Loops)", 23.35f},
      {"sound: Impact ", 25.25f},
      {"fade: to (1, 1, 1, 1) over 3 s", 32.25f},
      {"cutscene: ClosingSequence", 35.25f},
      {"sound: Transform ", 35.25f},
      {"cutscene: PerformerAShown performs", 35.25f},
      {"cutscene: PerformerBShown performs", 35.25f},
      {"fade: to (1, 1, 1, 1) over 1 s", 36.75f},
      {"fade: to clear over 1 s", 37.75f},
      {"sound: itemSelectClip1 0 ", 40.75f},
      {"sound: sequenceClip 0 ", 41.25f},
      {"sound: actionClips 1 ", 46.75f},
      {"cutscene: play begins", 48.75f},
  };
  float previous = start;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.note);
    const std::optional<float> when = timeline.When(step.note, previous);
    ASSERT_TRUE(when.has_value());
    EXPECT_NEAR(*when - start, step.at, kSlack);
    previous = *when;
  }
  EXPECT_EQ(timeline.When("cutscene: play begins", previous + kFrame), std::nullopt) << "play began twice";
  EXPECT_EQ(Errors(), "");
}

// The most the camera can move in a second under these movements: what it may have drifted since a
// step placed it.
float CameraSpeed(const Movements& m) {
  return (m.rising ? 0.2f : 0.0f) + (m.driftDown ? 0.2513f : 0.0f) + (m.driftForward ? 0.5f : 0.0f) +
         (m.sinking ? 0.0516f : 0.0f);
}

// What each step leaves: the movements switched, the figure's animation state, and where the figure and
// the camera are placed, sampled one frame after each step that places the camera (the steps after the
// message sequence's 0.1 s wait come a frame late).
TEST_F(CutsceneFTest, EachStepSwitchesItsMovementsAndPlacesItsActors) {
  struct Sample {
    const char* name;
    float at;
    Movements movements;
    int actorState;
    std::optional<Vector3> actorAt = std::nullopt, cameraAt = std::nullopt, cameraEuler = std::nullopt;
    std::optional<Vector3> actorScale = std::nullopt;
  };
  const std::vector<Sample> samples{
      {.name = "the intro", .at = 2.0f, .movements = {.rising = true}, .actorState = 0,
       .actorAt = Vector3::zero()},
      {.name = "the figure appears, growing",
       .at = 4.125f,
       .movements = {.sliding = true, .rising = true},
       .actorState = 74},
      {.name = "the figure lands",
       .at = 5.75f + kFrame,
       .movements = {.rising = true, .driftDown = true},
       .actorState = 75,
       .actorAt = Vector3(-26.0f, 12.75f, 0.0f),
       .cameraAt = Vector3(-22.388f, 13.84f, -4.0f),
       .cameraEuler = Vector3(2.0f, -40.0f, 0.0f),
       .actorScale = Vector3::one()},
      {.name = "the messages",
       .at = 15.25f + kFrame,
       .movements = {.rising = true, .driftForward = true},
       .actorState = 75,
       .cameraAt = Vector3(-1000.0f, 0.75f, -10.0f),
       .cameraEuler = Vector3::zero()},
      {.name = "the closing",
       .at = 35.25f + kSlack,
       .movements = {.rising = true},
       .actorState = 76,
       .cameraAt = Vector3(-23.21f, 13.29f, -2.52f),
       .cameraEuler = Vector3(0.0f, -45.0f, 0.0f)},
      {.name = "the transformed figure",
       .at = 37.75f + kSlack,
       .movements = {.rising = true, .sinking = true},
       .actorState = 66,
       .cameraAt = Vector3(-24.0f, 14.5f, 0.0f),
       .cameraEuler = Vector3(0.0f, -45.0f, 0.0f)},
      {.name = "the figure stands", .at = 45.0f, .movements = {.rising = true, .sinking = true}, .actorState = 1},
      {.name = "the figure walks",
       .at = 47.0f,
       .movements = {.rising = true, .sinking = true, .walking = true},
       .actorState = 2},
      {.name = "play", .at = 50.0f, .movements = {.rising = true}, .actorState = 2},
  };
  Load();
  float now = 0.0f;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.name);
    Run(s.at - now);
    now = s.at;
    EXPECT_EQ(MovementsOf(*cutscene), s.movements);
    EXPECT_EQ(ActorState(), s.actorState);
    if (s.actorAt) {
      EXPECT_EQ(Actor().position(), *s.actorAt);
    }
    if (s.cameraAt) {
      EXPECT_NEAR(Vector3::Distance(View().position(), *s.cameraAt), 0.0f,
                  CameraSpeed(s.movements) * kFrame + 1e-4f);
    }
    if (s.cameraEuler) {
      EXPECT_NEAR(Quaternion::Angle(View().rotation(), Quaternion::Euler(*s.cameraEuler)), 0.0f, 0.01f);
    }
    if (s.actorScale) {
      EXPECT_EQ(Actor().localScale(), *s.actorScale);
    }
  }
  EXPECT_EQ(Errors(), "");
}

TEST_F(CutsceneFTest, TheStepsSwitchWhatTheyShowAndHide) {
  const auto arenaLoopPlaying = [this] {
    return std::ranges::any_of(audio.loops, [this](const Ref<AudioSource>& loop) {
      return loop->isPlaying() && loop->clip() == FirstClip(player.sounds->arenaLoopClip);
    });
  };
  Load();
  const Ref<ui::UILabel> messageLabel = player.hud->labels[1];
  Run(4.0f + 3.0f * kFrame);
  EXPECT_GT(Actor().localScale().x, 0.0f);
  EXPECT_LT(Actor().localScale().x, 1.0f) << "growing over a quarter of a second";
  Run(7.5f);
  EXPECT_FALSE(player.hud->panels[3]->activeSelf());
  const float ambience = audio.ambience->volume();
  ASSERT_GT(ambience, 0.0f);
  Run(4.0f);  // 15.5 s: the messages
  EXPECT_TRUE(behaviour->enabled());
  EXPECT_TRUE(effectC->enabled());
  EXPECT_EQ(camera->backgroundColor(), Color::black());
  EXPECT_EQ(cutscene->introActor->position(), Vector3(-1000.0f, 0.0f, 0.0f));
  EXPECT_EQ(cutscene->introActor->eulerAngles(), Vector3(0.0f, 180.0f, 0.0f));
  EXPECT_LT(audio.ambience->volume(), ambience) << "the ambience fading out";
  Run(1.0f);
  EXPECT_EQ(messageLabel->transform().localPosition(), Vector3(0.0f, -350.0f, 0.0f));
  Run(8.0f);  // 24.5 s
  EXPECT_TRUE(cutscene->burstEffect->isPlaying());
  EXPECT_EQ(audio.ambience->volume(), 0.0f);
  EXPECT_TRUE(arenaLoopPlaying());
  // The third message (23.25 s) fades in over 1 s and holds 2 s before it fades out over 1 s.
  Run(1.25f);
  EXPECT_EQ(messageLabel->color(), Color::white()) << "still held";
  Run(1.75f);  // 27.5 s
  EXPECT_EQ(messageLabel->color(), Color::clear()) << "faded out";
  Run(7.0f);  // 34.5 s: the white flash
  EXPECT_TRUE(cutscene->flashObject->activeSelf());
  EXPECT_TRUE(arenaLoopPlaying());
  Run(1.0f);  // 35.5 s: the closing
  EXPECT_FALSE(behaviour->enabled());
  EXPECT_FALSE(effectC->enabled());
  EXPECT_EQ(camera->backgroundColor(), Color(186.0f / 255.0f, 0.0f, 0.0f, 5.0f / 255.0f));
  EXPECT_FALSE(cutscene->introActor->gameObject().activeSelf());
  EXPECT_FALSE(arenaLoopPlaying()) << "stopped with the flash";
  EXPECT_TRUE(performed[0]->activeSelf());
  EXPECT_TRUE(performed[1]->activeSelf());
  Run(3.0f);  // 38.5 s: transformed
  EXPECT_FALSE(cutscene->flashObject->activeSelf());
  EXPECT_TRUE(cutscene->revealObject->activeSelf());
  EXPECT_EQ(Actor().GetChild(1)->gameObject().GetComponent<Renderer>()->sharedMaterial(), cutscene->actorMaterial);
  EXPECT_FALSE(cutscene->groupMembers[0]->gameObject().activeSelf());
  Run(3.0f);
  EXPECT_TRUE(cutscene->groupMembers[0]->gameObject().activeSelf());
  EXPECT_TRUE(cutscene->groupMembers[1]->gameObject().activeSelf());
  EXPECT_EQ(Errors(), "");
}

// Kept as written: after a normal entry the camera keeps rising 0.2 units a second from where play
// begins, as nothing clears the flag; after a restart it stays put.
TEST_F(CutsceneFTest, TheCameraKeepsRisingAfterANormalEntryOnly) {
  struct Case {
    const char* name;
    bool session = true;
    bool restart;
    float playBegins;  // seconds after the start
    float risenAfterTen;
  };
  const std::vector<Case> cases{
      {.name = "a normal entry", .restart = false, .playBegins = 48.75f, .risenAfterTen = 2.0f},
      {.name = "a restart", .restart = true, .playBegins = 0.0f, .risenAfterTen = 0.0f},
      {.name = "no session: a normal entry",
       .session = false,
       .restart = false,
       .playBegins = 48.75f,
       .risenAfterTen = 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunTraceRecorder timeline;
    Load({.session = c.session, .restart = c.restart});
    Run(c.playBegins + kSlack);
    ASSERT_TRUE(timeline.When("cutscene: play begins").has_value());
    const Vector3 begins = View().position();
    EXPECT_NEAR(Vector3::Distance(begins, Vector3(51.0f, 2.0f, -7.0f)), 0.0f, 0.01f);
    Run(10.0f);
    EXPECT_NEAR(View().position().y - begins.y, c.risenAfterTen, 1e-3f);
    EXPECT_EQ(View().position().x, begins.x);
    EXPECT_EQ(View().position().z, begins.z);
    EXPECT_EQ(cutscene->cameraRising, !c.restart);
  }
}

// The closing's first wait is the transform clip's length less a second: zero or less ends it the next
// frame.
TEST_F(CutsceneFTest, TheClosingWaitsTheTransformClipLessASecond) {
  struct Case {
    float clip;
    float whiteAfter;
  };
  const std::vector<Case> cases{
      {.clip = 3.0f, .whiteAfter = 2.0f},
      {.clip = 1.0f, .whiteAfter = kFrame},
      {.clip = 0.25f, .whiteAfter = kFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    Load({.restart = true, .transformSeconds = c.clip});
    RunTraceRecorder timeline;
    cutscene->StartCoroutine(CutsceneF::kClosingSequence);
    Run(4.0f);
    const std::optional<float> closing = timeline.When("cutscene: ClosingSequence");
    const std::optional<float> white = timeline.When("fade: to (1, 1, 1, 1) over 1 s");
    ASSERT_TRUE(closing && white);
    EXPECT_NEAR(*white - *closing, c.whiteAfter, kFrame / 2.0f);
    EXPECT_NEAR(*timeline.When("fade: to clear over 1 s") - *white, 1.0f, kFrame / 2.0f);
  }
}

// One sequence object every 2 s, with its clip, first hidden first; with the last one showing the
// routine ends.
TEST_F(CutsceneFTest, TheRevealShowsOneHiddenObjectEveryTwoSeconds) {
  struct Case {
    const char* name;
    std::vector<bool> before;
    std::vector<std::string> revealed;  // in order, one every 2 s from the start
  };
  const std::vector<Case> cases{
      {.name = "all hidden",
       .before = {false, false, false},
       .revealed = {"Sequence0", "Sequence1", "Sequence2"}},
      {.name = "the first showing", .before = {true, false, false}, .revealed = {"Sequence1", "Sequence2"}},
      {.name = "all showing: it waits 2 s and ends", .before = {true, true, true}, .revealed = {}},
      {.name = "the last showing: it ends after one", .before = {false, false, true}, .revealed = {"Sequence0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load({.restart = true});
    for (std::size_t i = 0; i < c.before.size(); ++i) cutscene->sequenceObjects[i]->SetActive(c.before[i]);
    RunTraceRecorder timeline;
    cutscene->StartCoroutine(CutsceneF::kRevealObjects);
    Run(10.0f);
    std::vector<std::string> expected, sounds;
    for (std::size_t k = 0; k < c.revealed.size(); ++k) {
      expected.push_back("cutscene: " + c.revealed[k] + " revealed");
      EXPECT_NEAR(*timeline.When(expected.back()), timeline.When(expected.front()).value() + 2.0f * k, kFrame);
      sounds.push_back("sound: SequenceClip" + c.revealed[k].substr(8) + " (Sfx)");
    }
    EXPECT_THAT(timeline.NotesStarting("cutscene: "), ElementsAreArray(expected));
    EXPECT_THAT(timeline.NotesStarting("sound: SequenceClip"), ElementsAreArray(sounds));
    std::vector<bool> after = c.before;
    for (const std::string& name : c.revealed) after[std::stoul(name.substr(8))] = true;
    EXPECT_EQ(Revealed(), after) << "nothing hides them but the messages";
    // Ended: what is hidden now stays hidden.
    cutscene->sequenceObjects[0]->SetActive(false);
    Run(5.0f);
    EXPECT_FALSE(cutscene->sequenceObjects[0]->activeSelf());
  }
}

// With more objects than the arrival's 15.25 s reveals, the message sequence hides them all while the
// reveal still runs, and it starts again from the first.
TEST_F(CutsceneFTest, TheRevealStartsAgainFromTheFirstAfterTheMessagesHideAll) {
  RunTraceRecorder timeline;
  Load({.sequenceObjects = 12});
  Run(15.0f);
  EXPECT_THAT(Revealed(), ElementsAre(true, true, true, true, true, true, true, true, false, false, false, false));
  Run(0.5f);
  EXPECT_EQ(Revealed(), std::vector<bool>(12, false));
  Run(3.0f);  // 18.5 s: reveals at 16 and 18
  EXPECT_THAT(Revealed(),
              ElementsAre(true, true, false, false, false, false, false, false, false, false, false, false));
  const std::vector<std::string> reveals = timeline.NotesStarting("cutscene: Sequence");
  ASSERT_EQ(reveals.size(), 10u);
  EXPECT_EQ(reveals[8], "cutscene: Sequence0 revealed");
  EXPECT_NEAR(*timeline.When("cutscene: Sequence0 revealed", 15.25f) - *timeline.When("cutscene: MessageSequence"),
              0.75f, kSlack);
  EXPECT_EQ(Errors(), "");
}

// Each movement, alone for one second, with the mover turned so that its own space differs from the
// world's.
TEST_F(CutsceneFTest, EachMovementMovesItsTransformInItsSpace) {
  struct Case {
    const char* name;
    bool CutsceneF::*flag;
    bool camera;  // the camera moves, else the figure
    Vector3 euler;
    Vector3 moved;  // in world space, after a second
  };
  const std::vector<Case> cases{
      {.name = "sliding, own space", .flag = &CutsceneF::actorSliding, .camera = false,
       .euler = {0.0f, 90.0f, 0.0f}, .moved = {15.0f, -3.75f, 0.0f}},
      {.name = "rising, own space", .flag = &CutsceneF::cameraRising, .camera = true,
       .euler = {0.0f, 0.0f, 90.0f}, .moved = {-0.2f, 0.0f, 0.0f}},
      {.name = "drifting down, world space", .flag = &CutsceneF::cameraDriftDown, .camera = true,
       .euler = {0.0f, 90.0f, 0.0f}, .moved = {0.0f, -0.025f, 0.25f}},
      {.name = "drifting forward, world space", .flag = &CutsceneF::cameraDriftForward, .camera = true,
       .euler = {0.0f, 90.0f, 0.0f}, .moved = {0.0f, 0.0f, 0.5f}},
      {.name = "sinking, own space", .flag = &CutsceneF::cameraSinking, .camera = true,
       .euler = {0.0f, 90.0f, 0.0f}, .moved = {0.0f, -0.05f, 0.0125f}},
      {.name = "walking, own space", .flag = &CutsceneF::actorWalking, .camera = false,
       .euler = {0.0f, 90.0f, 0.0f}, .moved = {5.0f, 0.0f, 0.0f}},
  };
  Load({.restart = true});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Transform& mover = c.camera ? View() : Actor();
    Transform& still = c.camera ? Actor() : View();
    mover.SetPositionAndRotation({1.0f, 2.0f, 3.0f}, Quaternion::Euler(c.euler));
    still.SetPositionAndRotation(Vector3::zero(), Quaternion::Euler(c.euler));
    (*cutscene).*c.flag = true;
    Run(1.0f);
    (*cutscene).*c.flag = false;
    EXPECT_NEAR(Vector3::Distance(mover.position(), Vector3(1.0f, 2.0f, 3.0f) + c.moved), 0.0f, 1e-4f);
    EXPECT_EQ(still.position(), Vector3::zero());
  }
}

}  // namespace
}  // namespace vg::test
