#include "levels/cutscenes/SequenceStageHelper.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/PlayerAwareActor.h"
#include "enemies/EnemyAI.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

constexpr int kGroundLayer = 12;

// The player standing at the origin, and an enemy at `enemyAt` with its sounds, its player-aware actor
// and a special move fully set up: five wave objects, four bursts, the main effect and the hit box.
// For kind 7 the enemy sits below a parent that carries the actor.
class SequenceStageHelperTest : public PlayerTest {
 protected:
  struct Ground {
    float fromX, toX;
    float top = 0.0f;
  };
  void Make(int kind, Vector3 enemyAt, float yaw, const std::vector<Ground>& grounds = {}) {
    rig = EnterInPlay({}, [&](PlayerRig&) {
      // A third one-shot source: a hit plays the step, the player's hurt sound and the enemy's at once.
      audio.manager->sfxRoot->gameObject().AddComponent<AudioSource>()->SetPlayOnAwake(false);
      for (const Ground& g : grounds) {
        const Ref<BoxCollider> box = Spawn<BoxCollider>("Ledge");
        box->gameObject().SetLayer(kGroundLayer);
        box->transform().SetPosition(Vector3((g.fromX + g.toX) / 2.0f, g.top - 0.5f, enemyAt.z));
        box->SetSize(Vector3(g.toX - g.fromX, 1.0f, 1.0f));
      }
      Ref<Transform> parent;
      if (kind == 7) parent = &GameObject::Create("Rider")->transform();
      helper = Spawn<SequenceStageHelper>("Enemy", parent);
      GameObject& enemy = helper->gameObject();
      enemy.transform().SetPosition(enemyAt);
      enemy.transform().SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
      ai = enemy.AddComponent<EnemyAI>();
      ai->kind = kind;
      const Ref<SoundSet> sounds = enemy.AddComponent<SoundSet>();
      sounds->clipList = {AudioClip::Create("EnemyStep", 0.01f)};
      sounds->clip10 = {AudioClip::Create("EnemyHitsPlayer", 0.01f)};
      actor = (parent ? parent->gameObject() : enemy).AddComponent<PlayerAwareActor>();
      for (int n = 0; n < 5; ++n)
        helper->waveObjects.push_back(GameObject::Create("Wave" + std::to_string(n)));
      for (int n = 0; n < 4; ++n)
        helper->burstEffects.push_back(Spawn<ParticleSystem>("Burst" + std::to_string(n), &enemy.transform()));
      helper->mainEffect = Spawn<ParticleSystem>("MainEffect", &enemy.transform());
      helper->hitBox = Spawn<BoxCollider>("HitBox", &enemy.transform());
    });
    for (const Ref<ParticleSystem>& effect : helper->burstEffects) effect->Stop();
    helper->mainEffect->Stop();
    ai->state = EnemyAI::kStateAttack;
    actor->wasHit = true;
  }
  void Play() { helper->StartCoroutine(SequenceStageHelper::kRunSequence); }
  // The x of each wave object shown, in order.
  std::vector<float> WaveShown() const {
    std::vector<float> shown;
    for (const Ref<GameObject>& wave : helper->waveObjects)
      if (wave->activeSelf()) shown.push_back(wave->transform().position().x);
    return shown;
  }
  bool Freed() const { return !actor->wasHit; }

  PlayerRig rig;
  Ref<SequenceStageHelper> helper;
  Ref<EnemyAI> ai;
  Ref<PlayerAwareActor> actor;
};

// Away from the player (z 10), over ledges of its own: the wave runs by the enemy's yaw while there is
// ground, then puts the enemy back in its start state and frees its actor.
TEST_F(SequenceStageHelperTest, TheWaveFollowsTheYawAndStopsWhereTheGroundEnds) {
  struct Case {
    std::string_view name;
    float yaw;
    std::vector<Ground> grounds;
    std::vector<float> shown;
    float endsAfter;  // seconds
  };
  const std::vector<Ground> wide = {{.fromX = -20.0f, .toX = 20.0f}};
  const Case cases[] = {
      {.name = "yaw 90", .yaw = 90.0f, .grounds = wide, .shown = {2.5f, 4.5f, 6.5f, 8.5f, 10.5f}, .endsAfter = 0.8f},
      {.name = "yaw 0", .yaw = 0.0f, .grounds = wide, .shown = {2.5f, 4.5f, 6.5f, 8.5f, 10.5f}, .endsAfter = 0.8f},
      {.name = "yaw 269.9",
       .yaw = 269.9f,
       .grounds = wide,
       .shown = {2.5f, 4.5f, 6.5f, 8.5f, 10.5f},
       .endsAfter = 0.8f},
      {.name = "yaw 270",
       .yaw = 270.0f,
       .grounds = wide,
       .shown = {-2.5f, -4.5f, -6.5f, -8.5f, -10.5f},
       .endsAfter = 0.8f},
      {.name = "yaw -90",
       .yaw = -90.0f,
       .grounds = wide,
       .shown = {-2.5f, -4.5f, -6.5f, -8.5f, -10.5f},
       .endsAfter = 0.8f},
      {.name = "no ground at 4.5",
       .yaw = 90.0f,
       .grounds = {{.fromX = -20.0f, .toX = 4.0f}},
       .shown = {2.5f},
       .endsAfter = 0.2f},
      {.name = "no ground at 10.5",
       .yaw = 90.0f,
       .grounds = {{.fromX = -20.0f, .toX = 10.0f}},
       .shown = {2.5f, 4.5f, 6.5f, 8.5f},
       .endsAfter = 0.8f},
      {.name = "ground 0.5 below at 6.5",
       .yaw = 90.0f,
       .grounds = {{.fromX = -20.0f, .toX = 6.0f}, {.fromX = 6.0f, .toX = 20.0f, .top = -0.5f}},
       .shown = {2.5f, 4.5f},
       .endsAfter = 0.4f},
      {.name = "ground 0.35 below at 6.5",
       .yaw = 90.0f,
       .grounds = {{.fromX = -20.0f, .toX = 6.0f}, {.fromX = 6.0f, .toX = 20.0f, .top = -0.35f}},
       .shown = {2.5f, 4.5f, 6.5f, 8.5f, 10.5f},
       .endsAfter = 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make(4, {0.0f, 0.0f, 10.0f}, c.yaw, c.grounds);
    ClipsPlayed played;
    Play();
    Seconds(c.endsAfter - 0.05f);
    EXPECT_FALSE(Freed()) << "not yet";
    EXPECT_EQ(ai->state, EnemyAI::kStateAttack);
    Seconds(0.1f);
    EXPECT_TRUE(Freed());
    EXPECT_EQ(ai->state, EnemyAI::kInitialState);
    EXPECT_EQ(WaveShown(), c.shown);
    EXPECT_EQ(played.Names(), std::vector<std::string>(c.shown.size(), "EnemyStep"));
    EXPECT_EQ(rig.status->health, rig.status->maxHealth) << "the player stands far away";
    EXPECT_EQ(Errors(), "");
  }
}

// The first wave object (2.5 ahead of an enemy at the origin) hurts the player within reach while it
// stands and can be hurt; the hit puts the enemy back in its start state at once.
TEST_F(SequenceStageHelperTest, TheWaveHitsAStandingPlayerOnlyWithinReach) {
  struct Case {
    std::string_view name;
    float playerZ;
    bool standing = true;
    bool hurt = false;
    bool canTakeDamage = true;
    bool hit;
  };
  const Case cases[] = {
      {.name = "at 1.99", .playerZ = 1.99f, .hit = true},
      {.name = "at 2.0", .playerZ = 2.0f, .hit = false},
      {.name = "in the air", .playerZ = 1.0f, .standing = false, .hit = false},
      {.name = "already hurt", .playerZ = 1.0f, .hurt = true, .hit = false},
      {.name = "not hittable", .playerZ = 1.0f, .canTakeDamage = false, .hit = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Make(4, {0.0f, 0.0f, 0.0f}, 90.0f);
    rig.player->transform().SetPosition(Vector3(2.5f, 0.0f, c.playerZ));
    rig.controller->surfaceContact = c.standing;
    rig.controller->isHurt = c.hurt;
    rig.status->canTakeDamage = c.canTakeDamage;
    const float health = rig.status->health;
    ClipsPlayed played;
    Play();
    EXPECT_EQ(rig.status->health, c.hit ? health - SequenceStageHelper::kHitDamage : health);
    EXPECT_EQ(ai->state, c.hit ? EnemyAI::kInitialState : EnemyAI::kStateAttack);
    // The front reaction (18) turns the front hurt state over to 90; the back one stays.
    EXPECT_EQ(rig.animation->frontHurtState, c.hit ? 90 : 18);
    EXPECT_EQ(rig.animation->backHurtState, 50);
    const std::vector<std::string> heard = played.Names();
    EXPECT_EQ(std::ranges::find(heard, "EnemyHitsPlayer") != heard.end(), c.hit);
  }
}

// The hit box's object destroyed between two stages of the burst: the routine stops at the next stage,
// before it touches the box or plays that stage's burst, with an error naming the box.
TEST_F(SequenceStageHelperTest, TheBurstStopsAtItsNextStageWhenItsBoxIsDestroyed) {
  Make(6, {0.0f, 0.0f, 10.0f}, 90.0f);
  Play();
  Frame(0.1f);
  Object::DestroyImmediate(Ref<GameObject>(&helper->hitBox->gameObject()));
  Frame(0.1f);
  EXPECT_NE(Errors().find("BoxCollider has been destroyed"), std::string::npos) << Errors();
  EXPECT_FALSE(helper->burstEffects[2]->isPlaying());
  Frames(20, 0.1f);
  EXPECT_FALSE(Freed());
}

// The burst, frame by frame at 0.1 s: the box grows a unit a step, the bursts play one after another
// ahead of the enemy, and 1.5 s after the last the box goes off and the actor is free.
TEST_F(SequenceStageHelperTest, TheBurstGrowsItsBoxAStepAFrameAtTenthOfASecondFrames) {
  for (const float yaw : {90.0f, 270.0f}) {
    SCOPED_TRACE(yaw);
    const float side = yaw == 90.0f ? 1.0f : -1.0f;
    Make(6, {0.0f, 0.0f, 10.0f}, yaw);
    Play();
    EXPECT_EQ(helper->mainEffect->transform().position(), Vector3(2.0f * side, 0.0f, 10.0f));
    for (int n = 0; n < 4; ++n) {
      SCOPED_TRACE(n);
      if (n > 0) Frame(0.1f);
      EXPECT_EQ(helper->hitBox->size(), Vector3(1.0f, 1.0f, 1.0f + static_cast<float>(n)));
      EXPECT_EQ(helper->hitBox->transform().localPosition(), Vector3(0.5f * static_cast<float>(n), 0.5f, 0.0f));
      EXPECT_TRUE(helper->hitBox->gameObject().activeSelf());
      EXPECT_EQ(helper->burstEffects[n]->transform().position(),
                Vector3((2.0f + static_cast<float>(n)) * side, 0.0f, 10.0f));
      EXPECT_TRUE(helper->burstEffects[n]->isPlaying());
      if (n < 3) {
        EXPECT_FALSE(helper->burstEffects[n + 1]->isPlaying());
      }
    }
    EXPECT_TRUE(helper->mainEffect->isPlaying());
    Frames(14, 0.1f);
    EXPECT_FALSE(Freed()) << "held";
    Frames(2, 0.1f);
    EXPECT_FALSE(helper->hitBox->gameObject().activeSelf());
    EXPECT_TRUE(Freed());
  }
}

// The sweep at 0.2 s frames: start values in its first frame, 0.4 and 0.8 of the way in the next two,
// the end values and the box off in the fourth, freeing the actor on the enemy's parent.
TEST_F(SequenceStageHelperTest, TheSweepSlidesAndWidensTheBoxOverHalfASecond) {
  Make(7, {0.0f, 0.0f, 10.0f}, 90.0f);
  const Ref<Transform> box(&helper->hitBox->transform());
  struct Pose {
    Vector3 position, scale;
    bool on;
  };
  const Pose poses[] = {{{0.0f, 2.0f, 2.0f}, {1.0f, 4.0f, 4.0f}, true},
                        {{0.0f, 2.0f, 4.8f}, {3.0f, 4.0f, 4.0f}, true},
                        {{0.0f, 2.0f, 7.6f}, {5.0f, 4.0f, 4.0f}, true},
                        {{0.0f, 2.0f, 9.0f}, {6.0f, 4.0f, 4.0f}, false}};
  Play();
  EXPECT_TRUE(helper->mainEffect->isPlaying());
  for (std::size_t n = 0; n < std::size(poses); ++n) {
    SCOPED_TRACE(n);
    if (n > 0) Frame(0.2f);
    EXPECT_EQ(box->localPosition(), poses[n].position);
    EXPECT_EQ(box->localScale(), poses[n].scale);
    EXPECT_EQ(box->gameObject().activeSelf(), poses[n].on);
    EXPECT_EQ(Freed(), !poses[n].on);
  }
}

// Kind 5's effect is always detached by the start, so it never plays; kind 14 plays its effect with a
// sound; a kind without a move does nothing. None of them frees the actor.
TEST_F(SequenceStageHelperTest, TheOtherKindsLeaveTheActorBusy) {
  struct Case {
    int kind;
    bool plays;
    std::vector<std::string> heard;
  };
  const Case cases[] = {{.kind = 5, .plays = false, .heard = {}},
                        {.kind = 14, .plays = true, .heard = {"EnemyStep"}},
                        {.kind = 3, .plays = false, .heard = {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Make(c.kind, {0.0f, 0.0f, 10.0f}, 90.0f);
    EXPECT_FALSE(helper->mainEffect->transform().parent()) << "detached at start";
    ClipsPlayed played;
    Play();
    Seconds(2.0f);
    EXPECT_EQ(helper->mainEffect->isPlaying(), c.plays);
    EXPECT_EQ(played.Names(), c.heard);
    EXPECT_FALSE(Freed());
  }
  // Put back under a parent, kind 5's effect plays and is let loose.
  Make(5, {0.0f, 0.0f, 10.0f}, 90.0f);
  helper->mainEffect->transform().SetParent(&helper->transform());
  Play();
  EXPECT_TRUE(helper->mainEffect->isPlaying());
  EXPECT_FALSE(helper->mainEffect->transform().parent());
}

}  // namespace
}  // namespace vg::test
