#include "levels/cutscenes/RevealSequenceB.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "camera/FollowCamera.h"
#include "dialogue/NpcConversation.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/RoutineCapture.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "services/AudioManager.h"
#include "services/HudMenuManager.h"
#include "services/SaveData.h"
#include "services/SaveManager.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"

namespace vg::test {
namespace {

constexpr Vector3 kPlayerAt{1.0f, 0.0f, 0.0f};
constexpr Vector3 kHiddenAt{-1.0f, 2.0f, 3.0f};
constexpr float kBossAtX = 5.0f;
constexpr char kUnchangedKey[] = "Talk.Scene9.AsPlaced";

// Scene 9 with the player, the main camera and its follow camera, the boss with its animator, and the
// reveal's objects: the hidden object, the arriving character (sounds, and an animator on its model),
// the revealed form, the reveal's sound and the waiting character with its conversation on its child.
class RevealSequenceBTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    arrivalClip = AudioClip::Create("Arrival", 0.5f);
    closingClip = AudioClip::Create("Closing", 0.5f);
    revealClip = AudioClip::Create("Reveal", 0.5f);
  }
  void Load(const SaveData& record, float bossX = kBossAtX) {
    SaveManager::current = record;
    PlayerRigOptions options;
    options.scene = 9;
    options.position = kPlayerAt;
    rig = Enter(options, [&](PlayerRig&) {
      const Ref<GameObject> cameraObject = GameObject::Create("Main Camera");
      cameraObject->SetTag("MainCamera");
      cameraObject->AddComponent<Camera>();
      follow = cameraObject->AddComponent<FollowCamera>();
      camera = &cameraObject->transform();
      const Ref<GameObject> bossObject = GameObject::Create("Boss");
      bossObject->transform().SetPosition({bossX, 0.0f, 0.0f});
      boss = bossObject->AddComponent<Boss>();
      boss->animator = PlayerRig::AddStateAnimator(bossObject);

      reveal = Spawn<RevealSequenceB>("Reveal");
      reveal->hiddenObject = GameObject::Create("Hidden");
      reveal->hiddenObject->transform().SetPosition(kHiddenAt);
      reveal->actor = GameObject::Create("Arriving");
      const Ref<SoundSet> sounds = reveal->actor->AddComponent<SoundSet>();
      sounds->clip14 = {arrivalClip};
      sounds->clip09 = {closingClip};
      const Ref<GameObject> model = GameObject::Create("ArrivingModel");
      model->transform().SetParent(&reveal->actor->transform(), false);
      actorAnimator = PlayerRig::AddStateAnimator(model);
      reveal->revealedObject = GameObject::Create("Revealed");
      reveal->revealClip = revealClip;
      reveal->talker = GameObject::Create("Talker");
      const Ref<GameObject> zone = GameObject::Create("TalkerZone");
      zone->transform().SetParent(&reveal->talker->transform(), false);
      talk = zone->AddComponent<NpcConversation>();
      talk->key = kUnchangedKey;
    });
    flow->controlEnabled = true;
  }

  static SaveData Beaten() {
    SaveData record;
    record.bossStageCleared3 = true;
    return record;
  }
  bool Played(const Ref<AudioClip>& clip) const {
    return std::any_of(audio.sfx.begin(), audio.sfx.end(), [&](const Ref<AudioSource>& s) { return s->clip() == clip; });
  }
  static void ExpectFacing(const Transform& transform, const Vector3& euler) {
    EXPECT_LT(Quaternion::Angle(transform.rotation(), Quaternion::Euler(euler)), 0.01f) << ::testing::PrintToString(transform.eulerAngles());
  }
  int ActorState() const { return actorAnimator->GetInteger(PlayerAnimation::kStateParameter); }
  int BossState() const { return boss->animator->GetInteger(PlayerAnimation::kStateParameter); }
  std::string Subtitle() const { return std::string(rig.hud->hud->currentSubtitleKey); }

  Ref<AudioClip> arrivalClip, closingClip, revealClip;
  PlayerRig rig;
  Ref<FollowCamera> follow;
  Ref<Transform> camera;
  Ref<Boss> boss;
  Ref<RevealSequenceB> reveal;
  Ref<Animator> actorAnimator;
  Ref<NpcConversation> talk;
};

// The set-up by the record: before the boss is beaten whatever the flags, the talker hides; once it is,
// the hidden object goes and the talker waits with the first key whose condition holds, in the table's
// order.
TEST_F(RevealSequenceBTest, TheSetUpFollowsTheRecord) {
  struct Case {
    const char* name;
    bool beaten = true;
    bool storyFlagA = false;
    int flagsB = 0;  // how many of the three are set
    int companionStage = 0;
    bool lastBossBeaten = false;
    bool hubEvent = false;
    const char* key;
  };
  const Case cases[] = {
      {.name = "not beaten, every flag set", .beaten = false, .storyFlagA = true, .flagsB = 3,
       .companionStage = 8, .lastBossBeaten = true, .hubEvent = true, .key = kUnchangedKey},
      {.name = "not beaten, a fresh record", .beaten = false, .key = kUnchangedKey},
      {.name = "K1: first flag clear, all three set", .flagsB = 3, .companionStage = 8, .hubEvent = true,
       .key = "Talk.Scene9.Reunion"},
      {.name = "K2: first flag clear, two of three", .flagsB = 2, .key = "Talk.Scene9.Stranger"},
      {.name = "K2: a fresh record but the boss", .key = "Talk.Scene9.Stranger"},
      {.name = "K5: no companion stage, before the hub's flags", .storyFlagA = true, .companionStage = 0,
       .lastBossBeaten = true, .hubEvent = true, .key = "Talk.Scene9.Homeward"},
      {.name = "K5: a negative stage", .storyFlagA = true, .companionStage = -1, .key = "Talk.Scene9.Homeward"},
      {.name = "K3: stage 8, before the hub's flags", .storyFlagA = true, .companionStage = 8,
       .lastBossBeaten = true, .hubEvent = true, .key = "Talk.Scene9.CompanionEnd"},
      {.name = "K6: last boss beaten, hub event", .storyFlagA = true, .companionStage = 4,
       .lastBossBeaten = true, .hubEvent = true, .key = "Talk.Scene9.LastWord"},
      {.name = "K5: last boss not beaten, hub event", .storyFlagA = true, .companionStage = 4,
       .hubEvent = true, .key = "Talk.Scene9.Homeward"},
      {.name = "K4: hub event clear, last boss beaten", .storyFlagA = true, .companionStage = 9,
       .lastBossBeaten = true, .key = "Talk.Scene9.Waiting"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData record;
    record.bossStageCleared3 = c.beaten;
    record.eventFlag1 = c.storyFlagA;
    record.eventFlag8 = c.flagsB >= 1;
    record.eventFlag9 = c.flagsB >= 2;
    record.eventFlag10 = c.flagsB >= 3;
    record.companionStage = c.companionStage;
    record.bossStageCleared6 = c.lastBossBeaten;
    record.eventFlag2 = c.hubEvent;
    Load(record);
    EXPECT_EQ(RevealSequenceB::instance, reveal);
    EXPECT_FALSE(reveal->actor->activeSelf());
    EXPECT_FALSE(reveal->revealedObject->activeSelf());
    EXPECT_EQ(reveal->talker->activeSelf(), c.beaten);
    EXPECT_EQ(reveal->hiddenObject->activeSelf(), !c.beaten);
    EXPECT_EQ(talk->key, c.key);
  }
}

// The reveal's steps in real seconds: a second each for the cut and the arrival, then one scaled second
// at a quarter speed, four real ones, and the scale back to 1 as the subtitle comes. The boss's death
// routine starts it by the text of its chase mode.
TEST_F(RevealSequenceBTest, TheRevealRunsOnItsTimelineInRealSeconds) {
  Load(SaveData{});
  const Vector3 playerAt = rig.player->transform().position();
  RoutineCapture started;
  reveal->StartCoroutine(Boss::kModeChase);  // as the boss's death routine starts it
  EXPECT_TRUE(started.NamesOn(*audio.manager).empty());
  EXPECT_FALSE(follow->enabled());
  EXPECT_EQ(camera->position(), playerAt + Vector3(0.0f, 1.0f, -3.0f));
  EXPECT_TRUE(Played(arrivalClip));
  EXPECT_EQ(BossState(), 3);
  EXPECT_TRUE(flow->controlEnabled);

  Frames(kFramesPerSecond - 1, kStep);
  EXPECT_FALSE(reveal->actor->activeSelf());
  Frame(kStep);
  EXPECT_FALSE(flow->controlEnabled);
  ASSERT_EQ(started.NamesOn(*audio.manager), std::vector<std::string>{AudioManager::kFadeRoutine});
  EXPECT_EQ(started.started().back().argument, Value{0}) << "the music fades out";
  EXPECT_EQ(camera->position(), Vector3(-4.0f, 9.0f, 6.5f));
  ExpectFacing(*camera, {12.0f, 0.0f, 0.0f});
  EXPECT_TRUE(reveal->actor->activeSelf());
  EXPECT_EQ(reveal->actor->transform().position(), Vector3(-10.5f, 4.0f, 16.0f));
  ExpectFacing(reveal->actor->transform(), {0.0f, 90.0f, 0.0f});
  EXPECT_EQ(ActorState(), 8);

  Seconds(1.0f);
  EXPECT_EQ(Time::timeScale(), 0.25f);
  EXPECT_EQ(camera->position(), Vector3(0.0f, 10.0f, 10.0f));
  ExpectFacing(*camera, {15.0f, 0.0f, 0.0f});
  EXPECT_TRUE(reveal->revealedObject->activeSelf());
  EXPECT_EQ(reveal->revealedObject->transform().position(), kHiddenAt);
  EXPECT_FALSE(reveal->hiddenObject->activeSelf());
  EXPECT_TRUE(Played(revealClip));

  Frames(4 * kFramesPerSecond - 1, kStep);
  EXPECT_EQ(Time::timeScale(), 0.25f) << "still slowed a frame before four real seconds";
  EXPECT_EQ(Subtitle(), "");
  Frame(kStep);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Subtitle(), RevealSequenceB::kSubtitleKey);
  EXPECT_TRUE(Played(closingClip));
  Seconds(1.0f);
  EXPECT_FALSE(follow->enabled()) << "left to the dialogue";
  EXPECT_FALSE(flow->controlEnabled);
}

// The camera destroyed while the reveal waits: the routine's next step is a script error that ends it,
// and the scene goes on.
TEST_F(RevealSequenceBTest, ACameraDestroyedMidRevealEndsItWithAScriptError) {
  Load(Beaten());
  reveal->StartCoroutine(RevealSequenceB::kPlayReveal);
  Seconds(0.5f);
  Object::Destroy(&camera->gameObject());
  Seconds(6.0f);
  EXPECT_EQ(log().Count(LogLevel::Error, "RevealSequenceB"), 1) << Errors();
  EXPECT_EQ(Subtitle(), "");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(reveal->revealedObject->activeSelf());
}

// Boss, player, the player's model, the camera and the character end on the boss's side; a boss
// exactly at the middle counts as on the right.
TEST_F(RevealSequenceBTest, TheEndArrangesEveryoneOnTheBosssSide) {
  struct Case {
    const char* name;
    float bossX;
    float side;  // -1 left, 1 right
  };
  const Case cases[] = {
      {.name = "left", .bossX = -0.5f, .side = -1.0f},
      {.name = "exactly at the middle", .bossX = 0.0f, .side = 1.0f},
      {.name = "right", .bossX = 6.0f, .side = 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(Beaten(), c.bossX);
    reveal->StartCoroutine(RevealSequenceB::kPlayReveal);
    Seconds(6.0f);
    ASSERT_EQ(Subtitle(), RevealSequenceB::kSubtitleKey);
    const float s = c.side;
    EXPECT_EQ(boss->transform().position(), Vector3(8.0f * s, 0.0f, 0.0f));
    ExpectFacing(boss->transform(), {0.0f, -90.0f * s, 0.0f});
    EXPECT_EQ(rig.player->transform().position(), Vector3(2.5f * s, 0.0f, 0.0f));
    ExpectFacing(rig.animator->transform(), {0.0f, 90.0f * s, 0.0f});
    EXPECT_EQ(camera->position(), Vector3(5.0f * s, 1.0f, -7.0f));
    ExpectFacing(*camera, Vector3::zero());
    EXPECT_EQ(reveal->actor->transform().position(), Vector3(3.0f * s, 0.0f, 2.0f));
    ExpectFacing(reveal->actor->transform(), {0.0f, 135.0f * s, 0.0f});
  }
}

}  // namespace
}  // namespace vg::test
