#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "bosses/Boss.h"
#include "enemies/PositionResetter.h"
#include "levels/CheckpointRespawn.h"
#include "platform/audio/AudioClip.h"
#include "platform/input/KeyCode.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/ParticleSystem.h"
#include "services/SaveManager.h"
#include "services/SoundSet.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/StoryRig.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

using input::KeyCode;

constexpr KeyCode kRecharge = KeyCode::Q;
constexpr KeyCode kUseItem = KeyCode::K;
constexpr KeyCode kCrouch = KeyCode::C;

// The player in play on the ground, allowed to draw, with half its energy and item 0 chosen.
class PlayerActionLogicEnergyTest : public PlayerTest {
 protected:
  PlayerRig Play(const PlayerRigOptions& options = {}, const std::function<void(PlayerRig&)>& extra = {}) {
    PlayerRig rig = EnterInPlay(options, extra);
    rig.actions->canDrawEnergy = true;
    rig.equipment->maxEnergy = 100.0f;
    rig.equipment->energy = 50.0f;
    rig.equipment->currentItemType = 0;
    rig.equipment->anchor = &rig.player->transform();
    rig.equipment->effectAnchor = &rig.player->transform();
    return rig;
  }

  // An energy source: a collider on layer 14 with its idle look (child 0) and its drawing look (child 1).
  static Ref<Transform> Source(const Vector3& at, const std::string& name = "Source") {
    constexpr int kSourceLayer = 14;
    Ref<GameObject> source = GameObject::Create(name);
    source->SetLayer(kSourceLayer);
    source->transform().SetPosition(at);
    source->AddComponent<BoxCollider>()->SetIsTrigger(true);
    HudRig::Child(source, "Idle");
    HudRig::Child(source, "Drawing")->SetActive(false);
    return &source->transform();
  }

  static bool ShowsDrawing(const Ref<Transform>& source) {
    return source->GetChild(1)->gameObject().activeSelf() && !source->GetChild(0)->gameObject().activeSelf();
  }

  static bool EffectsOn(const PlayerRig& rig) {
    return rig.holderObjects[4]->activeSelf() && rig.holderObjects[5]->activeSelf();
  }

  bool HoldLoopPlays() const {
    return std::ranges::any_of(audio.loops, [](const Ref<AudioSource>& loop) {
      return loop->isPlaying() && loop->clip() && loop->clip()->name() == "holdLoopClip 0";
    });
  }

  static long Count(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::count(names, name);
  }

  // A press seen by one frame, and the frame after it.
  void Tap(KeyCode key) {
    input().Tap(key);
    Frame(kStep);
    Frame(kStep);
  }

  // One frame's gain at the plain rate: 30 a second at 64 frames a second, exact in binary.
  static constexpr float kPlainGain = 30.0f / 64.0f;
};

// A draw starts on the recharge press near a source, on the ground, below full energy, without an
// outside force, with the crouch not held, while drawing is allowed and the hands are free (items 2, 3
// and 4 in use leave them free; item 2 only chosen does not).
TEST_F(PlayerActionLogicEnergyTest, TheDrawStartsOnlyWhenItMay) {
  struct Case {
    const char* name;
    std::function<void(PlayerRig&)> set;
    bool draws;
    bool startClip = true;  // the draw's start sounds with no item or item 2 in use
  };
  const Case cases[] = {
      {.name = "near a source", .set = [](PlayerRig&) {}, .draws = true},
      {.name = "full energy", .set = [](PlayerRig& r) { r.equipment->energy = 100.0f; }, .draws = false},
      {.name = "crouch held", .set = [this](PlayerRig&) { input().Press(kCrouch); }, .draws = false},
      {.name = "in the air",
       .set = [](PlayerRig& r) { r.controller->surfaceContact = false; },
       .draws = false},
      {.name = "pulled",
       .set = [](PlayerRig& r) { r.controller->externalForceActive = true; },
       .draws = false},
      {.name = "not learnt", .set = [](PlayerRig& r) { r.actions->canDrawEnergy = false; }, .draws = false},
      {.name = "source out of reach",
       .set = [](PlayerRig& r) { r.player->transform().SetPosition(Vector3(-7.0f, 0.0f, 0.0f)); },
       .draws = false},
      {.name = "item 0 in use", .set = [](PlayerRig& r) { r.equipment->itemActive = true; }, .draws = false},
      {.name = "item 2 chosen, not in use",
       .set = [](PlayerRig& r) { r.equipment->currentItemType = 2; },
       .draws = false},
      {.name = "item 2 in use",
       .set =
           [](PlayerRig& r) {
             r.equipment->currentItemType = 2;
             r.equipment->itemActive = true;
           },
       .draws = true},
      {.name = "item 3 in use",
       .set =
           [](PlayerRig& r) {
             r.equipment->currentItemType = 3;
             r.equipment->itemActive = true;
           },
       .draws = true,
       .startClip = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = Play();
    const Ref<Transform> source = Source(Vector3(1.0f, 0.5f, 2.0f));
    c.set(rig);
    const float before = rig.equipment->energy;
    const ClipsPlayed plays;
    const RunTraceRecorder trace;
    input().Press(kRecharge);
    Frame(kStep);

    EXPECT_EQ(rig.actions->isDrawingEnergy, c.draws);
    EXPECT_EQ(ShowsDrawing(source), c.draws);
    EXPECT_EQ(EffectsOn(rig), c.draws);
    EXPECT_EQ(HoldLoopPlays(), c.draws);
    if (c.draws) {
      EXPECT_EQ(rig.actions->energySource, source);
      EXPECT_EQ(rig.State(), 25);
      EXPECT_EQ(rig.equipment->energy, before + kPlainGain);
      EXPECT_EQ(Count(plays.Names(), "actionClips 2"), c.startClip ? 1 : 0);
      EXPECT_EQ(trace.NotesOf("energy"), std::vector<std::string>{"energy: draw started at 50 of 100"});
    } else {
      EXPECT_EQ(rig.equipment->energy, before);
      EXPECT_TRUE(trace.NotesOf("energy").empty());
    }
    input().Release(kRecharge);
    input().Release(kCrouch);
    Frame(kStep);
  }
}

// 30 energy a second with the first weapon model shown, 45 with another; the bar shows the ratio from
// before the frame's gain. The frame that passes the maximum keeps its gain; the next one stops the draw
// with the full clip, once, and the idle look back.
TEST_F(PlayerActionLogicEnergyTest, DrawsAtItsRateAndStopsTheFrameAfterFull) {
  struct Case {
    const char* name;
    int weapon;
    float rate;
    bool item3;  // in use: the hands are free but the full clip stays silent
  };
  const Case cases[] = {{.name = "first weapon", .weapon = 0, .rate = 30.0f, .item3 = false},
                        {.name = "another weapon", .weapon = 2, .rate = 45.0f, .item3 = false},
                        {.name = "item 3 in use", .weapon = 0, .rate = 30.0f, .item3 = true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = Play();
    rig.toggle->indices = {c.weapon, 1};
    if (c.item3) {
      rig.equipment->currentItemType = 3;
      rig.equipment->itemActive = true;
    }
    const Ref<Transform> source = Source(Vector3(-2.0f, 0.5f, 2.0f));
    rig.equipment->energy = 98.0f;
    const ClipsPlayed plays;
    const RunTraceRecorder trace;
    input().Press(kRecharge);
    Frame(kStep);
    const float gain = c.rate / 64.0f;
    EXPECT_EQ(rig.equipment->energy, 98.0f + gain);
    EXPECT_FLOAT_EQ(rig.hud->energyBar->value(), 0.98f);
    float expected = 98.0f + gain;  // sums of 64ths: exact in binary
    while (expected < 100.0f) {
      const float ratio = rig.equipment->energy / 100.0f;
      Frame(kStep);
      expected += gain;
      ASSERT_TRUE(rig.actions->isDrawingEnergy);
      EXPECT_FLOAT_EQ(rig.hud->energyBar->value(), ratio);
    }
    // The frame that passed the maximum kept its whole gain and the draw; the next one stops it.
    EXPECT_TRUE(rig.actions->isDrawingEnergy);
    EXPECT_EQ(rig.equipment->energy, expected);
    EXPECT_GT(rig.equipment->energy, 100.0f);
    EXPECT_EQ(Count(plays.Names(), "restoreClips 1"), 0);
    Frame(kStep);
    EXPECT_FALSE(rig.actions->isDrawingEnergy);
    EXPECT_EQ(rig.equipment->energy, expected);
    EXPECT_FALSE(ShowsDrawing(source));
    EXPECT_FALSE(EffectsOn(rig));
    EXPECT_EQ(rig.actions->energySource, nullptr);
    Frames(8, kStep);  // still held at full: nothing starts again, nothing sounds again
    EXPECT_FALSE(rig.actions->isDrawingEnergy);
    EXPECT_EQ(Count(plays.Names(), "restoreClips 1"), c.item3 ? 0 : 1);
    EXPECT_EQ(trace.NotesOf("energy").size(), 2u);
    EXPECT_EQ(trace.NotesOf("energy").back().rfind("energy: draw stopped full at 10", 0), 0u);
    input().Release(kRecharge);
    Frame(kStep);
  }
}

// A running draw ends when the player lets go, leaves the ground, walks out of reach or the source goes
// away (an old collider in the query's buffer is not taken for a source); the crouch pressed meanwhile
// does not end it. Each end brings the source's idle look back and hides both effects.
TEST_F(PlayerActionLogicEnergyTest, TheDrawEndsOffTheGroundOrAwayFromTheSource) {
  struct Case {
    const char* name;
    std::function<void(PlayerRig&, const Ref<Transform>&)> act;
    bool goesOn;
  };
  const Case cases[] = {
      {.name = "released",
       .act = [this](PlayerRig&, const Ref<Transform>&) { input().Release(kRecharge); },
       .goesOn = false},
      {.name = "off the ground",
       .act = [](PlayerRig& r, const Ref<Transform>&) { r.controller->surfaceContact = false; },
       .goesOn = false},
      {.name = "out of reach",
       .act = [](PlayerRig& r,
                 const Ref<Transform>&) { r.player->transform().SetPosition(Vector3(9, 0, 0)); },
       .goesOn = false},
      {.name = "the source switched off",
       .act = [](PlayerRig&, const Ref<Transform>& s) { s->GetComponent<Collider>()->SetEnabled(false); },
       .goesOn = false},
      {.name = "crouch pressed",
       .act = [this](PlayerRig&, const Ref<Transform>&) { input().Press(kCrouch); },
       .goesOn = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = Play();
    const Ref<Transform> source = Source(Vector3(2.0f, 0.5f, 2.0f));
    input().Press(kRecharge);
    Frames(4, kStep);
    ASSERT_TRUE(rig.actions->isDrawingEnergy);
    c.act(rig, source);
    Frames(2, kStep);
    EXPECT_EQ(rig.actions->isDrawingEnergy, c.goesOn);
    EXPECT_EQ(ShowsDrawing(source), c.goesOn);
    EXPECT_EQ(EffectsOn(rig), c.goesOn);
    EXPECT_EQ(HoldLoopPlays(), c.goesOn);
    if (!c.goesOn) {
      EXPECT_EQ(rig.actions->energySource, nullptr);
      EXPECT_FALSE(rig.actions->overlapResults[0] && c.name == std::string("the source switched off"));
    }
    EXPECT_FALSE(rig.controller->isCrouched) << "no crouch while recharging";
    input().Release(kRecharge);
    input().Release(kCrouch);
    Frame(kStep);
  }
}

// Drawing on from a second source, the stop brings back the look of the one the draw started at; the
// second never showed the drawing look.
TEST_F(PlayerActionLogicEnergyTest, TheStopRestoresTheFirstSourcesLook) {
  PlayerRig rig = Play();
  const Ref<Transform> first = Source(Vector3(1.0f, 0.5f, 2.0f), "First");
  const Ref<Transform> second = Source(Vector3(21.0f, 0.5f, 2.0f), "Second");
  input().Press(kRecharge);
  Frames(2, kStep);
  ASSERT_TRUE(ShowsDrawing(first));
  rig.player->transform().SetPosition(Vector3(20.0f, 0.0f, 0.0f));
  Frames(2, kStep);
  ASSERT_TRUE(rig.actions->isDrawingEnergy);
  EXPECT_EQ(rig.actions->energySource, first);
  EXPECT_EQ(rig.actions->foundSource, second);
  input().Release(kRecharge);
  Frame(kStep);
  EXPECT_FALSE(rig.actions->isDrawingEnergy);
  EXPECT_FALSE(ShowsDrawing(first));
  EXPECT_FALSE(ShowsDrawing(second));
}

// A scene may give the query no buffer at all: with nothing in reach the stale-buffer check reads no
// slot, and no source is found.
TEST_F(PlayerActionLogicEnergyTest, AnEmptyQueryBufferFindsNoSource) {
  PlayerRig rig = Play();
  Source(Vector3(30.0f, 0.5f, 2.0f));
  rig.actions->overlapResults = std::vector<Ref<Collider>>();  // as a scene's empty list loads: no storage
  input().Press(kRecharge);
  Frames(2, kStep);
  EXPECT_FALSE(rig.actions->isDrawingEnergy);
  EXPECT_EQ(rig.equipment->energy, 50.0f);
  EXPECT_EQ(Errors(), "");
}

// A hit's stop ends the draw as any other end does; without a draw it changes nothing.
TEST_F(PlayerActionLogicEnergyTest, StopEnergyDrawEndsOnlyARunningDraw) {
  PlayerRig rig = Play();
  const Ref<Transform> source = Source(Vector3(1.0f, 0.5f, 2.0f));
  rig.holderObjects[4]->SetActive(true);
  rig.actions->StopEnergyDraw();
  EXPECT_TRUE(rig.holderObjects[4]->activeSelf()) << "not drawing: nothing to stop";

  input().Press(kRecharge);
  Frame(kStep);
  ASSERT_TRUE(rig.actions->isDrawingEnergy);
  rig.actions->StopEnergyDraw();
  EXPECT_FALSE(rig.actions->isDrawingEnergy);
  EXPECT_FALSE(ShowsDrawing(source));
  EXPECT_FALSE(EffectsOn(rig));
  EXPECT_FALSE(HoldLoopPlays());
  EXPECT_EQ(rig.actions->energySource, nullptr);
}

// After the boss of scene 7 is beaten, a source in scene 6 releases the object it keeps, once, while the
// player's health is below full; a source without a resetter has nothing to release and the draw goes on.
TEST_F(PlayerActionLogicEnergyTest, ASourceReleasesItsObjectOnce) {
  struct Case {
    const char* name;
    int scene;
    bool resetter;
    float health;
    bool released;
  };
  const Case cases[] = {
      {.name = "scene 6, hurt", .scene = 6, .resetter = true, .health = 2.0f, .released = true},
      {.name = "scene 6, full health", .scene = 6, .resetter = true, .health = 3.0f, .released = false},
      {.name = "scene 6, no resetter", .scene = 6, .resetter = false, .health = 2.0f, .released = false},
      {.name = "another scene", .scene = 3, .resetter = true, .health = 2.0f, .released = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current.bossStageCleared2 = true;
    Ref<Transform> source;
    Ref<GameObject> kept;
    PlayerRig rig = Play({.scene = c.scene}, [&](PlayerRig&) {
      source = Source(Vector3(3.0f, 1.0f, 2.0f));
      kept = GameObject::Create("Kept");
      if (c.resetter) source->gameObject().AddComponent<PositionResetter>()->target = &kept->transform();
    });
    rig.status->maxHealth = 3.0f;
    rig.status->health = c.health;
    EXPECT_EQ(kept->activeSelf(), !c.resetter);
    input().Press(kRecharge);
    Frames(3, kStep);
    EXPECT_TRUE(rig.actions->isDrawingEnergy);
    if (c.resetter) {
      const Ref<PositionResetter> resetter = source->GetComponent<PositionResetter>();
      EXPECT_EQ(kept->activeSelf(), c.released);
      EXPECT_EQ(resetter->armed, !c.released);
      if (c.released) {
        EXPECT_EQ(kept->transform().position(), Vector3(3.0f, 1.25f, 0.0f));
      }
    }
    EXPECT_EQ(Errors(), "");
    input().Release(kRecharge);
    Frame(kStep);
    SaveManager::current = SaveData{};
  }
}

// Item 0 is used on the press only with the model facing the player's way (within a tenth of a degree of
// 90 or 270), not crouched and with 25 energy: on the ground 67 and 26 in turn, in the air 12 once.
TEST_F(PlayerActionLogicEnergyTest, Item0NeedsTheModelFacingAndEnergy) {
  struct Case {
    const char* name;
    float yaw;
    bool facingRight;
    bool grounded = true;
    bool crouched = false;
    float energy = 100.0f;
    std::vector<int> states;  // after each of three presses; 0: nothing used
  };
  const Case cases[] = {
      {.name = "facing right", .yaw = 90.0f, .facingRight = true, .states = {67, 26, 67}},
      {.name = "facing left", .yaw = 270.0f, .facingRight = false, .states = {67, 26, 67}},
      {.name = "still turning", .yaw = 89.8f, .facingRight = true, .states = {0, 0, 0}},
      {.name = "facing away", .yaw = 270.0f, .facingRight = true, .states = {0, 0, 0}},
      {.name = "crouched", .yaw = 90.0f, .facingRight = true, .crouched = true, .states = {0, 0, 0}},
      {.name = "energy for one", .yaw = 90.0f, .facingRight = true, .energy = 30.0f, .states = {67, 0, 0}},
      {.name = "in the air", .yaw = 90.0f, .facingRight = true, .grounded = false, .states = {12, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = Play({.ground = c.grounded});
    rig.equipment->energy = c.energy;
    rig.controller->surfaceContact = c.grounded;
    rig.controller->facingRight = c.facingRight;
    rig.controller->isCrouched = c.crouched;
    const RunTraceRecorder trace;
    float energy = c.energy;
    for (const int expected : c.states) {
      rig.animation->SetState(0);
      rig.model->transform().SetEulerAngles(Vector3(0.0f, c.yaw, 0.0f));
      Tap(kUseItem);
      EXPECT_EQ(rig.State(), expected);
      if (expected != 0) energy -= 25.0f;
      EXPECT_EQ(rig.equipment->energy, energy);
    }
    const bool used = c.states.front() != 0;
    EXPECT_EQ(rig.equipment->itemActive, used);
    EXPECT_EQ(rig.equipment->airUseSpent, !c.grounded);
    EXPECT_EQ(trace.NotesOf("energy").empty(), !used);
  }
}

// Item 1 is held: the press raises it (the capsule shifted, the object turned the player's way and its
// loop on), from the next frame it shows in front of the player in state 23 and drains 10 a second, and
// the release puts it away. Out of energy it goes away while still held; a kind-4 boss in close contact
// refuses it; without energy the press does nothing.
TEST_F(PlayerActionLogicEnergyTest, Item1IsHeldDrainedAndReleased) {
  struct Case {
    const char* name;
    float energy;
    int bossKind = -1;
    std::string bossMode = {};
    bool raised;  // the press took
    bool shows;   // the object shows while held
    bool pulled = false;  // an outside force on the player
  };
  const Case cases[] = {
      {.name = "held", .energy = 50.0f, .raised = true, .shows = true},
      {.name = "no energy", .energy = 0.0f, .raised = false, .shows = false},
      {.name = "runs out", .energy = 0.1f, .raised = true, .shows = false},
      {.name = "kind-4 boss in contact",
       .energy = 50.0f,
       .bossKind = 4,
       .bossMode = Boss::kModeContact,
       .raised = true,
       .shows = false},
      {.name = "kind-4 boss otherwise",
       .energy = 50.0f,
       .bossKind = 4,
       .bossMode = "Idle",
       .raised = true,
       .shows = true},
      {.name = "kind-3 boss pulling",
       .energy = 50.0f,
       .bossKind = 3,
       .bossMode = "Idle",
       .raised = true,
       .shows = false,
       .pulled = true},
      {.name = "kind-3 boss not pulling",
       .energy = 50.0f,
       .bossKind = 3,
       .bossMode = "Idle",
       .raised = true,
       .shows = true},
      {.name = "pulled without a boss", .energy = 50.0f, .raised = true, .shows = true, .pulled = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = Play({}, [&](PlayerRig&) {
      if (c.bossKind >= 0) Spawn<Boss>("Boss")->kind = c.bossKind;
    });
    if (c.bossKind >= 0) Boss::instance->mode = c.bossMode;
    rig.controller->externalForceActive = c.pulled;
    // The driver's capsule reset would hide the shift the press gives before item 1 counts as in use.
    rig.animation->SetEnabled(false);
    rig.equipment->currentItemType = 1;
    rig.equipment->energy = c.energy;
    input().Press(kUseItem);
    Frame(kStep);
    EXPECT_EQ(rig.actions->holdingItemUse, c.raised);
    EXPECT_FALSE(rig.holderObjects[1]->activeSelf()) << "shown from the frame after the press";
    if (c.raised) {
      EXPECT_EQ(rig.capsule->center().x, -0.5f);
      EXPECT_EQ(rig.holderObjects[1]->transform().eulerAngles(), Vector3(0.0f, 90.0f, 0.0f));
    }
    Frames(4, kStep);
    EXPECT_EQ(rig.holderObjects[1]->activeSelf(), c.shows);
    EXPECT_EQ(rig.equipment->itemActive, c.shows);
    if (c.shows) {
      EXPECT_EQ(rig.State(), 23);
      EXPECT_NEAR(rig.equipment->energy, c.energy - 4.0f * 10.0f / 64.0f, 1e-4f);
      EXPECT_EQ(rig.holderObjects[1]->transform().position(), Vector3(-0.5f, 0.8f, 0.0f));
    } else if (c.energy > 0.0f && c.bossKind < 0) {
      EXPECT_LE(rig.equipment->energy, 0.0f);
    }
    input().Release(kUseItem);
    Frame(kStep);
    EXPECT_FALSE(rig.actions->holdingItemUse);
    EXPECT_FALSE(rig.equipment->itemActive);
    EXPECT_FALSE(rig.holderObjects[1]->activeSelf());
    EXPECT_EQ(rig.capsule->center().x, 0.0f);
  }
}

// Items 3 and 4 switch on and off on each press while at least 10 (item 3) or 1 (item 4) energy is left;
// the switch itself costs nothing (item 4's own drain runs while it is on).
TEST_F(PlayerActionLogicEnergyTest, Items3And4ToggleWithoutCost) {
  struct Case {
    const char* name;
    int item;
    float energy;
    bool toggles;
  };
  const Case cases[] = {
      {.name = "item 3", .item = 3, .energy = 10.0f, .toggles = true},
      {.name = "item 3, too little", .item = 3, .energy = 9.5f, .toggles = false},
      {.name = "item 4", .item = 4, .energy = 1.5f, .toggles = true},
      {.name = "item 4, too little", .item = 4, .energy = 0.5f, .toggles = false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = Play();
    rig.equipment->currentItemType = c.item;
    rig.equipment->energy = c.energy;
    // The light needs the scene's lighting to drain; item 4 drains 10 a second while on, no more.
    const float drain = c.item == 4 && c.toggles ? 4.0f * 10.0f / 64.0f : 0.0f;
    Tap(kUseItem);
    EXPECT_EQ(rig.equipment->itemActive, c.toggles);
    if (c.item == 4) {
      EXPECT_EQ(rig.equipment->item4Active, c.toggles);
    }
    EXPECT_NEAR(rig.equipment->energy, c.energy, drain);
    Tap(kUseItem);
    EXPECT_FALSE(rig.equipment->itemActive);
    EXPECT_NEAR(rig.equipment->energy, c.energy, drain);
  }
}

// Item 2's jump press on the ground with 20 energy is the boost: force 18, its effect, 20 energy. With
// less energy, or in the air, the press falls back to the normal jump.
TEST_F(PlayerActionLogicEnergyTest, TheBoostJumpTakesItsEnergyOnTheGround) {
  struct Case {
    const char* name;
    float energy;
    bool grounded;
    bool boost;
  };
  const Case cases[] = {{.name = "boost", .energy = 20.0f, .grounded = true, .boost = true},
                        {.name = "too little", .energy = 19.0f, .grounded = true, .boost = false},
                        {.name = "in the air", .energy = 50.0f, .grounded = false, .boost = false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig rig = Play({.ground = c.grounded});
    rig.equipment->currentItemType = 2;
    rig.equipment->itemActive = true;
    rig.equipment->energy = c.energy;
    rig.controller->surfaceContact = c.grounded;
    input().Tap(KeyCode::Space);
    Frame(1.0f / 1024.0f);
    EXPECT_TRUE(rig.actions->jumpPending);
    EXPECT_EQ(rig.actions->jumpForce, c.boost ? 18.0f : 10.0f);
    EXPECT_EQ(rig.equipment->energy, c.boost ? 0.0f : c.energy);
    EXPECT_EQ(rig.holderObjects[2]->activeSelf(), c.boost);
  }
}

// While control is off, exercise 1 spends the full energy on one use of item 0 (state 26) and hides the
// timed message; it does nothing below full and stays on until others end it.
TEST_F(PlayerActionLogicEnergyTest, Exercise1UsesItem0AtFullEnergy) {
  for (const float energy : {100.0f, 99.0f}) {
    SCOPED_TRACE(energy);
    PlayerRig rig = Play();
    flow->controlEnabled = false;
    rig.actions->scriptedMode = 1;
    rig.equipment->energy = energy;
    rig.hud->panels[1]->SetActive(true);
    rig.animation->SetState(0);
    Tap(kUseItem);
    const bool full = energy == 100.0f;
    EXPECT_EQ(rig.State(), full ? 26 : 0);
    EXPECT_EQ(rig.equipment->energy, full ? 0.0f : energy);
    EXPECT_EQ(rig.hud->panels[1]->activeSelf(), !full);
    EXPECT_EQ(rig.actions->scriptedMode, 1);
  }
}

// Exercise 2 draws at the plain rate whatever the weapon; letting go before full returns the player to
// idle and keeps the exercise; drawing to full clears the timed message, plays the story's sound, shows
// the closing subtitle and ends the exercise.
TEST_F(PlayerActionLogicEnergyTest, Exercise2DrawsToFullAndEnds) {
  Ref<GameObject> sounds;
  PlayerRig rig = Play({}, [&](PlayerRig&) {
    sounds = GameObject::Create("StorySounds");
    Ref<AudioClip> clip = Object::New<AudioClip>(0.5f);
    clip->SetName("exercise done");
    sounds->AddComponent<SoundSet>()->clipList = {clip};
    StoryRig::Build().story->soundObject = sounds;
  });
  const Ref<Transform> source = Source(Vector3(1.0f, 0.5f, 2.0f));
  flow->controlEnabled = false;
  rig.actions->scriptedMode = 2;
  rig.toggle->indices = {2, 1};
  rig.equipment->energy = 90.0f;
  rig.hud->labels[1]->SetText("Hold the recharge");
  rig.hud->messageIcon->SetEnabled(true);
  // An item-0 use under way: the exercise's draw sounds its start all the same.
  rig.equipment->itemActive = true;

  const ClipsPlayed startPlays;
  input().Press(kRecharge);
  Frames(4, kStep);
  EXPECT_EQ(Count(startPlays.Names(), "actionClips 2"), 1);
  EXPECT_TRUE(rig.actions->isDrawingEnergy);
  EXPECT_TRUE(ShowsDrawing(source));
  EXPECT_EQ(rig.State(), 25);
  EXPECT_EQ(rig.equipment->energy, 90.0f + 4.0f * kPlainGain);
  input().Release(kRecharge);
  Frame(kStep);
  EXPECT_FALSE(rig.actions->isDrawingEnergy);
  EXPECT_FALSE(ShowsDrawing(source));
  EXPECT_FALSE(EffectsOn(rig));
  EXPECT_EQ(rig.State(), 0);
  EXPECT_EQ(rig.actions->scriptedMode, 2);
  Seconds(0.5f);  // the start's clip over, so that the two one-shot sources are free again

  const ClipsPlayed plays;
  input().Press(kRecharge);
  Seconds(1.0f);
  EXPECT_EQ(rig.actions->scriptedMode, 0);
  EXPECT_FALSE(rig.actions->isDrawingEnergy);
  EXPECT_GE(rig.equipment->energy, 100.0f);
  EXPECT_EQ(rig.hud->labels[1]->text(), "");
  EXPECT_EQ(rig.hud->labels[1]->color(), Color::clear());
  EXPECT_FALSE(rig.hud->messageIcon->enabled());
  EXPECT_EQ(Count(plays.Names(), "exercise done"), 1);
  EXPECT_EQ(rig.hud->labels[0]->text(), "Subtitle.EnergyExerciseDone");
  input().Release(kRecharge);
}

}  // namespace
}  // namespace vg::test
