#include "levels/hub/CollectiblePickup.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "camera/FollowCamera.h"
#include "levels/PickupNames.h"
#include "levels/StageTransition.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UILabel.h"
#include "services/AchievementTracker.h"
#include "services/HudMenuManager.h"
#include "services/SaveManager.h"
#include "support/MathPrinters.h"
#include "support/RunTraceRecorder.h"
#include "support/levels/HubTransitionsFixture.h"
#include "support/player/PlayerFixture.h"
#include "support/services/SaveRecords.h"

namespace vg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const Vector3 kPickupAt{8.0f, 0.0f, 0.0f};

// Makes the object a pickup as the scenes build one: the item to hand over (child 0), the reward the hub
// leaves standing (child 1, hidden) and a trigger volume 5 wide and 2 high standing on the ground.
Ref<CollectiblePickup> MakePickup(const Ref<GameObject>& object, const Vector3& at) {
  object->transform().SetPosition(at);
  const Ref<GameObject> item = GameObject::Create("Item");
  item->transform().SetParent(Ref<Transform>(&object->transform()), false);
  const Ref<GameObject> reward = GameObject::Create("Reward");
  reward->transform().SetParent(Ref<Transform>(&object->transform()), false);
  reward->SetActive(false);
  const Ref<BoxCollider> zone = object->AddComponent<BoxCollider>();
  zone->SetIsTrigger(true);
  zone->SetCenter(Vector3(0.0f, 1.0f, 0.0f));
  zone->SetSize(Vector3(5.0f, 2.0f, 1.0f));
  return object->AddComponent<CollectiblePickup>();
}

// A side stage with the player on the ground at the origin, the follow camera and a pickup at x = 8.
class SidePickupTest : public PlayerTest {
 protected:
  PlayerRig EnterWithPickup(int scene, std::string_view name = PickupNames::Name(4)) {
    return Enter({.scene = scene}, [&](PlayerRig&) {
      camera = Spawn<FollowCamera>("Main Camera");
      pickup = MakePickup(GameObject::Create(std::string(name)), kPickupAt);
    });
  }

  // The player at x, on the ground, at rest; its touch shows from the next physics step.
  static void PutPlayer(const PlayerRig& rig, float x) {
    rig.player->transform().SetPosition(Vector3(x, 0.0f, 0.0f));
    rig.body->SetVelocity(Vector3::zero());
  }
  // The trigger entry as the engine starts it, without a physics step.
  void Touch(const PlayerRig& rig) {
    pickup->StartCoroutine(pickup->TriggerEnterRoutine(Ref<Collider>(rig.capsule.get())));
  }

  Ref<FollowCamera> camera;
  Ref<CollectiblePickup> pickup;
};

TEST_F(SidePickupTest, EachSideStageKeepsItsOwnFlagPerPickupName) {
  struct Case {
    const char* name;
    int scene;
    std::string_view pickupName;
    std::optional<int> flag = {};  // none: no flag of the record changes
  };
  const Case cases[] = {
      {.name = "scene 6, name 4", .scene = 6, .pickupName = PickupNames::Name(4), .flag = 23},
      {.name = "scene 8, name 4", .scene = 8, .pickupName = PickupNames::Name(4), .flag = 33},
      {.name = "scene 3, name 1", .scene = 3, .pickupName = PickupNames::Name(1), .flag = 0},
      {.name = "scene 12, name 10", .scene = 12, .pickupName = PickupNames::Name(10), .flag = 59},
      {.name = "scene 5, no side stage", .scene = 5, .pickupName = PickupNames::Name(4)},
      {.name = "scene 6, a name that is no pickup name", .scene = 6, .pickupName = "Lantern"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = {};
    EnterWithPickup(c.scene, c.pickupName);
    EXPECT_FALSE(pickup->IsCollected());
    const SaveData before = SaveManager::current;
    pickup->MarkCollected();
    // The flag is field sideStageItemFound(index + 1) of the record, and no other changes.
    EXPECT_EQ(Differences(SaveManager::current, before),
              c.flag ? "sideStageItemFound" + std::to_string(*c.flag + 1) + " " : "");
    EXPECT_EQ(pickup->IsCollected(), c.flag.has_value());
  }
}

TEST_F(SidePickupTest, ACollectedPickupIsHiddenWhenItsOwnStageStartsAgainOnly) {
  struct Case {
    const char* name;
    int scene;
    bool hidden = false;
  };
  // Scene 6's flag 23 is set: its pickup name 4 is gone, scene 8's is not.
  const Case cases[] = {{.name = "scene 6", .scene = 6, .hidden = true}, {.name = "scene 8", .scene = 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = {};
    SaveManager::current.sideStageItemFound24 = true;
    RunTraceRecorder trace;
    EnterWithPickup(c.scene);
    EXPECT_EQ(pickup->gameObject().activeSelf(), !c.hidden);
    EXPECT_EQ(trace.NotesOf("pickup").size(), c.hidden ? 1u : 0u);
  }
}

TEST_F(SidePickupTest, ATouchInTheFirstSecondIsIgnoredAndALaterOneCollectsATenthOfASecondOn) {
  struct Case {
    const char* name;
    float touchAt;  // seconds after the level loaded
    bool collects = false;
  };
  const Case cases[] = {{.name = "0.8 s", .touchAt = 0.8f},
                        {.name = "1.2 s", .touchAt = 1.2f, .collects = true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = {};
    PlayerRig rig = EnterWithPickup(3);
    // Frames of one physics step each, so that the touch shows in the frame that puts the player there.
    while (Time::timeSinceLevelLoad() < c.touchAt) Frame();
    PutPlayer(rig, kPickupAt.x + 1.0f);
    Frame();
    const float touched = Time::timeSinceLevelLoad();
    while (!pickup->collected && Time::timeSinceLevelLoad() < touched + 1.0f) Frame();
    EXPECT_EQ(pickup->collected, c.collects);
    if (c.collects) {
      EXPECT_NEAR(Time::timeSinceLevelLoad() - touched, CollectiblePickup::kRecheckSeconds, 0.03f);
    }
    // Standing in the pickup is no new touch.
    Seconds(1.0f);
    EXPECT_EQ(pickup->collected, c.collects);
  }
}

TEST_F(SidePickupTest, APlayerHurtDeadOrBusyTakesNothing) {
  struct Case {
    const char* name;
    bool hurt = false;
    float health = 3.0f;
    bool homing = false;
    int item = 0;
    bool itemActive = false;
    bool itemInUse = false;
    bool duringRecheck = false;  // the state comes between the touch and its second look
    bool collects = false;
  };
  const Case cases[] = {
      {.name = "hurt", .hurt = true},
      {.name = "dead", .health = 0.0f},
      {.name = "hurt a moment after the touch", .hurt = true, .duringRecheck = true},
      {.name = "the homing projectile out", .homing = true},
      {.name = "the homing projectile out only after the touch", .homing = true, .duringRecheck = true},
      {.name = "item 4 in use", .item = 4, .itemActive = true, .itemInUse = true},
      {.name = "item 4 active, not held in use", .item = 4, .itemActive = true, .collects = true},
      {.name = "item 3 in use", .item = 3, .itemActive = true, .itemInUse = true, .collects = true},
      {.name = "fit and idle", .collects = true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = {};
    PlayerRig rig = EnterWithPickup(6);
    Seconds(1.5f);
    PutPlayer(rig, kPickupAt.x + 1.0f);
    const auto apply = [&] {
      rig.controller->isHurt = c.hurt;
      rig.status->health = c.health;
      rig.equipment->attachedHazard = c.homing;
      rig.equipment->currentItemType = c.item;
      rig.equipment->itemActive = c.itemActive;
      rig.actions->holdingItemUse = c.itemInUse;
    };
    if (!c.duringRecheck) apply();
    Touch(rig);
    if (c.duringRecheck) apply();
    Frames(2 * static_cast<int>(CollectiblePickup::kRecheckSeconds / kStep), kStep);
    EXPECT_EQ(pickup->collected, c.collects);
    EXPECT_EQ(SaveManager::current.sideStageItemFound24, c.collects);
  }
}

TEST_F(SidePickupTest, TheSequenceSlidesThePlayerBesideThePickupAndHandsItTheItem) {
  struct Case {
    const char* name;
    float from;
    float to;
  };
  const Case cases[] = {{.name = "from the right", .from = 10.0f, .to = 8.5f},
                        {.name = "from the left", .from = 6.0f, .to = 7.5f},
                        {.name = "from exactly above", .from = 8.0f, .to = 7.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = {};
    PlayerRig rig = EnterWithPickup(8);
    Seconds(1.5f);
    // Started as the trigger entry starts it, without a touch of its own.
    pickup->GetComponent<BoxCollider>()->SetEnabled(false);
    PutPlayer(rig, c.from);
    rig.body->SetVelocity(Vector3(4.0f, 0.0f, 0.0f));
    RunTraceRecorder trace;
    pickup->StartCoroutine(CollectiblePickup::kCollectRoutine);
    // Collected, and control taken, at once.
    EXPECT_TRUE(pickup->collected);
    EXPECT_TRUE(SaveManager::current.sideStageItemFound34);
    EXPECT_FALSE(flow->controlEnabled);
    EXPECT_EQ(rig.body->velocity(), Vector3::zero());
    Frame(kStep);
    const float x = rig.player->transform().position().x;
    EXPECT_TRUE(c.from == c.to || (x - c.from) * (c.to - c.from) > 0.0f) << "on the way at " << x;
    Frames(static_cast<int>(CollectiblePickup::kSlideSeconds / kStep) + 1, kStep);
    EXPECT_NEAR(rig.player->transform().position().x, c.to, 1e-3f);
    EXPECT_EQ(rig.actions->heldObject, pickup->item);
    EXPECT_TRUE(rig.actions->isHoldingObject);
    EXPECT_FLOAT_EQ(camera->distance, CollectiblePickup::kCameraDistance);
    EXPECT_FLOAT_EQ(camera->baseHeightOffset, CollectiblePickup::kCameraHeight);
    EXPECT_FALSE(camera->lookUp);
    EXPECT_FALSE(camera->lookDown);
    EXPECT_EQ(rig.State(), CollectiblePickup::kPresentState);
    // The pickup stays: the player's actions show its item and give control back.
    EXPECT_TRUE(pickup->gameObject().activeSelf());
    EXPECT_FALSE(flow->controlEnabled);
    EXPECT_THAT(trace.NotesOf("pickup"), ElementsAre(HasSubstr("collected")));
  }
}

TEST_F(SidePickupTest, ReleasingTheItemTakesItOffOnlyOnceCollected) {
  for (const bool collected : {false, true}) {
    SCOPED_TRACE(collected ? "collected" : "not collected");
    EnterWithPickup(4);
    const Ref<Transform> item = pickup->item;
    ASSERT_TRUE(item);
    pickup->collected = collected;
    pickup->ReleaseItem();
    EXPECT_EQ(item->parent() == nullptr, collected);
    EXPECT_EQ(item->gameObject().activeSelf(), !collected);
    // Once off, a second release only hides it again.
    item->gameObject().SetActive(true);
    pickup->ReleaseItem();
    EXPECT_EQ(item->gameObject().activeSelf(), !collected);
  }
}

TEST_F(SidePickupTest, APickupWithoutAnItemSaysSoAndReleasesNothing) {
  Enter({.scene = 3}, [&](PlayerRig&) {
    pickup = GameObject::Create(std::string(PickupNames::Name(2)))->AddComponent<CollectiblePickup>();
  });
  EXPECT_THAT(Errors(), HasSubstr("has no item"));
  pickup->collected = true;
  pickup->ReleaseItem();
  EXPECT_FALSE(pickup->item);
}

// The hub, its stage pickups carrying the component, the stage clear and the achievements.
class HubPickupTest : public HubTransitionsTest {
 protected:
  HubRig EnterWithPickups(int stage) {
    return EnterHub({.stage = stage}, [&](HubRig&) {
      GameObject::Create("StageClear")->AddComponent<StageTransition>();
      GameObject::Create("Achievements")->AddComponent<AchievementTracker>();
      // The director's own pickups of the stage, ten apart.
      for (int k = 0; k < LevelDirector::kPickupsPerStage; ++k) {
        const Vector3 at(20.0f + 10.0f * static_cast<float>(k), 0.0f, 20.0f);
        pickups[static_cast<std::size_t>(k)] =
            MakePickup(hub.pickups[static_cast<std::size_t>(stage)][static_cast<std::size_t>(k)], at);
      }
    });
  }

  // One physics step with the character in the pickup.
  void Walk(const HubRig& player, const Ref<CollectiblePickup>& pickup) {
    Place(player, pickup->transform().position());
    Frame();
  }

  std::array<Ref<CollectiblePickup>, LevelDirector::kPickupsPerStage> pickups;
};

TEST_F(HubPickupTest, AHubPickupSetsItsStageFlagSavesAndCountsTheClear) {
  SaveManager::current = {};
  HubRig player = EnterWithPickups(2);
  dialogue->dialogueOpen = false;
  Seconds(1.5f);
  SaveManager::current.checkpointX = 3.0f;
  SaveManager::current.checkpointY = 1.0f;
  SaveManager::current.checkpointZ = -2.0f;
  const Ref<CollectiblePickup> last = pickups[3];  // pickup name 5
  const Ref<Transform> reward = last->transform().GetChild(1);
  RunTraceRecorder trace;
  Walk(player, last);
  const SaveData& save = SaveManager::current;
  EXPECT_TRUE(save.hubStageItemFound12);  // flag 11: 4 x 2 + 5 - 2
  EXPECT_EQ(save.checkpointScene, GameScenes::kHub);
  EXPECT_EQ(save.checkpointRoom, 2);
  EXPECT_EQ(Vector3(save.checkpointX, save.checkpointY, save.checkpointZ), Vector3(3.0f, 1.0f, -2.0f));
  EXPECT_EQ(save.hubStageCount3, 1);
  EXPECT_EQ(save.stageClearCount, 1);
  EXPECT_THAT(hub.hud.labels[HudMenuManager::kMessageLabel]->text(), HasSubstr("1 / 4"));
  EXPECT_FALSE(last->gameObject().activeSelf());
  EXPECT_TRUE(reward->gameObject().activeSelf());
  EXPECT_FALSE(reward->parent());
  EXPECT_THAT(trace.NotesOf("pickup"), ElementsAre("pickup: Pickup05 collected in hub stage 2"));
  EXPECT_THAT(trace.NotesOf("saved"),
              ElementsAre(HasSubstr("scene 1, room 2"), HasSubstr("scene 1, room 2")));
}

TEST_F(HubPickupTest, OnlyTheHubsFourNamesSetAFlagButEveryTouchedPickupIsTakenAndCounted) {
  struct Case {
    const char* name;
    std::string_view pickupName;
    std::optional<int> flag = {};
  };
  const Case cases[] = {
      {.name = "name 2 of stage 1", .pickupName = PickupNames::Name(2), .flag = 4},
      {.name = "name 1, below the hub's", .pickupName = PickupNames::Name(1)},
      {.name = "name 6, above the hub's", .pickupName = PickupNames::Name(6)},
      {.name = "no pickup name", .pickupName = "Lantern"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveManager::current = {};
    HubRig player = EnterWithPickups(1);
    dialogue->dialogueOpen = false;
    pickups[0]->gameObject().SetName(std::string(c.pickupName));
    Seconds(1.5f);
    Walk(player, pickups[0]);
    const SaveData& save = SaveManager::current;
    EXPECT_EQ(save.hubStageItemFound5, c.flag.has_value());
    for (const bool* other : {&save.hubStageItemFound4, &save.hubStageItemFound9, &save.hubStageItemFound8}) {
      EXPECT_FALSE(*other);
    }
    EXPECT_FALSE(pickups[0]->gameObject().activeSelf());
    EXPECT_EQ(save.hubStageCount2, 1);
    EXPECT_EQ(save.checkpointRoom, 1);
  }
}

TEST_F(HubPickupTest, ATouchInTheHubsFirstSecondTakesNothing) {
  SaveManager::current = {};
  HubRig player = EnterWithPickups(0);
  Seconds(0.5f);
  Walk(player, pickups[1]);
  Seconds(1.5f);
  EXPECT_TRUE(pickups[1]->gameObject().activeSelf());
  EXPECT_FALSE(SaveManager::current.hubStageItemFound2);
  EXPECT_EQ(SaveManager::current.hubStageCount1, 0);
}

}  // namespace
}  // namespace vg::test
