#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bosses/Boss.h"
#include "levels/SceneLightingManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Random.h"
#include "platform/input/KeyCode.h"
#include "platform/render/ParticleSystem.h"
#include "services/AchievementTracker.h"
#include "services/GameScenes.h"
#include "services/HudMenuManager.h"
#include "services/InputBindingsManager.h"
#include "services/PersistentSession.h"
#include "services/SaveManager.h"
#include "support/RunTraceRecorder.h"
#include "support/player/PlayerFixture.h"
#include "support/services/ClipsPlayed.h"

namespace vg::test {
namespace {

using input::KeyCode;

// Which items the record owns: item 0 by the equipment count, 1 to 4 by their flags.
struct Owned {
  bool item0 = false, item1 = false, item2 = false, item3 = false, item4 = false;
  void Into(SaveData& record) const {
    record.equipmentCount = item0 ? 1 : 0;
    record.ownsEquipment1 = item1;
    record.ownsEquipment2 = item2;
    record.ownsEquipment3 = item3;
    record.ownsEquipment4 = item4;
  }
};

class PlayerEquipmentTest : public PlayerTest {
 protected:
  // A player with its effect anchor a unit above it (the scenes set it) and what `extra` adds.
  PlayerRig EnterWithAnchor(const PlayerRigOptions& options = {},
                            const std::function<void(PlayerRig&)>& extra = {}) {
    return Enter(options, [&](PlayerRig& r) {
      Ref<GameObject> anchor = HudRig::Child(r.player, "EffectAnchor");
      anchor->transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
      r.equipment->effectAnchor = &anchor->transform();
      if (extra) extra(r);
    });
  }

  // A player whose actions are on, so that it may switch items, with the game's input bindings.
  PlayerRig EnterPlaying() {
    PlayerRig rig = EnterWithAnchor(
        {}, [](PlayerRig&) { GameObject::Create("Bindings")->AddComponent<InputBindingsManager>(); });
    rig.actions->SetActionsEnabled(true);
    return rig;
  }
};

// Energy: a saved 100 starts full whatever the maximum; otherwise the saved energy only in a later
// room without a boss or a restart, kept within the bar. Starting full writes the maximum back; a
// maximum not above 0 always starts full. A second later the bar is 50 wider per 50 of maximum from
// 100 to 250; other maxima leave it, one beyond int too.
TEST_F(PlayerEquipmentTest, TheEnergyAndTheBarComeFromTheRecord) {
  struct Case {
    const char* name;
    float saved;
    float maximum = 100.0f;
    int room = 1;
    bool boss = false;
    bool checkpointLoad = false;
    float energy;
    float kept;  // the record's energy after the set-up
    std::pair<int, int> widths = {150, 112};
  };
  const Case cases[] = {
      {.name = "a later room", .saved = 60.0f, .energy = 60.0f, .kept = 60.0f},
      {.name = "a saved 100 with a larger maximum",
       .saved = 100.0f,
       .maximum = 150.0f,
       .energy = 150.0f,
       .kept = 150.0f,
       .widths = {200, 162}},
      {.name = "the first room", .saved = 60.0f, .room = 0, .energy = 100.0f, .kept = 100.0f},
      {.name = "a boss", .saved = 60.0f, .boss = true, .energy = 100.0f, .kept = 100.0f},
      {.name = "a restart", .saved = 60.0f, .checkpointLoad = true, .energy = 100.0f, .kept = 100.0f},
      {.name = "below 0", .saved = -20.0f, .energy = 0.0f, .kept = -20.0f},
      {.name = "past the maximum", .saved = 130.0f, .energy = 100.0f, .kept = 130.0f},
      {.name = "the largest maximum",
       .saved = 60.0f,
       .maximum = 250.0f,
       .energy = 60.0f,
       .kept = 60.0f,
       .widths = {300, 262}},
      {.name = "a maximum between the steps",
       .saved = 60.0f,
       .maximum = 120.0f,
       .energy = 60.0f,
       .kept = 60.0f,
       .widths = {90, 52}},
      {.name = "a negative maximum",
       .saved = 60.0f,
       .maximum = -50.0f,
       .energy = -50.0f,
       .kept = -50.0f,
       .widths = {90, 52}},
      {.name = "a maximum beyond int",
       .saved = 60.0f,
       .maximum = 3e9f,
       .energy = 60.0f,
       .kept = 60.0f,
       .widths = {90, 52}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current.energy = c.saved;
    SaveManager::current.maxEnergy = c.maximum;
    const PlayerRig rig = Enter({}, [&](PlayerRig& r) {
      Ref<PersistentSession> session = PersistentSession::instance;
      if (!session) session = GameObject::Create("Session")->AddComponent<PersistentSession>();
      session->entryRoom = c.room;
      session->checkpointLoad = c.checkpointLoad;
      if (c.boss) GameObject::Create("Boss")->AddComponent<Boss>();
      HudRig::SetWidths(r.hud->energyBar, 90, 52);
    });
    EXPECT_EQ(rig.equipment->maxEnergy, c.maximum);
    EXPECT_EQ(rig.equipment->energy, c.energy);
    EXPECT_EQ(SaveManager::current.energy, c.kept);
    EXPECT_FLOAT_EQ(rig.hud->energyBar->value(), c.energy / c.maximum);
    EXPECT_EQ(HudRig::Widths(rig.hud->energyBar), std::make_pair(90, 52)) << "before the first second";
    Seconds(1.0f);
    EXPECT_EQ(HudRig::Widths(rig.hud->energyBar), c.widths);
  }
}

// On creation the holder's objects are hidden; before the first frame ten hidden copies of each pool
// template, the item selected that the record kept, and item 4 owned by the fifth flag.
TEST_F(PlayerEquipmentTest, TheSetUpHidesTheObjectsFillsThePoolsAndRestoresTheItem) {
  SaveData& record = SaveManager::current;
  record.equipmentCount = 1;
  record.currentItem = 2;
  record.ownsEquipment2 = true;
  record.equipmentFlag5 = true;
  const PlayerRig rig = Enter();
  EXPECT_EQ(Errors(), "");
  ASSERT_EQ(rig.equipment->objects.size(), 17u);
  for (int i = 0; i < 17; ++i)
    EXPECT_EQ(rig.equipment->objects[static_cast<std::size_t>(i)],
              &rig.holderObjects[static_cast<std::size_t>(i)]->transform());
  for (const Ref<GameObject>& object : rig.holderObjects) EXPECT_FALSE(object->activeSelf());
  const std::vector<Ref<Transform>>* pools[] = {&rig.equipment->projectilePool,
                                                &rig.equipment->secondaryPool};
  const std::string names[] = {"Item 0(Clone)#", "Item 6(Clone)#"};
  for (int p = 0; p < 2; ++p) {
    ASSERT_EQ(pools[p]->size(), 10u);
    for (int i = 0; i < 10; ++i) {
      const Ref<Transform>& copy = (*pools[p])[static_cast<std::size_t>(i)];
      EXPECT_EQ(copy->gameObject().name(), names[p] + std::to_string(i));
      EXPECT_FALSE(copy->gameObject().activeSelf());
    }
  }
  EXPECT_EQ(rig.equipment->currentItemType, 2);
  EXPECT_TRUE(rig.equipment->itemActive);
  EXPECT_EQ(rig.hud->itemIcon->spriteName(), "ItemBoots");
  EXPECT_TRUE(record.ownsEquipment4);
  EXPECT_EQ(rig.holderObjects[10]->transform().parent(), &rig.player->transform());
  EXPECT_EQ(rig.holderObjects[16]->transform().parent(), &rig.player->transform());
  // Without equipment there is no item at all.
  record = SaveData{};
  EXPECT_EQ(Enter().equipment->currentItemType, PlayerEquipment::kNoItem);
}

// Next and previous step over the owned items only, as the keys are pressed.
TEST_F(PlayerEquipmentTest, NextAndPreviousStepOverTheOwnedItems) {
  struct Case {
    const char* name;
    Owned owned;
    int from;
    KeyCode key;
    int to;
  };
  const KeyCode next = KeyCode::RightBracket, previous = KeyCode::LeftBracket;
  const Case cases[] = {
      {.name = "0 on to 1", .owned = {.item0 = true, .item1 = true}, .from = 0, .key = next, .to = 1},
      {.name = "0 stays without item 1",
       .owned = {.item0 = true, .item2 = true, .item3 = true, .item4 = true},
       .from = 0,
       .key = next,
       .to = 0},
      {.name = "1 on to 2",
       .owned = {.item0 = true, .item1 = true, .item2 = true},
       .from = 1,
       .key = next,
       .to = 2},
      {.name = "1 back to 0 without item 2",
       .owned = {.item0 = true, .item1 = true},
       .from = 1,
       .key = next,
       .to = 0},
      {.name = "3 on to 4",
       .owned = {.item0 = true, .item3 = true, .item4 = true},
       .from = 3,
       .key = next,
       .to = 4},
      {.name = "4 round to 0", .owned = {.item0 = true, .item4 = true}, .from = 4, .key = next, .to = 0},
      {.name = "none stays none", .owned = {.item1 = true}, .from = 5, .key = next, .to = 5},
      {.name = "0 back to the highest",
       .owned = {.item0 = true, .item1 = true, .item3 = true},
       .from = 0,
       .key = previous,
       .to = 3},
      {.name = "0 stays with nothing more", .owned = {.item0 = true}, .from = 0, .key = previous, .to = 0},
      {.name = "1 back to 0", .owned = {.item0 = true, .item1 = true}, .from = 1, .key = previous, .to = 0},
      {.name = "3 back to 2",
       .owned = {.item0 = true, .item2 = true, .item3 = true},
       .from = 3,
       .key = previous,
       .to = 2},
      {.name = "3 stays without item 2",
       .owned = {.item0 = true, .item3 = true},
       .from = 3,
       .key = previous,
       .to = 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterPlaying();
    c.owned.Into(SaveManager::current);
    rig.equipment->currentItemType = c.from;
    input().Tap(c.key);
    Frame(kStep);
    EXPECT_EQ(rig.equipment->currentItemType, c.to);
    EXPECT_EQ(Errors(), "");
  }
}

// A held key steps once and plays its sound once; the number keys select owned items only.
TEST_F(PlayerEquipmentTest, ItemsSwitchOnThePressNotWhileHeld) {
  const PlayerRig rig = EnterPlaying();
  Owned{.item0 = true, .item1 = true, .item2 = true, .item3 = true, .item4 = true}.Into(SaveManager::current);
  rig.equipment->currentItemType = 1;
  Seconds(1.0f);
  const ClipsPlayed plays;
  input().Press(KeyCode::RightBracket);
  Frames(20, kStep);
  EXPECT_EQ(rig.equipment->currentItemType, 2);
  EXPECT_EQ(plays.Names(), std::vector<std::string>{"itemSelectClip2 0"});
  input().Release(KeyCode::RightBracket);
  Frame(kStep);
  input().Tap(KeyCode::RightBracket);
  Frame(kStep);
  EXPECT_EQ(rig.equipment->currentItemType, 3);

  SaveManager::current.ownsEquipment1 = false;
  input().Tap(KeyCode::Alpha2);
  Frame(kStep);
  EXPECT_EQ(rig.equipment->currentItemType, 3) << "item 1 is not owned";
  input().Tap(KeyCode::Alpha5);
  Frame(kStep);
  EXPECT_EQ(rig.equipment->currentItemType, 4);
}

// Items switch only while the player is alive and in control with its actions (or interacting), the
// game runs at full speed and no item-0 use is under way.
TEST_F(PlayerEquipmentTest, CanSwitchItemsOnlyWhileThePlayerIsFree) {
  struct Case {
    const char* name;
    bool dead = false;
    bool control = true;
    bool actions = true;
    bool interacting = false;
    float timeScale = 1.0f;
    int item = 1;
    bool itemActive = false;
    int state = 0;
    bool can;
  };
  const Case cases[] = {
      {.name = "free", .can = true},
      {.name = "dead", .dead = true, .can = false},
      {.name = "without control", .control = false, .can = false},
      {.name = "without actions", .actions = false, .can = false},
      {.name = "interacting without actions", .actions = false, .interacting = true, .can = true},
      {.name = "slowed", .timeScale = 0.5f, .can = false},
      {.name = "item 0 idle", .item = 0, .can = true},
      {.name = "item 0 in use", .item = 0, .itemActive = true, .can = false},
      {.name = "item 0 thrown", .item = 0, .state = 26, .can = false},
      {.name = "item 0 thrown in the air", .item = 0, .state = 67, .can = false},
      {.name = "another item in use", .item = 4, .itemActive = true, .can = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = EnterPlaying();
    rig.animation->isDead = c.dead;
    flow->controlEnabled = c.control;
    rig.actions->SetActionsEnabled(c.actions);
    rig.controller->isInteracting = c.interacting;
    Time::SetTimeScale(c.timeScale);
    rig.equipment->currentItemType = c.item;
    rig.equipment->itemActive = c.itemActive;
    rig.animation->SetState(c.state);
    EXPECT_EQ(rig.equipment->CanSwitchItems(), c.can);
    Time::SetTimeScale(1.0f);
  }
}

// Each item's selection effect and clip, only after the level's first second; the icon always.
TEST_F(PlayerEquipmentTest, SelectionEffectsAndClipsOnlyAfterTheFirstSecond) {
  struct Case {
    int type;
    int effect;
    Vector3 at;  // the player stands at (2, 1, 0), the effect anchor at (2, 2, 0)
    const char* clip;
    const char* icon;
  };
  const Case cases[] = {
      {.type = 0, .effect = 12, .at = {2.0f, 0.5f, -1.0f}, .clip = "itemSelectClip0 0", .icon = "ItemStones"},
      {.type = 1, .effect = 13, .at = {2.0f, 1.0f, 0.0f}, .clip = "itemSelectClip1 0", .icon = "ItemShield"},
      {.type = 2, .effect = 3, .at = {2.0f, 2.0f, 0.0f}, .clip = "itemSelectClip2 0", .icon = "ItemBoots"},
      {.type = 3, .effect = 14, .at = {0.0f, 0.0f, 0.0f}, .clip = "itemSelectClip3 0", .icon = "ItemLantern"},
      {.type = 4, .effect = 11, .at = {2.0f, 3.0f, 0.0f}, .clip = "itemSelectClip4 0", .icon = "ItemAura"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.type);
    const PlayerRig rig = EnterWithAnchor({.position = {2.0f, 1.0f, 0.0f}});
    const Ref<GameObject>& effect = rig.holderObjects[static_cast<std::size_t>(c.effect)];
    {
      const ClipsPlayed plays;
      rig.equipment->SelectItem(c.type);
      EXPECT_EQ(plays.Names(), std::vector<std::string>{});
      EXPECT_FALSE(effect->activeSelf());
      EXPECT_EQ(rig.hud->itemIcon->spriteName(), c.icon);
    }
    Seconds(1.0f);
    const ClipsPlayed plays;
    rig.equipment->SelectItem(c.type);
    EXPECT_EQ(plays.Names(), std::vector<std::string>{c.clip});
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform().position(), c.at);
    if (const Ref<ParticleSystem> particles = effect->GetComponent<ParticleSystem>()) {
      EXPECT_TRUE(particles->isPlaying());
    }
    EXPECT_EQ(rig.equipment->currentItemType, c.type);
  }
}

// Putting item 2 away lowers the jump again and ends its use; item 1 hides its object and centres the
// capsule; a light or item 4 in use goes off.
TEST_F(PlayerEquipmentTest, SelectingPutsTheCurrentItemAway) {
  const PlayerRig rig =
      Enter({}, [](PlayerRig&) { GameObject::Create("Lighting")->AddComponent<SceneLightingManager>(); });
  PlayerEquipment& equipment = *rig.equipment;
  equipment.SelectItem(2);
  EXPECT_TRUE(equipment.itemActive);
  rig.controller->jumpVelocity = 18.0f;
  equipment.SelectItem(0);
  EXPECT_EQ(rig.controller->jumpVelocity, 9.0f);
  EXPECT_FALSE(equipment.itemActive);

  equipment.SelectItem(1);
  equipment.SetItem1Visible(true);
  rig.controller->ShiftCapsuleCenterX(0.3f);
  equipment.itemActive = true;
  equipment.SelectItem(2);
  EXPECT_FALSE(rig.holderObjects[1]->activeSelf());
  EXPECT_EQ(rig.capsule->center().x, 0.0f);
  EXPECT_TRUE(equipment.itemActive) << "item 2 takes over the use";

  equipment.SelectItem(3);
  equipment.SetLightActive(true);
  equipment.itemActive = true;
  equipment.SelectItem(4);
  EXPECT_FALSE(equipment.lightActive);
  EXPECT_FALSE(equipment.itemActive);

  equipment.SetItem4Active(true);
  equipment.itemActive = true;
  EXPECT_TRUE(rig.holderObjects[10]->activeSelf());
  equipment.SelectItem(0);
  EXPECT_FALSE(equipment.item4Active);
  EXPECT_FALSE(rig.holderObjects[10]->activeSelf());
  EXPECT_EQ(Errors(), "");
}

// The light drains 5 a second and goes off the frame after the energy runs out; item 4 drains 10 a
// second while in use; without a lighting manager the light never comes on.
TEST_F(PlayerEquipmentTest, TheLightAndItem4DrainTheEnergy) {
  Ref<SceneLightingManager> lighting;
  const PlayerRig rig = EnterWithAnchor({}, [&](PlayerRig&) {
    lighting = GameObject::Create("Lighting")->AddComponent<SceneLightingManager>();
  });
  PlayerEquipment& equipment = *rig.equipment;
  equipment.SelectItem(3);
  equipment.SetLightActive(true);
  equipment.itemActive = true;
  EXPECT_EQ(lighting->runningCoroutineCount(), 1);
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(equipment.energy, 95.0f);
  equipment.energy = 0.05f;
  Frame(kStep);
  EXPECT_LT(equipment.energy, 0.0f) << "the drain does not stop at 0";
  EXPECT_TRUE(equipment.lightActive);
  Frame(kStep);
  EXPECT_FALSE(equipment.lightActive);
  EXPECT_FALSE(equipment.itemActive);
  EXPECT_EQ(lighting->runningCoroutineCount(), 1) << "the routine is started again, not twice";

  equipment.energy = 50.0f;
  equipment.SelectItem(4);
  equipment.SetItem4Active(true);
  equipment.itemActive = true;
  Seconds(1.0f);
  EXPECT_FLOAT_EQ(equipment.energy, 40.0f);
  equipment.itemActive = false;
  Frame(kStep);
  EXPECT_FALSE(equipment.item4Active);
  EXPECT_FALSE(rig.holderObjects[10]->activeSelf());

  Object::DestroyImmediate(Ref<GameObject>(&lighting->gameObject()));
  equipment.SelectItem(3);
  equipment.SetLightActive(true);
  EXPECT_FALSE(equipment.lightActive);
}

// In the last boss's arena the energy comes back 4 a second unless the player is hurt or frozen.
TEST_F(PlayerEquipmentTest, TheLastArenaRegeneratesTheEnergy) {
  struct Case {
    const char* name;
    int scene;
    bool hurt = false;
    bool frozen = false;
    float after;
  };
  const Case cases[] = {
      {.name = "the arena", .scene = GameScenes::kLastBossArena, .after = 54.0f},
      {.name = "hurt", .scene = GameScenes::kLastBossArena, .hurt = true, .after = 50.0f},
      {.name = "frozen", .scene = GameScenes::kLastBossArena, .frozen = true, .after = 50.0f},
      {.name = "another scene", .scene = 3, .after = 50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerRig rig = Enter({.scene = c.scene});
    rig.equipment->energy = 50.0f;
    rig.controller->isHurt = c.hurt;
    rig.controller->isFrozen = c.frozen;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(rig.equipment->energy, c.after);
  }
}

// Energy stays within 0 and the maximum; the bar shows its ratio.
TEST_F(PlayerEquipmentTest, AddEnergyKeepsWithinTheBar) {
  struct Case {
    float energy;
    float delta;
    float after;
  };
  const Case cases[] = {{.energy = 50, .delta = -500, .after = 0},
                        {.energy = 100, .delta = 5, .after = 100},
                        {.energy = 50, .delta = 10, .after = 60},
                        {.energy = 50, .delta = -40, .after = 10}};
  const PlayerRig rig = Enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.energy << " + " << c.delta);
    rig.equipment->energy = c.energy;
    rig.equipment->AddEnergy(c.delta);
    EXPECT_EQ(rig.equipment->energy, c.after);
    EXPECT_FLOAT_EQ(rig.hud->energyBar->value(), c.after / 100.0f);
    EXPECT_TRUE(rig.equipment->HasEnergy(c.after));
    EXPECT_FALSE(rig.equipment->HasEnergy(c.after + 1.0f));
  }
  // Without a maximum the bar shows full, not the quotient of a division by zero.
  rig.equipment->maxEnergy = 0.0f;
  rig.equipment->AddEnergy(5.0f);
  EXPECT_EQ(rig.equipment->energy, 0.0f);
  EXPECT_EQ(rig.hud->energyBar->value(), 1.0f);
  EXPECT_EQ(rig.equipment->EnergyRatio(), 1.0f);
}

// Each throw takes the next pooled object not in flight, beside the player by its facing and footing;
// with all ten in flight nothing is thrown.
TEST_F(PlayerEquipmentTest, ThrowProjectileUsesThePoolUntilItRunsOut) {
  struct Case {
    bool facingRight;
    bool grounded;
    Vector3 at;
  };
  const Case cases[] = {{.facingRight = true, .grounded = true, .at = {1.0f, 0.8f, 0.0f}},
                        {.facingRight = true, .grounded = false, .at = {0.8f, 1.5f, 0.0f}},
                        {.facingRight = false, .grounded = true, .at = {-1.0f, 0.8f, 0.0f}},
                        {.facingRight = false, .grounded = false, .at = {-0.8f, 1.5f, 0.0f}}};
  const PlayerRig rig = Enter();
  const ClipsPlayed plays;
  for (std::size_t i = 0; i < 10; ++i) {
    const Case& c = cases[i % 4];
    SCOPED_TRACE(testing::Message() << "throw " << i);
    rig.controller->facingRight = c.facingRight;
    rig.controller->surfaceContact = c.grounded;
    rig.equipment->useFinished = true;
    rig.equipment->ThrowProjectile();
    const Ref<Transform>& thrown = rig.equipment->projectilePool[i];
    EXPECT_TRUE(thrown->gameObject().activeSelf());
    EXPECT_EQ(thrown->position(), c.at);
    EXPECT_FALSE(rig.equipment->useFinished);
  }
  Frame(kStep);
  EXPECT_GT(rig.equipment->projectilePool[0]->GetComponent<Rigidbody>()->velocity().x, 0.0f);
  EXPECT_LT(rig.equipment->projectilePool[2]->GetComponent<Rigidbody>()->velocity().x, 0.0f);
  EXPECT_EQ(plays.Names().front(), "itemUseClip 0");
  Seconds(1.0f);
  const ClipsPlayed none;
  rig.equipment->ThrowProjectile();
  EXPECT_EQ(none.Names(), std::vector<std::string>{}) << "all ten in flight";
  // One back in the pool is the next thrown.
  rig.equipment->projectilePool[4]->gameObject().SetActive(false);
  rig.equipment->ThrowProjectile();
  EXPECT_TRUE(rig.equipment->projectilePool[4]->gameObject().activeSelf());
}

// The hand-over reaches, shows the item above the player and then grants it by the scene, unlocking
// the achievements of the third and fourth; any other scene only ends it.
TEST_F(PlayerEquipmentTest, ReceiveItemGrantsByScene) {
  struct Case {
    int scene;
    bool SaveData::*owned;
    const char* achievement;  // nullptr: none
  };
  const Case cases[] = {{.scene = 5, .owned = &SaveData::ownsEquipment1, .achievement = nullptr},
                        {.scene = 7, .owned = &SaveData::ownsEquipment2, .achievement = nullptr},
                        {.scene = 9, .owned = &SaveData::ownsEquipment3, .achievement = "ACH_10"},
                        {.scene = 11, .owned = &SaveData::ownsEquipment4, .achievement = "ACH_11"},
                        {.scene = 3, .owned = nullptr, .achievement = nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scene " << c.scene);
    SaveManager::current = SaveData{};
    PlayerPrefs::DeleteAll();
    const PlayerRig rig = Enter({.scene = c.scene, .position = {3.0f, 1.0f, 0.0f}}, [](PlayerRig&) {
      GameObject::Create("Saves")->AddComponent<SaveManager>();
      GameObject::Create("Achievements")->AddComponent<AchievementTracker>();
    });
    PlayerEquipment& equipment = *rig.equipment;
    const Ref<GameObject>& item = rig.holderObjects[9];
    equipment.ReceiveItem(0, "Found");
    EXPECT_TRUE(equipment.itemActive);
    EXPECT_EQ(rig.State(), 43);
    EXPECT_TRUE(rig.trails[0]->gameObject().activeSelf());
    const ClipsPlayed plays;
    equipment.ReceiveItem(1, "Found");
    EXPECT_TRUE(item->activeSelf());
    EXPECT_EQ(item->transform().position(), Vector3(3.0f, 1.1f, 0.0f));
    EXPECT_FALSE(rig.trails[0]->gameObject().activeSelf());
    EXPECT_EQ(plays.Names(), std::vector<std::string>{"itemReceivedClip 0"});
    equipment.ReceiveItem(2, "Found");
    EXPECT_FALSE(equipment.itemActive);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(rig.State(), 0);
    EXPECT_EQ(rig.hud->hud->currentSubtitleKey, "Found");
    const SaveData& record = SaveManager::current;
    for (bool SaveData::*flag : {&SaveData::ownsEquipment1, &SaveData::ownsEquipment2,
                                 &SaveData::ownsEquipment3, &SaveData::ownsEquipment4}) {
      EXPECT_EQ(record.*flag, flag == c.owned);
    }
    for (const char* id : {"ACH_10", "ACH_11"}) {
      EXPECT_EQ(SaveManager::HasPref(id), c.achievement != nullptr && std::string(id) == c.achievement) << id;
    }
    equipment.ReceiveItem(3, "Found");
    EXPECT_EQ(Errors(), "");
  }
}

// A hit that lands at less than half health starts the bonus one time in five (the draw of 3), on the
// ground and with the cooldown over; it lasts 10 s and then keeps a new one off for 20 s.
TEST_F(PlayerEquipmentTest, TheLowHealthBonusByChanceFor10SecondsThen20OfCooldown) {
  Random::InitState(1234);
  // The bonus plays three sounds at once, the last for as long as it runs.
  const PlayerRig rig = Enter({}, [this](PlayerRig& r) {
    audio.manager->sfxRoot->gameObject().AddComponent<AudioSource>();
    Ref<AudioClip> loop = Object::New<AudioClip>(30.0f);
    loop->SetName("arenaLoopClip 0");
    r.sounds->arenaLoopClip = {loop};
  });
  PlayerEquipment& equipment = *rig.equipment;
  rig.controller->surfaceContact = true;

  // At half health or more no chance is drawn.
  const Random::State before = Random::state();
  equipment.TryLowHealthBonus();
  EXPECT_FALSE(equipment.bonusActive);
  EXPECT_EQ(Random::state(), before);

  rig.status->health = 1.0f;
  int started = 0;
  for (int attempt = 0; attempt < 40; ++attempt) {
    const Random::State draw = Random::state();
    const bool three = Random::Range(0, 5) == 3;
    Random::SetState(draw);
    equipment.TryLowHealthBonus();
    EXPECT_EQ(equipment.bonusActive, three) << "attempt " << attempt;
    if (equipment.bonusActive) ++started;
    equipment.bonusActive = false;
  }
  EXPECT_GT(started, 0);

  // Start one (once the attempts' sounds are stopped): draw until the chance comes up.
  audio.manager->StopAllSfx();
  const ClipsPlayed plays;
  while (!equipment.bonusActive) equipment.TryLowHealthBonus();
  const Ref<GameObject>& effect = rig.holderObjects[15];
  EXPECT_TRUE(effect->activeSelf());
  EXPECT_EQ(effect->transform().parent(), &rig.player->transform());
  EXPECT_TRUE(effect->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_EQ(plays.Names(), (std::vector<std::string>{"itemUseClip 0", "actionClips 2", "arenaLoopClip 0"}));
  Frames(10 * kFramesPerSecond - 1, kStep);
  EXPECT_TRUE(equipment.bonusActive) << "short of 10 s";
  const ClipsPlayed ending;
  Frames(2, kStep);
  EXPECT_FALSE(equipment.bonusActive);
  EXPECT_EQ(ending.Names(), std::vector<std::string>{"restoreClips 0"});
  EXPECT_EQ(ending.Names(AudioEventKind::Stop), std::vector<std::string>{"arenaLoopClip 0"});
  EXPECT_EQ(effect->transform().parent(), nullptr);
  EXPECT_FALSE(effect->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_GT(equipment.bonusCooldown, 19.9f);

  // No new bonus until the 20 s have run out, however often the hits land.
  for (int frame = 0; frame < 20 * kFramesPerSecond - 8; ++frame) {
    equipment.TryLowHealthBonus();
    ASSERT_FALSE(equipment.bonusActive) << "frame " << frame;
    Frame(kStep);
  }
  Frames(8, kStep);
  EXPECT_EQ(equipment.bonusCooldown, 0.0f);
  for (int attempt = 0; attempt < 100 && !equipment.bonusActive; ++attempt) equipment.TryLowHealthBonus();
  EXPECT_TRUE(equipment.bonusActive);
}

// The trace shows each selection; a number that is no item selects nothing.
TEST_F(PlayerEquipmentTest, TheTraceShowsEachSelection) {
  RunTraceRecorder trace;
  const PlayerRig rig = Enter();
  rig.equipment->SelectItem(0);
  rig.equipment->SelectItem(3);
  for (const int wrong : {-1, 5, 7}) rig.equipment->SelectItem(wrong);
  EXPECT_EQ(rig.equipment->currentItemType, 3);
  EXPECT_EQ(log().Count(LogLevel::Warning, "is no item"), 3);
  EXPECT_EQ(trace.NotesOf("item"),
            (std::vector<std::string>{"item: 0 (ItemStones)", "item: 3 (ItemLantern)"}));
}

// ResetAirUse ends an item-0 use under way and gives the air use back.
TEST_F(PlayerEquipmentTest, ResetAirUseEndsAnItem0Use) {
  const PlayerRig rig = Enter();
  SaveManager::current.equipmentCount = 1;
  PlayerEquipment& equipment = *rig.equipment;
  for (const int item : {0, 4}) {
    SCOPED_TRACE(testing::Message() << "item " << item);
    equipment.currentItemType = item;
    equipment.itemActive = equipment.airUseSpent = true;
    equipment.ResetAirUse();
    EXPECT_FALSE(equipment.airUseSpent);
    EXPECT_EQ(equipment.itemActive, item != 0);
  }
}

}  // namespace
}  // namespace vg::test
