#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/ArenaObjectSetup.h"
#include "dialogue/NpcActor.h"
#include "levels/cutscenes/CutsceneF.h"
#include "levels/cutscenes/Performer.h"
#include "levels/cutscenes/TriggeredSequenceD.h"
#include "platform/core/ClassBuilder.h"
#include "platform/core/Registry.h"
#include "platform/core/RoutineCapture.h"
#include "platform/render/CameraEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/VideoClip.h"
#include "platform/render/VideoPlayer.h"
#include "services/AchievementTracker.h"
#include "services/GameScenes.h"
#include "support/services/GameFlowFixture.h"

namespace vg::test {
namespace {

// Counts its starts and stops.
class RecordingPerformer : public Performer {
 public:
  static void Reflect(ClassBuilder<RecordingPerformer>& c) { c.Inherit<Performer>(); }
  void Perform() override { ++starts; }
  void Stop() override { ++stops; }
  int starts = 0;
  int stops = 0;
};

class TriggeredSequenceDTest : public GameFlowTest {
 protected:
  void RegisterClasses() override {
    GameFlowTest::RegisterClasses();
    Registry::Instance().Register<RecordingPerformer>("RecordingPerformer");
  }

 public:  // the timeline's table reads them
  // The last boss's scene as the finale expects it, with a closing video of `videoLength` seconds.
  void LoadFinale(double videoLength = 1.5) {
    engine().RegisterSceneBuilder(GameScenes::kLoading, [] { GameObject::Create("Loading"); });
    Session(GameScenes::kLastBossArena, 0);
    Load(GameScenes::kLastBossArena, {.extra = [this, videoLength] { BuildFinale(videoLength); }});
  }

  void BuildFinale(double videoLength) {
    GameObject::Create("Services")->AddComponent<AchievementTracker>();
    GameObject& camera = level.camera->gameObject();
    effectA = camera.AddComponent<ImageEffectA>();
    effectB = camera.AddComponent<ImageEffectB>();

    boss = GameObject::Create("Boss");
    boss->AddComponent<Boss>()->kind = 5;
    boss->transform().SetPosition(Vector3(50.0f, 2.0f, 0.0f));
    std::vector<Ref<GameObject>>& effects = boss->AddComponent<ArenaObjectSetup>()->kind5Objects;
    for (int i = 0; i < 3; ++i) effects.push_back(GameObject::Create("Effect " + std::to_string(i)));
    effects[1]->SetActive(false);
    boss->AddComponent<NpcActor>()->phaseObject = GameObject::Create("Phase");

    Ref<GameObject> scene = GameObject::Create("Cutscene");
    cutscene = scene->AddComponent<CutsceneF>();
    cutscene->SetEnabled(false);  // the arrival before the fight is not what is tested here
    cutscene->openingObject = GameObject::Create("Opening");
    Ref<GameObject> actor = GameObject::Create("Actor");
    PlayerRig::AddStateAnimator(actor);
    actor->SetActive(false);
    cutscene->mainActor = &actor->transform();
    for (int i = 0; i < 6; ++i) {
      performers.push_back(GameObject::Create("Performer")->AddComponent<RecordingPerformer>());
      cutscene->performers.emplace_back(performers.back().get());
    }

    TriggeredSequenceD& d = *(finale = scene->AddComponent<TriggeredSequenceD>());
    d.burstA = GameObject::Create("BurstA")->AddComponent<ParticleSystem>();
    d.burstB = GameObject::Create("BurstB")->AddComponent<ParticleSystem>();
    d.glow = GameObject::Create("Glow")->AddComponent<ParticleSystem>();
    for (int i = 0; i < 2; ++i) {
      Ref<GameObject> child = GameObject::Create("GlowChild");
      child->transform().SetParent(&d.glow->transform(), false);
      if (i == 1) glowLight = child->AddComponent<Light>();
    }
    d.figure = GameObject::Create("Figure");
    PlayerRig::AddStateAnimator(d.figure);
    d.afterglow = GameObject::Create("Afterglow");
    d.sinker = GameObject::Create("Sinker");
    d.sinker->transform().SetPosition(Vector3(0.0f, 6.0f, 0.0f));
    d.hiddenAtFlash = GameObject::Create("HiddenAtFlash");
    d.blastObject = GameObject::Create("Blast");
    d.blastObject->SetActive(false);
    d.openingClips.push_back(Object::New<AudioClip>(1.0f));
    for (Ref<AudioClip>* clip : {&d.flashClip, &d.glowLoop, &d.lateClip, &d.blastClip})
      *clip = Object::New<AudioClip>(1.0f);
    d.video = GameObject::Create("Video")->AddComponent<VideoPlayer>();
    d.video->SetPlayOnAwake(false);
    d.video->SetClip(Object::New<VideoClip>(videoLength));
    hiddenByName = {GameObject::Create(TriggeredSequenceD::kHiddenBeforeVideoA),
                    GameObject::Create(TriggeredSequenceD::kHiddenBeforeVideoB)};
  }

  // One frame of real time.
  void Step() {
    Frame(kFrame);
    now += kFrame;
  }
  // Runs until `done` holds (at most `limit` real seconds), giving the real time it first held.
  template <class Done>
  std::optional<float> RunUntil(Done done, float limit = 80.0f) {
    while (!done()) {
      if (now > limit) return std::nullopt;
      Step();
    }
    return now;
  }
  int ActorState() const { return State(cutscene->mainActor->gameObject()); }
  static int State(const GameObject& object) {
    return object.GetComponent<Animator>()->GetInteger(PlayerAnimation::kStateParameter);
  }
  // As the boss's defeat does, which allows saving again.
  void Begin(bool bossDefeated = true) {
    level.flow->bossDefeated = bossDefeated;
    finale->StartCoroutine(TriggeredSequenceD::kBeginFinale);
    now = 0.0f;
  }

  Ref<GameObject> boss;
  Ref<CutsceneF> cutscene;
  Ref<TriggeredSequenceD> finale;
  std::vector<Ref<RecordingPerformer>> performers;
  Ref<Light> glowLight;
  Ref<ImageEffectA> effectA;
  Ref<ImageEffectB> effectB;
  std::vector<Ref<GameObject>> hiddenByName;
  float now = 0.0f;
};

TEST_F(TriggeredSequenceDTest, TheFinaleKeepsItsRealTimelineAndItsSlowedSteps) {
  LoadFinale();
  ASSERT_TRUE(finale) << Errors();
  EXPECT_FALSE(finale->figure->activeSelf());
  EXPECT_FALSE(finale->afterglow->activeSelf());
  EXPECT_FALSE(finale->sinker->activeSelf());
  EXPECT_FALSE(glowLight->enabled());

  // The blast: slowed, at the boss, the boss's effects (and the opening object) switched off.
  Begin();
  Step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.25f);
  EXPECT_TRUE(finale->blastObject->activeSelf());
  EXPECT_EQ(finale->blastObject->transform().position(), Vector3(50.0f, 2.0f, 0.0f));
  EXPECT_FALSE(cutscene->openingObject->activeSelf());
  for (const Ref<GameObject>& effect : boss->GetComponent<ArenaObjectSetup>()->kind5Objects)
    EXPECT_FALSE(effect->activeSelf()) << effect->name();
  EXPECT_FALSE(boss->GetComponent<NpcActor>()->phaseObject->activeSelf());

  // Each step in real seconds from the blast; the slowed ones at 0 to 3 and 14 to 18.
  struct Moment {
    const char* what;
    float at;
    bool (*reached)(TriggeredSequenceDTest&);
    float scale;  // the time scale once it is reached
  };
  const Moment moments[] = {
      {"figure shown", 3.0f, [](TriggeredSequenceDTest& t) { return t.finale->figure->activeSelf(); }, 1.0f},
      {"actor runs in", 6.0f, [](TriggeredSequenceDTest& t) { return t.ActorState() == 25; }, 1.0f},
      {"actor lets go", 9.0f, [](TriggeredSequenceDTest& t) { return t.ActorState() == 78; }, 1.0f},
      {"glow", 9.5f, [](TriggeredSequenceDTest& t) { return t.glowLight->enabled(); }, 1.0f},
      {"second performer", 10.0f, [](TriggeredSequenceDTest& t) { return t.performers[4]->starts == 1; },
       1.0f},
      {"white flash", 14.0f, [](TriggeredSequenceDTest& t) { return t.finale->afterglow->activeSelf(); },
       0.5f},
      {"after the flash", 18.0f, [](TriggeredSequenceDTest& t) { return t.ActorState() == 81; }, 1.0f},
      {"video", 42.0f, [](TriggeredSequenceDTest& t) { return t.finale->video->isPlaying(); }, 1.0f},
  };
  constexpr float kSlack = 3 * kFrame;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    const std::optional<float> at = RunUntil([&] { return m.reached(*this); });
    ASSERT_TRUE(at);
    EXPECT_NEAR(*at, m.at, kSlack);
    EXPECT_FLOAT_EQ(Time::timeScale(), m.scale);
  }
  EXPECT_EQ(performers[3]->starts, 1);
  EXPECT_EQ(performers[5]->starts, 1);
  EXPECT_EQ(performers[5]->stops, 1);
  EXPECT_FALSE(finale->sinker->activeSelf());
  EXPECT_FALSE(cutscene->mainActor->gameObject().activeSelf());
  for (const Ref<GameObject>& object : hiddenByName) EXPECT_FALSE(object->activeSelf()) << object->name();
  EXPECT_FALSE(effectA->enabled());
  EXPECT_FALSE(effectB->enabled());
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(TriggeredSequenceDTest, TheFinaleSavesTowardTheHubAndTakesThePlayerAway) {
  SaveManager::current.cutsceneFlag1 = true;
  SaveManager::current.cutsceneValue = 7;
  LoadFinale();
  RoutineCapture routines;
  Begin();
  ASSERT_TRUE(RunUntil([&] { return finale->figure->activeSelf(); }, 5.0f));

  const SaveData& record = SaveManager::current;
  EXPECT_FALSE(record.cutsceneFlag1);
  EXPECT_EQ(record.cutsceneValue, 0);
  EXPECT_TRUE(record.bossStageCleared6);
  EXPECT_EQ(record.checkpointScene, GameScenes::kHub);
  EXPECT_EQ(record.checkpointRoom, 4);
  EXPECT_EQ(Vector3(record.checkpointX, record.checkpointY, record.checkpointZ),
            Vector3(515.0f, 9.0f, 45.0f));
  EXPECT_TRUE(SaveManager::HasPref(TriggeredSequenceD::kAchievement));
  EXPECT_FALSE(level.flow->controlEnabled);
  EXPECT_FALSE(level.player->gameObject().activeSelf());
  EXPECT_FALSE(level.camera->enabled());
  EXPECT_FALSE(level.hud->panels[3]->activeSelf());
  EXPECT_EQ(State(*finale->figure), 15);
  std::vector<std::pair<std::string, Value>> audio;
  for (const StartedRoutine& r : routines.started())
    if (r.ownerClass == "AudioManager") audio.emplace_back(r.name, r.argument);
  ASSERT_GE(audio.size(), 2u);
  EXPECT_EQ(audio[0].first, AudioManager::kFadeRoutine);
  EXPECT_EQ(audio[0].second, Value{0});
  EXPECT_EQ(audio[1].first, AudioManager::kFadeInAmbience);
  EXPECT_EQ(audio[1].second, Value{5});

  // Whatever happens afterwards, the level ends into the hub's stage 4, entered as kind 3.
  ASSERT_TRUE(RunUntil([&] { return level.flow->levelEnding; }));
  EXPECT_EQ(level.flow->targetScene, GameScenes::kHub);
  EXPECT_EQ(PersistentSession::instance->hubEntryRoom, 4);
  EXPECT_EQ(PersistentSession::instance->entryType, 3);
  EXPECT_FALSE(level.flow->controlEnabled);
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 0) << Errors();
}

TEST_F(TriggeredSequenceDTest, ARefusedSaveIsAnErrorAndTheLevelStillEndsIntoTheHub) {
  LoadFinale();
  SaveManager::current.checkpointScene = GameScenes::kLastBossArena;
  SaveManager::current.checkpointRoom = 0;
  SaveManager::current.checkpointX = 40.0f;
  const SaveData before = SaveManager::current;
  Begin(false);
  ASSERT_TRUE(RunUntil([&] { return finale->figure->activeSelf(); }, 5.0f));
  EXPECT_EQ(log().Count(LogLevel::Error, "the checkpoint toward the hub was not saved"), 1) << Errors();
  const SaveData& record = SaveManager::current;
  EXPECT_EQ(record.checkpointScene, before.checkpointScene);
  EXPECT_EQ(record.checkpointRoom, before.checkpointRoom);
  EXPECT_EQ(Vector3(record.checkpointX, record.checkpointY, record.checkpointZ),
            Vector3(before.checkpointX, before.checkpointY, before.checkpointZ));

  ASSERT_TRUE(RunUntil([&] { return level.flow->levelEnding; }));
  EXPECT_EQ(level.flow->targetScene, GameScenes::kHub);
  EXPECT_EQ(PersistentSession::instance->hubEntryRoom, 4);
  EXPECT_EQ(log().Count(LogLevel::Error, ""), 1) << Errors();
}

TEST_F(TriggeredSequenceDTest, TheMainActorDestroyedMidFinaleEndsItWithAScriptError) {
  LoadFinale();
  Begin();
  ASSERT_TRUE(RunUntil([&] { return ActorState() == 25; }));
  Object::DestroyImmediate(Ref<GameObject>(&cutscene->mainActor->gameObject()));
  while (now < 50.0f) Step();
  EXPECT_EQ(log().Count(LogLevel::Error, "TriggeredSequenceD"), 1) << Errors();
  EXPECT_EQ(log().Count(LogLevel::Error, "GameObject has been destroyed"), 1) << Errors();
  EXPECT_FALSE(glowLight->enabled());
  EXPECT_FALSE(finale->video->isPlaying());
  EXPECT_FALSE(level.flow->levelEnding);
}

TEST_F(TriggeredSequenceDTest, TheLevelEndsWhenTheVideosLengthHasPassed) {
  for (const double length : {0.5, 2.0, 6.25}) {
    SCOPED_TRACE(length);
    LoadFinale(length);
    Begin();
    const std::optional<float> started = RunUntil([&] { return finale->video->isPlaying(); });
    ASSERT_TRUE(started);
    const std::optional<float> ended = RunUntil([&] { return level.flow->levelEnding; });
    ASSERT_TRUE(ended);
    EXPECT_NEAR(*ended - *started, length, 1.5f * kFrame);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EndSession();
  }
}

TEST_F(TriggeredSequenceDTest, TheSinkerSinksAUnitASecondDownToItsFloor) {
  struct Case {
    float startY;
    float afterOneSecond;
    bool stillSinking;
  };
  const Case cases[] = {
      {.startY = 6.0f, .afterOneSecond = 5.0f, .stillSinking = true},
      {.startY = 2.51f, .afterOneSecond = 1.994375f, .stillSinking = false},  // one frame past the floor
      {.startY = 2.0f, .afterOneSecond = 2.0f, .stillSinking = false},
      {.startY = -1.0f, .afterOneSecond = -1.0f, .stillSinking = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startY);
    LoadFinale();
    finale->sinker->SetActive(true);
    finale->sinker->transform().SetPosition(Vector3(3.0f, c.startY, 0.0f));
    finale->sinking = true;
    Step();
    if (c.startY <= TriggeredSequenceD::kSinkFloor) {
      EXPECT_FALSE(finale->sinking) << "cleared on the first update";
    }
    Frames(63, kFrame);
    EXPECT_NEAR(finale->sinker->transform().position().y, c.afterOneSecond, 1e-4f);
    EXPECT_FLOAT_EQ(finale->sinker->transform().position().x, 3.0f);
    EXPECT_EQ(finale->sinking, c.stillSinking);
    EndSession();
  }
}

}  // namespace
}  // namespace vg::test
